/*
 * Draws real frames on a headless screen, saves them as PNG screenshots and checks single pixels.
 * The fixture writes its own small SVG pictures to a temporary folder and points the resources
 * there, so the catalog loads them by name; tests then begin a frame, draw through the painter and
 * read the result back. Other cases check the catalog's handling of missing and damaged files, the
 * text cache and, without any screen, the conversion of window points to screen pixels. Pixel
 * coordinates count from the lower left throughout.
 */
#include <gtest/gtest.h>

#include <map>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/log.h"
#include "platform/painter.h"
#include "platform/picture_catalog.h"
#include "platform/pixel_image.h"
#include "platform/resources.h"
#include "support/headless_screen.h"

namespace korvanta {
namespace {

// Each test gets a fresh screen of 200 by 300 pixels and a picture folder of its own. The catalog
// and the resources are shared instances, so they are reset after each test to keep one test's
// pictures and counts out of the next.
class PresentHeadless : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ResetForTests();
        Log::SetQuiet(true);
        std::string error;
        m_Screen = testing::HeadlessScreen::Open(200, 300, testing::HeadlessScreen::Use::Pictures, error);
        // When the screen can't be opened, this ends the set-up and googletest skips the test body
        // but still calls TearDown, which therefore has to cope with a null screen and an empty
        // folder path.
        ASSERT_NE(m_Screen, nullptr) << error;
        // The process id and the test name keep tests that run at the same time in separate
        // processes from sharing a folder.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("korvanta_present_" + std::to_string(getpid()) + "_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Process ids are reused, so a folder left by an aborted run could bear the same name.
        std::filesystem::remove_all(m_Folder);
        // Pictures of our own, so the test does not follow the game's art around.
        std::filesystem::create_directories(m_Folder / "assets/sprites/test");
        // The catalog knows this picture as "test/white": the path below sprites, without the
        // ending. White takes on exactly the tint it is drawn with, which makes the expected
        // colours easy to work out.
        Files::ReplaceAtomically((m_Folder / "assets/sprites/test/white.svg").string(),
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
                                 "<rect width=\"16\" height=\"16\" fill=\"#ffffff\"/></svg>");
        Files::ReplaceAtomically((m_Folder / "assets/sprites/test/halves.svg").string(),
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"8\" viewBox=\"0 0 16 8\">"
                                 "<rect width=\"8\" height=\"8\" fill=\"#ff0000\"/>"
                                 "<rect x=\"8\" width=\"8\" height=\"8\" fill=\"#0000ff\"/></svg>");
        Files::ReplaceAtomically((m_Folder / "assets/sprites/bar.svg").string(),
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"32\" viewBox=\"0 0 128 32\">"
                                 "<rect width=\"128\" height=\"32\" fill=\"#808080\"/></svg>");
        Files::ReplaceAtomically((m_Folder / "assets/sprites/placeholder.svg").string(),
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
                                 "<rect width=\"64\" height=\"64\" fill=\"#ff00ff\"/>"
                                 "<path d=\"M8 8 L56 56 M56 8 L8 56\" stroke=\"#5a005a\" stroke-width=\"6\"/></svg>");
        // Has to come before the first catalog lookup of a test, as pictures are looked up below
        // this root.
        Resources::Instance().SetRoot((m_Folder / "assets").string());
    }
    void TearDown() override {
        // The catalog lets go of its pictures while the screen and its device still exist; the
        // folder goes last, when nothing reads from it any more.
        PictureCatalog::ResetForTests();
        Resources::ResetForTests();
        m_Screen.reset();
        std::filesystem::remove_all(m_Folder);
    }

    // Shows the frame and reads it back from a screenshot.
    PixelImage Shot() {
        // The screenshot is taken from a presented frame, so a test must have called BeginFrame
        // and done its drawing before it calls Shot.
        m_Screen->backend().Present();
        const std::string path = (m_Folder / "shot.png").string();
        const FileResult written = m_Screen->backend().SaveScreenshot(path);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and so don't
        // compile in a function that returns an image.
        EXPECT_TRUE(written.ok) << written.message;
        std::string error;
        PixelImage image = PixelImage::ReadPng(path, error);
        EXPECT_GT(image.width, 0) << error;
        return image;
    }

    // The tolerance of 0.05 is about 13 steps of 255, enough for rounding in blending and scaling.
    // Alpha is not compared.
    static void ExpectColor(const PixelImage& image, int x, int y, Color expected) {
        const Color c = image.At(x, y);
        EXPECT_NEAR(c.r, expected.r, 0.05f) << "at " << x << ", " << y;
        EXPECT_NEAR(c.g, expected.g, 0.05f) << "at " << x << ", " << y;
        EXPECT_NEAR(c.b, expected.b, 0.05f) << "at " << x << ", " << y;
    }

    std::unique_ptr<testing::HeadlessScreen> m_Screen;
    std::filesystem::path m_Folder;
};

TEST_F(PresentHeadless, ScreenshotHasTheOutputSizeAndTheClearColour) {
    m_Screen->device().BeginFrame({0.2f, 0.4f, 0.6f, 1.0f});
    const PixelImage image = Shot();
    EXPECT_EQ(image.width, 200);
    EXPECT_EQ(image.height, 300);
    ExpectColor(image, 0, 0, {0.2f, 0.4f, 0.6f, 1.0f});
    // The corner opposite to (0, 0), so the clear colour is known to reach across the whole
    // output.
    ExpectColor(image, 199, 299, {0.2f, 0.4f, 0.6f, 1.0f});
}

TEST_F(PresentHeadless, SavingBeforeAnyFrameIsAnError) {
    const FileResult result = m_Screen->backend().SaveScreenshot((m_Folder / "none.png").string());
    EXPECT_FALSE(result.ok);
    // The message has to name the file that could not be written.
    EXPECT_NE(result.message.find("none.png"), std::string::npos);
}

TEST_F(PresentHeadless, TintedPictureLandsWhereItWasPlaced) {
    RenderDevice& device = m_Screen->device();
    device.BeginFrame(Color::Black());
    const Picture& square = PictureCatalog::Instance().Get("test/white");
    ASSERT_FALSE(square.missing);
    Painter painter(device);
    // A red square 40 pixels wide, centred at (50, 200), and a half-transparent green one
    // on top of its right half.
    painter.DrawQuad(square.texture, Painter::Place({50, 200}, {40, 40}, 0, {0.5f, 0.5f}, {1, 0, 0, 1}));
    // The red square covers x from 30 to 70 and this one 50 to 90, both with y from 180 to 220. At
    // x = 60 half green over red gives (0.5, 0.5, 0); at x = 85 it lies over black alone and gives
    // (0, 0.5, 0).
    painter.DrawQuad(square.texture, Painter::Place({70, 200}, {40, 40}, 0, {0.5f, 0.5f}, {0, 1, 0, 0.5f}));
    const PixelImage image = Shot();
    ExpectColor(image, 40, 200, {1, 0, 0, 1});
    ExpectColor(image, 60, 200, {0.5f, 0.5f, 0, 1});
    ExpectColor(image, 85, 200, {0, 0.5f, 0, 1});
    ExpectColor(image, 50, 240, Color::Black());
    ExpectColor(image, 150, 100, Color::Black());
}

TEST_F(PresentHeadless, ScaledMirroredAndTurnedPicturesShowTheirHalvesWhereTheyBelong) {
    // A picture red on its left half and blue on its right, drawn larger or smaller than
    // its own size, mirrored or turned; each case twice, as the second frame may reuse
    // what the first one made at that size.
    struct Case {
        // A negative width mirrors the picture left to right.
        Vec2 size;
        float degrees;
        Vec2 redAt;   // offset from the centre where red shows
        Vec2 blueAt;  // and blue
    };
    // Mirroring and a half turn cancel out for the two halves, so the fourth case looks like the
    // first. A turn of 90 degrees runs counter-clockwise and takes the left half to the bottom:
    // red moves from (-24, 0) to (0, -24). The last case repeats the first after other sizes have
    // been drawn in between, so a picture kept for one size must not be handed out for another.
    const Case cases[] = {
        {{48, 24}, 0, {-12, 0}, {12, 0}},    {{-48, 24}, 0, {12, 0}, {-12, 0}}, {{48, 24}, 180, {12, 0}, {-12, 0}},
        {{-48, 24}, 180, {-12, 0}, {12, 0}}, {{96, 48}, 90, {0, -24}, {0, 24}}, {{30, 15}, 0, {-7, 0}, {7, 0}},
        {{10, 5}, 0, {-3, 0}, {3, 0}},       {{48, 24}, 0, {-12, 0}, {12, 0}},
    };
    const Picture& halves = PictureCatalog::Instance().Get("test/halves");
    ASSERT_FALSE(halves.missing);
    const Vec2 center{100, 150};
    for (const Case& c : cases) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(::testing::Message() << c.size.x << "x" << c.size.y << " at " << c.degrees << " degrees, round "
                                              << round);
            // Clearing to black each round keeps the earlier drawing from passing for the new one.
            m_Screen->device().BeginFrame(Color::Black());
            Painter(m_Screen->device()).DrawQuad(halves.texture,
                                                 Painter::Place(center, c.size, c.degrees, {0.5f, 0.5f}, Color::White()));
            const PixelImage image = Shot();
            const auto at = [&](Vec2 offset) { return center + offset; };
            ExpectColor(image, static_cast<int>(at(c.redAt).x), static_cast<int>(at(c.redAt).y), {1, 0, 0, 1});
            ExpectColor(image, static_cast<int>(at(c.blueAt).x), static_cast<int>(at(c.blueAt).y), {0, 0, 1, 1});
            // No case reaches further than 24 pixels to the side of the centre, so a pixel 60 to
            // the right must have stayed black.
            ExpectColor(image, static_cast<int>(center.x + 60), static_cast<int>(center.y), Color::Black());
        }
    }
}

TEST_F(PresentHeadless, HorizontalAndRadialFillsShowOnlyTheirShare) {
    RenderDevice& device = m_Screen->device();
    device.BeginFrame(Color::Black());
    const Picture& square = PictureCatalog::Instance().Get("test/white");
    Painter painter(device);
    // The bar runs from x = 50 to 150, so a quarter of it ends at 75: 55 is filled and 90 is not.
    painter.DrawFilled(square.texture, Painter::Place({100, 250}, {100, 20}, 0, {0.5f, 0.5f}, Color::White()),
                       FillMethod::Horizontal, 0.25f);
    painter.DrawFilled(square.texture, Painter::Place({100, 100}, {100, 100}, 0, {0.5f, 0.5f}, Color::White()),
                       FillMethod::Radial360, 0.25f);
    const PixelImage image = Shot();
    ExpectColor(image, 55, 250, Color::White());   // inside the first quarter of the bar
    ExpectColor(image, 90, 250, Color::Black());   // beyond it
    ExpectColor(image, 130, 130, Color::White());  // upper-right quarter of the dial
    ExpectColor(image, 70, 130, Color::Black());   // upper-left
    ExpectColor(image, 130, 70, Color::Black());   // lower-right
}

TEST_F(PresentHeadless, MissingPictureDrawsThePlaceholderAndIsLoggedOnce) {
    PictureCatalog& catalog = PictureCatalog::Instance();
    const Picture& missing = catalog.Get("guns/no_such_gun");
    EXPECT_TRUE(missing.missing);
    EXPECT_NE(missing.texture, 0u);
    // The full path and the short name mean the same picture, so the second lookup must not add
    // another line to the log.
    EXPECT_EQ(catalog.Get("sprites/guns/no_such_gun.svg").texture, missing.texture);
    int mentions = 0;
    // Each comparison adds 1 for a line that holds the name and 0 otherwise.
    for (const std::string& line : Log::RecentLines()) mentions += line.find("guns/no_such_gun") != std::string::npos;
    EXPECT_EQ(mentions, 1);

    RenderDevice& device = m_Screen->device();
    device.BeginFrame(Color::Black());
    Painter(device).DrawQuad(missing.texture, Painter::Place({100, 150}, {64, 64}, 0, {0.5f, 0.5f}, Color::White()));
    const PixelImage image = Shot();
    // Drawn at its own size of 64, the placeholder has its cross on the diagonals through (100,
    // 150). An offset of (-20, 4) is about 11 pixels from the nearer diagonal, well clear of a
    // stroke that reaches 3 to each side.
    ExpectColor(image, 100 - 20, 150 + 4, {1, 0, 1, 1});  // magenta between the cross bars
}

TEST_F(PresentHeadless, ADamagedPictureFileDrawsThePlaceholderAndIsLoggedOnceByFileName) {
    // Cut short inside a shape: the SVG reader would draw what it got without a word.
    const std::string cut = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\"><path d=\"M1 1 Q3";
    const std::string path = (m_Folder / "assets/sprites/test/cut.svg").string();
    Files::ReplaceAtomically(path, cut);
    PictureCatalog& catalog = PictureCatalog::Instance();
    const Picture& damaged = catalog.Get("test/cut");
    EXPECT_TRUE(damaged.missing);
    // The damaged picture shares the placeholder's texture, and this repeated lookup must leave
    // the number of log lines at one.
    EXPECT_EQ(catalog.Get("test/cut").texture, catalog.Get("placeholder").texture);
    int mentions = 0;
    // Searches for the full path, since the log has to say which file on disk is damaged, not just
    // which picture was asked for.
    for (const std::string& line : Log::RecentLines()) mentions += line.find(path) != std::string::npos;
    EXPECT_EQ(mentions, 1);
    Files::ReplaceAtomically((m_Folder / "assets/sprites/test/spaced.svg").string(),
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"></svg>\n\n");
    EXPECT_FALSE(catalog.Get("test/spaced").missing) << "white space after the closing tag is no damage";
}

TEST_F(PresentHeadless, EveryUseOfThePlaceholderIsCountedUnderTheNameThatWasAskedFor) {
    PictureCatalog& catalog = PictureCatalog::Instance();
    catalog.Get("bar");
    catalog.Get("guns/no_such_gun");
    catalog.Get("sprites/guns/no_such_gun.svg");
    catalog.Get("placeholder");  // a lookup that gave up and named the placeholder itself
    catalog.Get("bar");
    // Both spellings of the gun count under the short name, which makes 2, and "bar" is absent
    // because it loaded. The comparator is part of the map's type and has to match the one the
    // catalog returns, or the two could not be compared.
    const std::map<std::string, int, std::less<>> expected{{"guns/no_such_gun", 2}, {"placeholder", 1}};
    EXPECT_EQ(catalog.PlaceholderUses(), expected);
    // Setting a device starts the counts afresh, even when it is the same device.
    catalog.SetDevice(&m_Screen->device());
    EXPECT_TRUE(catalog.PlaceholderUses().empty());
}

TEST_F(PresentHeadless, PicturesAreLoadedOnceAndKnowTheirSize) {
    PictureCatalog& catalog = PictureCatalog::Instance();
    const Picture& bar = catalog.Get("bar");
    EXPECT_FALSE(bar.missing);
    // The size comes from the width and height written in the SVG.
    EXPECT_EQ(bar.pixelSize, (Vec2{128.0f, 32.0f}));
    EXPECT_EQ(catalog.Get("sprites/bar.svg").texture, bar.texture);
    EXPECT_TRUE(catalog.Get("../CMakeLists").missing);
}

TEST_F(PresentHeadless, TextIsRenderedAndCached) {
    RenderDevice& device = m_Screen->device();
    const TextImage hello = device.RenderText("Hello", 32, false, 0);
    ASSERT_NE(hello.texture, 0u) << "is fonts-dejavu-core installed?";
    EXPECT_GT(hello.size.x, 40.0f);
    // The same text with the same settings gives the same texture, while a change of the third
    // argument alone must give another one.
    EXPECT_EQ(device.RenderText("Hello", 32, false, 0).texture, hello.texture);
    EXPECT_NE(device.RenderText("Hello", 32, true, 0).texture, hello.texture);
    const TextImage outlined = device.RenderText("Hello", 32, false, 2);
    // An outline adds to the size of the image, so callers must place outlined text by its own
    // size.
    EXPECT_GT(outlined.size.x, hello.size.x);

    device.BeginFrame(Color::Black());
    Painter(device).DrawQuad(hello.texture, Painter::Place({100, 150}, hello.size, 0, {0.5f, 0.5f}, {1, 1, 0, 1}));
    const PixelImage image = Shot();
    // Counts pixels in a band of 40 rows around the text's centre instead of checking fixed
    // places, since the exact shape of the letters depends on the installed font. Yellow here
    // means strong red with hardly any blue, which white text without its tint would fail.
    int yellow = 0;
    for (int x = 0; x < image.width; ++x) {
        for (int y = 130; y < 170; ++y) yellow += image.At(x, y).r > 0.8f && image.At(x, y).b < 0.2f;
    }
    EXPECT_GT(yellow, 50);
}

}  // namespace
}  // namespace korvanta

namespace korvanta {
namespace {

// Window points count down from the top, screen pixels up from the bottom, and the output may have
// more pixels than the window has points. In the last case the scale is 1080 / 540 = 2, so (100,
// 200) becomes x = 200 and y = 1920 - 400 = 1520.
TEST(PresentWindowInput, WindowPointsBecomeScreenPixelsFromTheLowerLeft) {
    struct Case {
        Vec2 window;
        Vec2 windowSize;
        Vec2 output;
        Vec2 screen;
    };
    for (const Case& c : {Case{{0, 0}, {540, 960}, {540, 960}, {0, 960}},
                          Case{{540, 960}, {540, 960}, {540, 960}, {540, 0}},
                          Case{{100, 200}, {540, 960}, {540, 960}, {100, 760}},
                          Case{{100, 200}, {540, 960}, {1080, 1920}, {200, 1520}}}) {  // high-DPI
        const Vec2 s = SdlBackend::WindowPointToScreen(c.window, c.windowSize, c.output);
        EXPECT_FLOAT_EQ(s.x, c.screen.x);
        EXPECT_FLOAT_EQ(s.y, c.screen.y);
    }
}

}  // namespace
}  // namespace korvanta
