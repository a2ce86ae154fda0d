/*
 * Checks the order in which sort keys place things, from the bottom of the picture to the top, and
 * how a layer name that is not known is handled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/log.h"
#include "platform/sorting_layers.h"

namespace korvanta {
namespace {

TEST(PresentSorting, LayersThenOrderThenSceneOrder) {
    struct Item {
        const char* name;
        SortKey key;
    };
    // A key holds layer, order in layer and scene order. Road comes first despite its 100 and the
    // UI last despite its -5, as the layer outranks both numbers. Scene order decides just between
    // the two guns of order 0, where 3 goes before 5.
    std::vector<Item> items{
        {"ui", {SortingLayers::Order("UI"), -5, 0}},
        {"gun-high", {SortingLayers::Order("Gun"), 3, 1}},
        {"road", {SortingLayers::Order("Road"), 100, 2}},
        {"gun-low-late", {SortingLayers::Order("Gun"), 0, 5}},
        {"gun-low-early", {SortingLayers::Order("Gun"), 0, 3}},
        {"package", {SortingLayers::Order("GunPackage"), 50, 4}},
        {"bullet", {SortingLayers::Order("Bullet"), 0, 6}},
        {"enemy", {SortingLayers::Order("Enemy"), 0, 7}},
    };
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    std::vector<std::string> names;
    for (const Item& i : items) names.emplace_back(i.name);
    EXPECT_EQ(names, (std::vector<std::string>{"road", "package", "gun-low-early", "gun-low-late", "gun-high", "enemy",
                                               "bullet", "ui"}));
}

TEST(PresentSorting, UnknownLayerDrawsAsDefaultAndIsLoggedOnce) {
    Log::ResetForTests();
    SortingLayers::ResetForTests();
    Log::SetQuiet(true);
    EXPECT_EQ(SortingLayers::Order("Foreground"), SortingLayers::Order("Default"));
    EXPECT_EQ(SortingLayers::Order("Foreground"), 0);
    int mentions = 0;
    for (const std::string& line : Log::RecentLines()) mentions += line.find("Foreground") != std::string::npos;
    // The name was looked up twice above, yet one line mentions it.
    EXPECT_EQ(mentions, 1);
    EXPECT_FALSE(SortingLayers::IsKnown("Foreground"));
    EXPECT_TRUE(SortingLayers::IsKnown("Effect"));
}

}  // namespace
}  // namespace korvanta
