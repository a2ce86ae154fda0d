/*
 * Draws real frames on a headless screen and checks single pixels of the result. A test builds
 * sprites, lines or canvas elements through the fixture's helpers, Frame runs the engine once and
 * reads the picture back through a PNG file, and ExpectColor samples it. Sample points are worked
 * out by hand from the camera's scale, so a change to the screen size, the camera or the helpers'
 * sizes moves them all. Sprites come from SVG files that the tests write into a temporary asset
 * folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/line_renderer.h"
#include "platform/log.h"
#include "platform/pixel_image.h"
#include "platform/presentation_system.h"
#include "platform/rect_transform.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "support/headless_screen.h"

namespace korvanta {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

// A 200 x 300 headless screen; the camera shows 3 world units of height, 100 pixels a unit,
// with the origin in the middle of the screen (100, 150).
class PresentScene : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        // The process id and the test name keep test processes that run side by side out of each
        // other's files.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("korvanta_scene_" + std::to_string(getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_Folder / "assets/sprites/test");
        // A plain white sprite, so that the tint set on a sprite, image or line is the colour that
        // reaches the screen.
        Files::ReplaceAtomically((m_Folder / "assets/sprites/test/white.svg").string(),
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
                                 "viewBox=\"0 0 100 100\"><rect width=\"100\" height=\"100\" fill=\"#ffffff\"/></svg>");
        Resources::Instance().SetRoot((m_Folder / "assets").string());
        std::string error;
        m_Screen = testing::HeadlessScreen::Open(200, 300, testing::HeadlessScreen::Use::Drawn, error);
        ASSERT_NE(m_Screen, nullptr) << error;
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        auto* camera = cameraObject->AddComponent<Camera>();
        // This is half the visible height: 1.5 units up and 1.5 down make the 3 units that fill
        // 300 pixels.
        camera->m_OrthographicSize = 1.5f;
        camera->m_BackgroundColor = Color::Black();
    }
    void TearDown() override {
        m_Screen.reset();
        Resources::ResetForTests();
        std::filesystem::remove_all(m_Folder);
    }

    // A world point (x, y) lands on pixel (100 + 100x, 150 + 100y), so a sprite at (-0.5, 0.5) is
    // centred on (50, 200). The 0.4 unit size makes it 40 pixels square.
    SpriteRenderer* AddSprite(const char* name, Vec2 position, Color color, const char* layer, int order) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->m_Sprite = "test/white";
        sprite->m_Size = {0.4f, 0.4f};
        sprite->m_Color = color;
        sprite->m_SortingLayer = layer;
        sprite->m_OrderInLayer = order;
        return sprite;
    }

    // The position counts from the parent's centre. On the 200 x 300 screen canvas, (0, -100) puts
    // the image's centre on pixel (100, 50).
    static Image* AddImage(const char* name, Transform& parent, Vec2 size, Vec2 position, Color color) {
        GameObject* object = GameObject::Create(name, &parent);
        object->AddComponent<RectTransform>()->m_SizeDelta = size;
        object->transform().SetLocalPosition(position);
        auto* image = object->AddComponent<Image>();
        image->m_Sprite = "test/white";
        image->m_Color = color;
        return image;
    }

    Canvas* AddScreenCanvas() {
        auto* canvas = GameObject::Create("MainCanvas")->AddComponent<Canvas>();
        canvas->m_ReferenceResolution = {200, 300};  // one canvas unit a pixel
        return canvas;
    }

    // Input and scene changes made before the call show in the returned picture. Later calls
    // overwrite the same PNG, but a picture already returned stays usable, as it was read into its
    // own PixelImage. A failed save marks the test as failed without ending it.
    PixelImage Frame() {
        Engine::Instance().RunFrame(1.0f / 60.0f);
        const std::string path = (m_Folder / "frame.png").string();
        EXPECT_TRUE(m_Screen->backend().SaveScreenshot(path).ok);
        std::string error;
        return PixelImage::ReadPng(path, error);
    }

    // Rows count upward from the bottom of the screen, as world y does. The tolerance of 0.06 is
    // about 15 of 255 colour steps, and alpha is not compared.
    static void ExpectColor(const PixelImage& image, int x, int y, Color expected) {
        const Color c = image.At(x, y);
        EXPECT_NEAR(c.r, expected.r, 0.06f) << "at " << x << ", " << y;
        EXPECT_NEAR(c.g, expected.g, 0.06f) << "at " << x << ", " << y;
        EXPECT_NEAR(c.b, expected.b, 0.06f) << "at " << x << ", " << y;
    }

    std::filesystem::path m_Folder;
    std::unique_ptr<testing::HeadlessScreen> m_Screen;
};

TEST_F(PresentScene, SortingLayerAndOrderDecideWhatIsOnTop) {
    // Left pair: the earlier sprite is on a later layer and stays on top.
    AddSprite("Gun", {-0.5f, 0.5f}, kRed, "Gun", 0);
    AddSprite("Road", {-0.5f, 0.5f}, kBlue, "Road", 50);
    // Right pair: one layer, the higher order wins over the later one.
    AddSprite("High", {0.5f, 0.5f}, kGreen, "Enemy", 3);
    AddSprite("Low", {0.5f, 0.5f}, kBlue, "Enemy", 0);
    // Lower pair: same layer and order, scene order decides.
    AddSprite("First", {0.0f, -0.5f}, kRed, "Bullet", 0);
    AddSprite("Second", {0.0f, -0.5f}, kBlue, "Bullet", 0);
    const PixelImage image = Frame();
    ASSERT_EQ(image.width, 200);
    ExpectColor(image, 50, 200, kRed);
    ExpectColor(image, 150, 200, kGreen);
    ExpectColor(image, 100, 100, kBlue);
    ExpectColor(image, 50, 240, Color::Black());  // 0.4 units: 20 pixels around the centre only
}

TEST_F(PresentScene, TurnedSpritesAndLinesPointTheRightWay) {
    // A bar 0.8 wide and 0.2 high turned a quarter counter-clockwise stands upright.
    SpriteRenderer* bar = AddSprite("Bar", {-0.5f, 0.5f}, kRed, "Gun", 0);
    bar->m_Size = {0.8f, 0.2f};
    bar->transform().SetRotation(90.0f);
    // A beam from lower-left to upper-right of the lower half.
    auto* beam = GameObject::Create("Beam")->AddComponent<LineRenderer>();
    beam->m_Texture = "test/white";
    beam->m_Color = kGreen;
    beam->m_Width = 0.1f;
    beam->m_Start = {-0.6f, -1.2f};
    beam->m_End = {0.6f, 0.0f};
    const PixelImage image = Frame();
    ExpectColor(image, 50, 235, kRed);             // 0.35 units above the centre
    // An unturned bar would cover this point, as it would reach from x 10 to x 90.
    ExpectColor(image, 85, 200, Color::Black());   // 0.35 units to the right: empty
    ExpectColor(image, 100, 90, kGreen);           // on the beam
    // The beam runs from pixel (40, 30) to (160, 150). Flipped upside down it would run through
    // (130, 60) and (70, 120), so these two black points catch a wrong slope, which the midpoint
    // (100, 90) alone would not.
    ExpectColor(image, 130, 60, Color::Black());   // beside it
    ExpectColor(image, 70, 120, Color::Black());
}

TEST_F(PresentScene, ButtonShowsItsPressedTintWhileHeld) {
    Canvas* canvas = AddScreenCanvas();
    Image* image = AddImage("Play", canvas->transform(), {80, 40}, {0, -100}, Color::White());
    image->gameObject().AddComponent<Button>();
    ExpectColor(Frame(), 100, 50, Color::White());
    // The same pixel is used for the press and the sample: the button's 80 x 40 rectangle covers x
    // 60 to 140 and y 30 to 70.
    Input::Instance().PressAt({100, 50});
    const PixelImage held = Frame();
    ExpectColor(held, 100, 50, {0.78f, 0.78f, 0.78f, 1});
    // Above the button's upper edge at y 70, so the background has to stay untouched by the tint.
    ExpectColor(held, 100, 100, Color::Black());
    Input::Instance().ReleaseAt({100, 50});
    ExpectColor(Frame(), 100, 50, Color::White());
}

TEST_F(PresentScene, TextDrawsInItsColourInsideItsRectangle) {
    Canvas* canvas = AddScreenCanvas();
    GameObject* label = GameObject::Create("Label", &canvas->transform());
    label->AddComponent<RectTransform>()->m_SizeDelta = {180, 60};
    label->transform().SetLocalPosition({0, 100});
    auto* text = label->AddComponent<Text>();
    text->m_Text = "WAVE 12";
    text->m_FontSize = 30;
    text->m_Bold = true;
    text->m_Color = {1, 1, 0, 1};
    text->m_Alignment = Text::Alignment::MIDDLE_LEFT;
    const PixelImage image = Frame();
    // Set KORVANTA_KEEP_FRAME to a file path to keep this frame for a look by eye. The checks
    // below do not depend on it.
    if (const char* keep = std::getenv("KORVANTA_KEEP_FRAME")) m_Screen->backend().SaveScreenshot(keep);
    int yellowLeft = 0;
    int yellowElsewhere = 0;
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 300; ++y) {
            const Color c = image.At(x, y);
            // Glyph edges blend into the black background and fall below these limits, so what
            // gets counted is nearly solid ink.
            const bool yellow = c.r > 0.8f && c.g > 0.8f && c.b < 0.3f;
            // The label is 180 x 60 around pixel (100, 250), which gives x from 10 to 190 and y
            // from 220 to 280.
            const bool inRect = x >= 10 && x < 190 && y >= 220 && y < 280;
            if (yellow && inRect) ++yellowLeft;
            if (yellow && !inRect) ++yellowElsewhere;
        }
    }
    EXPECT_GT(yellowLeft, 200);
    EXPECT_EQ(yellowElsewhere, 0);
    // Left aligned: the first letter starts at the rectangle's left edge.
    bool inkNearLeft = false;
    for (int x = 10; x < 20; ++x) {
        for (int y = 230; y < 270; ++y) inkNearLeft = inkNearLeft || image.At(x, y).r > 0.8f;
    }
    EXPECT_TRUE(inkNearLeft);
}

TEST_F(PresentScene, WorldHealthBarDrawsItsFillWithItsObjectsLayer) {
    // An enemy sprite on "Enemy" and, above it, a world canvas with a half-filled bar on "UI".
    AddSprite("Enemy", {0.0f, 0.0f}, kBlue, "Enemy", 0);
    GameObject* barObject = GameObject::Create("HealthBar");
    auto* canvas = barObject->AddComponent<Canvas>();
    canvas->m_RenderMode = Canvas::RenderMode::WORLD_SPACE;
    canvas->m_Size = {100, 20};
    canvas->m_SortingLayer = "Effect";
    barObject->transform().SetLocalScale({0.01f, 0.01f});  // 100 canvas units a world unit
    Image* fill = AddImage("Fill", barObject->transform(), {100, 20}, {0, 0}, kRed);
    fill->m_FillMethod = Image::Fill::HORIZONTAL;
    // The whole bar covers x 50 to 150 and y 140 to 160; half filled, its red part ends at x 100.
    // The enemy covers x 80 to 120, so x 115 is past the fill but still on the enemy, and x 135 is
    // past both.
    fill->SetFillAmount(0.5f);
    const PixelImage image = Frame();
    ExpectColor(image, 70, 150, kRed);     // left half of the bar
    ExpectColor(image, 115, 150, kBlue);   // right half shows the enemy below
    ExpectColor(image, 135, 150, Color::Black());
    canvas->m_SortingLayer = "Road";       // now under the enemy
    // At x 95 the fill and the enemy overlap, so the colour here tells which of them was drawn
    // later.
    ExpectColor(Frame(), 95, 150, kBlue);
}

TEST_F(PresentScene, PreservedAspectFitsTheIconInsideItsTile) {
    // Twice as wide as high, so that fitting it into a square tile has to leave space above and
    // below.
    Files::ReplaceAtomically((m_Folder / "assets/sprites/test/wide.svg").string(),
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\" "
                             "viewBox=\"0 0 200 100\"><rect width=\"200\" height=\"100\" fill=\"#ffffff\"/></svg>");
    Canvas* canvas = AddScreenCanvas();
    Image* icon = AddImage("Icon", canvas->transform(), {100, 100}, {0, 0}, kRed);
    icon->m_Sprite = "test/wide";
    icon->m_PreserveAspect = true;
    const PixelImage image = Frame();
    ExpectColor(image, 100, 150, kRed);
    // Fitted into the 100 x 100 tile, the icon keeps its 2 to 1 shape and covers x 50 to 150 and y
    // 125 to 175. This point is near its upper left corner; the next two lie just outside, above
    // and below.
    ExpectColor(image, 55, 170, kRed);            // 100 wide
    ExpectColor(image, 100, 180, Color::Black());  // but only 50 high
    ExpectColor(image, 100, 120, Color::Black());
}

TEST_F(PresentScene, LastShownPopupDrawsOnTop) {
    Canvas* canvas = AddScreenCanvas();
    Image* boxList = AddImage("BoxList", canvas->transform(), {100, 100}, {0, 0}, kRed);
    Image* openBox = AddImage("OpenBox", canvas->transform(), {100, 100}, {0, 0}, kGreen);
    // Stacking is turned on before the popups are hidden, so it already applies when they are
    // shown below.
    for (Image* popup : {boxList, openBox}) {
        popup->rectTransform().m_StackOnShow = true;
        popup->gameObject().SetActive(false);
    }
    openBox->gameObject().SetActive(true);
    // BoxList was created first and would lie under OpenBox by scene order; being shown last lifts
    // it to the top.
    boxList->gameObject().SetActive(true);
    ExpectColor(Frame(), 100, 150, kRed);
    // Hiding and showing it again counts as a new show, which puts it back above BoxList.
    openBox->gameObject().SetActive(false);
    openBox->gameObject().SetActive(true);
    ExpectColor(Frame(), 100, 150, kGreen);
}

}  // namespace
}  // namespace korvanta
