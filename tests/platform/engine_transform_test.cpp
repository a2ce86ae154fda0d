/*
 * Checks how local and world values of a transform are worked out through its parents, what
 * reparenting keeps, and how sibling order changes. Results are read directly after each change,
 * without running a frame.
 */
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace korvanta {
namespace {

// The tolerance takes up the rounding error that turning by sine and cosine leaves.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(EngineTransformTest, WorldValuesGoThroughTheParentChain) {
    Transform& board = GameObject::Create("Board")->transform();
    board.SetLocalPosition({10, 0});
    board.SetLocalRotation(90);
    board.SetLocalScale({2, 2});
    Transform& cell = GameObject::Create("Cell", &board)->transform();
    cell.SetLocalPosition({1, 0});

    // Scale comes first, then rotation, then position: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves to (10, 2).
    ExpectNear(cell.Position(), {10, 2});
    EXPECT_FLOAT_EQ(cell.Rotation(), 90.0f);
    ExpectNear(cell.LossyScale(), {2, 2});
    ExpectNear(cell.Up(), {-1, 0});
    ExpectNear(board.InverseTransformPoint(cell.Position()), {1, 0});

    // The same steps backwards: (0, 4) from the board turns back to (4, 0) and halves to (2, 0).
    cell.SetPosition({10, 4});
    ExpectNear(cell.LocalPosition(), {2, 0});
}

TEST(EngineTransformTest, ReparentingKeepsTheWorldPlaceOrTheLocalOne) {
    Transform& a = GameObject::Create("A")->transform();
    a.SetLocalPosition({5, 5});
    Transform& b = GameObject::Create("B")->transform();
    b.SetLocalPosition({1, 1});
    Transform& c = GameObject::Create("C")->transform();
    c.SetLocalPosition({1, 1});

    ASSERT_TRUE(b.SetParent(&a));
    ExpectNear(b.Position(), {1, 1});
    // B keeps its world place, so 1 - 5 gives -4; C below keeps its local one, so 1 + 5 gives 6.
    ExpectNear(b.LocalPosition(), {-4, -4});
    ASSERT_TRUE(c.SetParent(&a, false));
    ExpectNear(c.Position(), {6, 6});

    EXPECT_FALSE(a.SetParent(&b)) << "an object cannot go under its own child";
    EXPECT_FALSE(a.SetParent(&a));
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST(EngineTransformTest, ChildOrderIsKeptAndCanBeChanged) {
    Transform& list = GameObject::Create("List")->transform();
    for (const char* name : {"Slot0", "Slot1", "Slot2"}) GameObject::Create(name, &list);
    Transform* last = list.GetChild(2);
    last->SetAsFirstSibling();
    EXPECT_EQ(list.GetChild(0)->gameObject().name(), "Slot2");
    EXPECT_EQ(list.GetChild(1)->gameObject().name(), "Slot0");
    EXPECT_EQ(last->GetSiblingIndex(), 0);
    list.GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(list.GetChild(2)->gameObject().name(), "Slot2");
    // An index outside the list gives null at both ends.
    EXPECT_EQ(list.GetChild(3), nullptr);
    EXPECT_EQ(list.GetChild(-1), nullptr);
    EXPECT_EQ(list.Find("Slot1"), list.GetChild(1));

    // Roots keep their order in the scene too.
    GameObject* other = GameObject::Create("Other");
    other->transform().SetAsFirstSibling();
    EXPECT_EQ(other->scene()->RootObjects().front(), other);
}

}  // namespace
}  // namespace korvanta
