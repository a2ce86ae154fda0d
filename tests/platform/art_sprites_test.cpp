/*
 * Loads pictures through PictureCatalog and compares them with the files on disk. One test walks
 * the sprites folder and checks that every .svg loads at its declared size; the other builds names
 * from number ranges and checks that the catalog has them. Both need the headless screen that
 * SetUp opens before the first picture is asked for. Problems are gathered into one string, so a
 * single run lists them together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/picture_catalog.h"
#include "platform/resources.h"
#include "support/headless_screen.h"

namespace korvanta {
namespace {

// The game's own art, loaded the way the game loads it.
class ArtSprites : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ResetForTests();
        Log::SetQuiet(true);
        std::string error;
        m_Screen = testing::HeadlessScreen::Open(64, 64, testing::HeadlessScreen::Use::Pictures, error);
        // A failed assertion here skips the test body, but TearDown still runs, where resetting an
        // empty pointer does nothing.
        ASSERT_NE(m_Screen, nullptr) << error;
        m_Sprites = std::filesystem::path(Resources::Instance().Root()) / "sprites";
        ASSERT_TRUE(std::filesystem::is_directory(m_Sprites)) << m_Sprites;
    }
    void TearDown() override {
        // The catalog is emptied while the screen is still open, so no picture outlives the screen
        // it was loaded with.
        PictureCatalog::ResetForTests();
        m_Screen.reset();
    }

    std::unique_ptr<testing::HeadlessScreen> m_Screen;
    std::filesystem::path m_Sprites;
};

// The size a file declares on its svg element, or {0, 0} without one.
Vec2 DeclaredSize(const std::string& text) {
    // Width has to come before height inside the same tag, both in double quotes and made of
    // digits and dots; "64px" does not match. The white space before width keeps stroke-width from
    // being taken for it.
    static const std::regex size("<svg[^>]*\\swidth=\"([0-9.]+)\"[^>]*\\sheight=\"([0-9.]+)\"");
    std::smatch m;
    if (!std::regex_search(text, m, size)) return {0.0f, 0.0f};
    return {std::stof(m[1]), std::stof(m[2])};
}

TEST_F(ArtSprites, EveryPictureLoadsAtTheSizeItDeclares) {
    std::vector<std::string> faults;
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Sprites)) {
        if (entry.path().extension() != ".svg") continue;
        ++count;
        // The catalog name is the path below sprites, without extension and with forward slashes:
        // guns/gun_1_2.svg becomes "guns/gun_1_2".
        const std::string name = std::filesystem::relative(entry.path(), m_Sprites).replace_extension().generic_string();
        const Picture& picture = PictureCatalog::Instance().Get(name);
        const Vec2 declared = DeclaredSize(Files::ReadText(entry.path().string()).text);
        // A missing picture is reported first, as its size means nothing. A file without a
        // readable declared size also counts as a fault, through declared.x being 0.
        if (picture.missing) {
            faults.push_back(name + ": not loaded");
        } else if (declared.x <= 0 || picture.pixelSize.x != declared.x || picture.pixelSize.y != declared.y) {
            faults.push_back(name + ": loaded at " + std::to_string(picture.pixelSize.x) + " x " +
                             std::to_string(picture.pixelSize.y) + ", declares " + std::to_string(declared.x) +
                             " x " + std::to_string(declared.y));
        }
    }
    // Without this an empty folder would pass, as the loop would find no faults.
    EXPECT_GT(count, 0);
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

TEST_F(ArtSprites, NamesThePiecesOfTheBoardAskForExist) {
    // Builds 59 names: 6 * (4 + 1 + 1) = 36 for guns and packages, 4 * 2 = 8 borders and 5 * 3 =
    // 15 bigun parts.
    std::vector<std::string> names;
    for (int id = 1; id <= 6; ++id) {
        for (int rank = 1; rank <= 4; ++rank) names.push_back("guns/gun_" + std::to_string(id) + "_" + std::to_string(rank));
        names.push_back("guns/gun_base_" + std::to_string(id));
        names.push_back("packages/package_" + std::to_string(id));
    }
    for (int rank = 1; rank <= 4; ++rank) {
        names.push_back("packages/package_border_" + std::to_string(rank));
        names.push_back("packages/package_border2_" + std::to_string(rank));
    }
    for (int rank = 1; rank <= 5; ++rank) {
        // The rank goes at the end of each prefix, so rank 3 asks for bigun/bigun_3,
        // bigun/bigun_base_3 and bigun/bigun_barrel_3.
        for (const char* part : {"bigun/bigun_", "bigun/bigun_base_", "bigun/bigun_barrel_"}) {
            names.push_back(part + std::to_string(rank));
        }
    }
    std::string absent;
    for (const std::string& name : names) {
        if (PictureCatalog::Instance().Get(name).missing) absent += name + "\n";
    }
    EXPECT_TRUE(absent.empty()) << absent;
}

}  // namespace
}  // namespace korvanta
