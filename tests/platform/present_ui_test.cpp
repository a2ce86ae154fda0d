#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/canvas_group.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/grid_layout.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/math_types.h"
#include "platform/presentation_system.h"
#include "platform/rect_transform.h"
#include "platform/screen.h"
#include "platform/ui_events.h"

namespace korvanta {
namespace {

// A bar shows a share between none and all of it, whatever its owner computed: a share past
// either end is the end, and one that is no number (hit points too large to divide) is none.
TEST(FractionTest, ABarsFillIsBetweenNoneAndAllAndNoNumberIsNone) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> cases[] = {
        {0.25f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {-0.5f, 0.0f}, {7.0f, 1.0f},
        {kInf, 1.0f},   {-kInf, 0.0f}, {std::nanf(""), 0.0f}, {-std::nanf(""), 0.0f},
    };
    for (const auto& [share, shown] : cases) {
        EXPECT_EQ(Fraction(share), shown) << share;
        Image image;
        image.SetFillAmount(share);
        EXPECT_EQ(image.fillAmount(), shown) << share;
    }
}

// A main camera at the origin showing 10 world units of height, and one screen canvas.
class PresentUI : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
        m_Canvas = GameObject::Create("MainCanvas")->AddComponent<Canvas>();
    }

    Image* AddImage(const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                    Vec2 sizeDelta, Vec2 anchoredPosition) {
        GameObject* object = GameObject::Create(name, parent != nullptr ? parent : &m_Canvas->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->m_AnchorMin = anchorMin;
        rect->m_AnchorMax = anchorMax;
        rect->m_Pivot = pivot;
        rect->m_SizeDelta = sizeDelta;
        rect->SetAnchoredPosition(anchoredPosition);
        return object->AddComponent<Image>();
    }

    // Where a point of an element's rectangle lands on the screen.
    static Vec2 ScreenCorner(RectTransform& rect, Vec2 fraction) {
        const Rect r = rect.LocalRect();
        const Vec2 local{r.x + r.width * fraction.x, r.y + r.height * fraction.y};
        return Camera::MainView().WorldToScreen(rect.transform().TransformPoint(local));
    }

    void LayoutFor(Vec2 screen) {
        Screen::SetSize(screen);
        m_Canvas->Layout(Camera::MainView());
    }

    Canvas* m_Canvas = nullptr;
};

#define EXPECT_VEC_NEAR(actual, ex, ey)                 \
    do {                                                \
        const Vec2 a_ = (actual);                       \
        EXPECT_NEAR(a_.x, (ex), 0.01f) << #actual;      \
        EXPECT_NEAR(a_.y, (ey), 0.01f) << #actual;      \
    } while (false)

TEST_F(PresentUI, AnchorsFollowTheWindowAtTwoSizes) {
    // A 200 x 100 badge pinned 20 units from the upper-right corner, and a bar stretched
    // along the bottom with 20 units of margin on each side, 80 high.
    RectTransform& badge = AddImage("Badge", nullptr, {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -20})->rectTransform();
    RectTransform& bar = AddImage("Bar", nullptr, {0, 0}, {1, 0}, {0.5f, 0}, {-40, 80}, {0, 0})->rectTransform();

    // 540 x 960 is half the reference size: half a pixel a canvas unit.
    LayoutFor({540, 960});
    EXPECT_FLOAT_EQ(m_Canvas->ScaleFactor(), 0.5f);
    EXPECT_VEC_NEAR(ScreenCorner(badge, {1, 1}), 530.0f, 950.0f);
    EXPECT_VEC_NEAR(ScreenCorner(badge, {0, 0}), 430.0f, 900.0f);
    EXPECT_VEC_NEAR(ScreenCorner(bar, {0, 0}), 10.0f, 0.0f);
    EXPECT_VEC_NEAR(ScreenCorner(bar, {1, 1}), 530.0f, 40.0f);

    // A square window: the height limits the scale, the canvas is wider than the reference
    // and the anchors stretch with it.
    LayoutFor({960, 960});
    EXPECT_FLOAT_EQ(m_Canvas->ScaleFactor(), 0.5f);
    EXPECT_VEC_NEAR(ScreenCorner(badge, {1, 1}), 950.0f, 950.0f);
    EXPECT_VEC_NEAR(ScreenCorner(bar, {0, 0}), 10.0f, 0.0f);
    EXPECT_VEC_NEAR(ScreenCorner(bar, {1, 1}), 950.0f, 40.0f);
    EXPECT_FLOAT_EQ(bar.Size().x, 1920.0f - 40.0f);

    // Back to the phone: the badge keeps its offset from the corner.
    LayoutFor({540, 960});
    EXPECT_VEC_NEAR(ScreenCorner(badge, {1, 1}), 530.0f, 950.0f);
    EXPECT_VEC_NEAR(badge.AnchoredPosition(), -20.0f, -20.0f);
}

TEST_F(PresentUI, ElementsHaveWorldPositionsInCameraUnits) {
    RectTransform& center = AddImage("Center", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0})->rectTransform();
    RectTransform& top = AddImage("Top", nullptr, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {10, 10}, {0, 0})->rectTransform();
    LayoutFor({540, 960});
    EXPECT_VEC_NEAR(center.transform().Position(), 0.0f, 0.0f);
    // The top edge of the screen is 5 world units up.
    EXPECT_VEC_NEAR(top.transform().Position(), 0.0f, 5.0f);
    // Moving the element in world units shows on the screen: 1 unit is 96 pixels.
    center.transform().SetPosition({1.0f, 0.0f});
    EXPECT_VEC_NEAR(ScreenCorner(center, {0.5f, 0.5f}), 270.0f + 96.0f, 480.0f);
}

// A HUD counter read on the first frame, before anything was drawn, is already in place.
TEST_F(PresentUI, ShownElementsArePlacedBeforeTheFirstDraw) {
    GameObject* hud = GameObject::Create("Hud", &m_Canvas->transform());
    hud->SetActive(false);
    auto* rect = hud->AddComponent<RectTransform>();
    rect->m_AnchorMin = {0, 1};
    rect->m_AnchorMax = {0, 1};
    rect->m_Pivot = {0, 1};
    rect->m_SizeDelta = {100, 50};
    hud->transform().SetLocalPosition({40, -40});  // read as the anchored position
    hud->SetActive(true);
    // The upper-left corner of a 540 x 960 screen is (-2.8125, 5) in world units; 40 canvas
    // units are 20 pixels, 0.2083 units.
    EXPECT_VEC_NEAR(hud->transform().Position(), -2.8125f + 40.0f / 192.0f, 5.0f - 40.0f / 192.0f);
}

TEST_F(PresentUI, GridLaysTilesOutRowByRow) {
    Image* list = AddImage("List", nullptr, {0, 1}, {0, 1}, {0, 1}, {500, 0}, {0, 0});
    auto* grid = list->gameObject().AddComponent<GridLayout>();
    grid->m_CellSize = {200, 100};
    grid->m_Spacing = {20, 10};
    grid->m_Padding = {30, 5};
    grid->m_FitHeight = true;
    std::vector<RectTransform*> tiles;
    for (int i = 0; i < 5; ++i) {
        tiles.push_back(&AddImage("Tile" + std::to_string(i), &list->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {0.5f, 0.5f}, {1, 1}, {0, 0})->rectTransform());
    }
    tiles[3]->gameObject().SetActive(false);
    LayoutFor({540, 960});
    EXPECT_EQ(grid->ColumnsFor(500.0f), 2);
    // Four active tiles in two rows: the list is 5 + 100 + 10 + 100 + 5 high.
    EXPECT_FLOAT_EQ(list->rectTransform().Size().y, 220.0f);
    const Vec2 listTopLeft = ScreenCorner(list->rectTransform(), {0, 1});
    struct Case {
        int tile;
        float x;
        float y;
    };
    for (const Case& c : {Case{0, 30, -5}, Case{1, 250, -5}, Case{2, 30, -115}, Case{4, 250, -115}}) {
        const Vec2 corner = ScreenCorner(*tiles[static_cast<std::size_t>(c.tile)], {0, 1});
        EXPECT_VEC_NEAR(corner - listTopLeft, c.x * 0.5f, c.y * 0.5f);
        EXPECT_VEC_NEAR(tiles[static_cast<std::size_t>(c.tile)]->Size(), 200.0f, 100.0f);
    }
}

// Two full-screen popups: the last one shown takes the hits, whichever was made first.
TEST_F(PresentUI, PopupsTakeHitsInTheOrderTheyWereShown) {
    Image* first = AddImage("BoxList", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* second = AddImage("OpenBox", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    for (Image* popup : {first, second}) {
        popup->rectTransform().m_StackOnShow = true;
        popup->gameObject().SetActive(false);
    }
    UIEvents& ui = UIEvents::Instance();
    const Vec2 middle{270, 480};

    second->gameObject().SetActive(true);
    first->gameObject().SetActive(true);
    EXPECT_EQ(ui.Raycast(middle), first);
    EXPECT_EQ(Canvas::DrawOrder(m_Canvas->transform()).back(), &first->transform());

    second->gameObject().SetActive(false);
    second->gameObject().SetActive(true);
    EXPECT_EQ(ui.Raycast(middle), second);
    EXPECT_EQ(Canvas::DrawOrder(m_Canvas->transform()).back(), &second->transform());

    second->gameObject().SetActive(false);
    EXPECT_EQ(ui.Raycast(middle), first);
}

TEST_F(PresentUI, AnElementScaledFlatTakesNoHits) {
    // A closed drop-down: a panel at the top scaled to nothing in height must not catch
    // presses anywhere below it.
    Image* panel = AddImage("Menu", nullptr, {0, 1}, {0, 1}, {0, 1}, {420, 260}, {0, 0});
    UIEvents& ui = UIEvents::Instance();
    EXPECT_EQ(ui.Raycast({50, 940}), panel);
    panel->transform().SetLocalScale({1.0f, 0.0f});
    for (const Vec2 screen : {Vec2{50, 940}, Vec2{50, 480}, Vec2{50, 20}}) EXPECT_EQ(ui.Raycast(screen), nullptr);
}

TEST_F(PresentUI, CanvasGroupsAndRaycastTargetsDecideWhatIsHit) {
    Image* back = AddImage("Back", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* panel = AddImage("Panel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0});
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    UIEvents& ui = UIEvents::Instance();
    EXPECT_EQ(ui.Raycast({270, 480}), panel);
    EXPECT_EQ(ui.Raycast({20, 20}), back);
    group->m_BlocksRaycasts = false;
    EXPECT_EQ(ui.Raycast({270, 480}), back);
    group->m_BlocksRaycasts = true;
    panel->m_RaycastTarget = false;
    EXPECT_EQ(ui.Raycast({270, 480}), back);
    back->gameObject().SetActive(false);
    EXPECT_EQ(ui.Raycast({270, 480}), nullptr);
    EXPECT_FALSE(ui.IsPointerOverUI({270, 480}));
}

// Presses and releases go through the real frame loop.
class PresentButton : public PresentUI {
protected:
    void SetUp() override {
        PresentUI::SetUp();
        m_Image = AddImage("Play", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0});
        m_Button = m_Image->gameObject().AddComponent<Button>();
        m_Button->AddListener([this] { ++m_Clicks; });
    }

    void Frame() { Engine::Instance().RunFrame(1.0f / 60.0f); }

    PresentationSystem m_System{nullptr};
    Image* m_Image = nullptr;
    Button* m_Button = nullptr;
    int m_Clicks = 0;
};

TEST_F(PresentButton, ClicksOnReleaseOverTheSameButtonOnly) {
    const Vec2 on{270, 480};
    const Vec2 off{20, 20};
    struct Case {
        const char* what;
        Vec2 press;
        Vec2 release;
        bool sameFrame;
        int clicks;
    };
    for (const Case& c : {Case{"press and release on it", on, on, false, 1},
                          Case{"a tap inside one frame", on, on, true, 1},
                          Case{"dragged off before release", on, off, false, 0},
                          Case{"pressed elsewhere, released on it", off, on, false, 0}}) {
        m_Clicks = 0;
        Input::Instance().PressAt(c.press);
        if (!c.sameFrame) {
            Frame();
            EXPECT_EQ(m_Clicks, 0) << c.what << ": no click on the press";
            Input::Instance().MoveTo(c.release);
        }
        Input::Instance().ReleaseAt(c.release);
        Frame();
        EXPECT_EQ(m_Clicks, c.clicks) << c.what;
        Frame();
        EXPECT_FALSE(m_Button->IsPressed()) << c.what;
    }
}

TEST_F(PresentButton, HeldButtonIsTintedAndSelected) {
    Input::Instance().PressAt({270, 480});
    Frame();
    EXPECT_TRUE(m_Button->IsPressed());
    EXPECT_EQ(m_Image->DrawColor(1.0f), m_Button->m_PressedColor);
    EXPECT_TRUE(UIEvents::Instance().IsUIElementSelected());
    EXPECT_TRUE(UIEvents::Instance().IsPointerOverUI());
    Input::Instance().ReleaseAt({270, 480});
    Frame();
    EXPECT_EQ(m_Image->DrawColor(1.0f), Color::White());
    // Pressing empty screen clears the selection.
    Input::Instance().PressAt({20, 20});
    Frame();
    EXPECT_FALSE(UIEvents::Instance().IsUIElementSelected());
    EXPECT_FALSE(UIEvents::Instance().IsPointerOverUI());
}

TEST_F(PresentButton, NotInteractableNeverClicks) {
    auto tap = [this] {
        Input::Instance().PressAt({270, 480});
        Input::Instance().ReleaseAt({270, 480});
        Frame();
    };
    m_Button->SetInteractable(false);
    tap();
    EXPECT_EQ(m_Clicks, 0);
    EXPECT_EQ(m_Image->DrawColor(1.0f), m_Button->m_DisabledColor);

    m_Button->SetInteractable(true);
    auto* group = m_Canvas->gameObject().AddComponent<CanvasGroup>();
    group->m_Interactable = false;
    tap();
    EXPECT_EQ(m_Clicks, 0);

    // Turned off while held: the release does nothing.
    group->m_Interactable = true;
    Input::Instance().PressAt({270, 480});
    Frame();
    m_Button->SetInteractable(false);
    Input::Instance().ReleaseAt({270, 480});
    Frame();
    EXPECT_EQ(m_Clicks, 0);
}

}  // namespace
}  // namespace korvanta
