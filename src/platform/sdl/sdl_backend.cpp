/*
 * Connects the game to SDL. Start brings up video, window, renderer, render device and sound in
 * that order, and the destructor takes them down so that nothing outlives what it depends on.
 * PollInput turns SDL events into presses, moves and releases on the shared Input, with points
 * converted to output pixels and y up. Present copies the drawn frame if frames are kept, shows it
 * and, where nothing else sets the pace, waits. SaveScreenshot works from that last copy, so it
 * needs a presented frame first.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <csignal>
#include <filesystem>

#include "platform/files.h"
#include "platform/frame_driver.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/sound.h"

namespace korvanta {

namespace {

// The shortest time between two presents when PaceFrame sets the pace: 1000 / 16 allows about 62
// frames a second.
constexpr std::uint64_t kFrameMilliseconds = 16;

// SDL turns SIGINT and SIGTERM into its quit event; a hang-up (the terminal closed) ends
// the game the same way: it saves, then exits.
volatile std::sig_atomic_t g_HangUp = 0;

// Sets a flag and nothing more, since very little is allowed inside a signal handler; PollInput
// reads it on its next call.
void OnHangUp(int /*signal*/) { g_HangUp = 1; }

// Without a handler SIGHUP would end the process at once, before PollInput could report the quit.
void CatchHangUp() {
    struct sigaction action {};
    action.sa_handler = OnHangUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

// Start may fail halfway. The half-built backend is then destroyed here, and its destructor frees
// just what was made, which is why its handles start as null.
std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options, std::string& error) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    if (!backend->Start(options, error)) return nullptr;
    return backend;
}

bool SdlBackend::Start(const SdlBackendOptions& options, std::string& error) {
    m_Headless = options.headless;
    // A headless run keeps its frames and a windowed one presents them, whatever the options say;
    // presentFrames = false therefore counts only together with headless.
    m_KeepFrames = options.keepFrames || options.headless;
    m_PresentFrames = options.presentFrames || !options.headless;
    if (m_Headless) {
        // The driver hints have to be set before SDL_Init and SDL_CreateRenderer, which read them
        // when they choose a driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Otherwise SDL backs the window's pixels with an OpenGL texture, loading the system's
        // GL driver (and its own allocations) for a window nobody sees.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL would otherwise send a touch as a mouse event too, and one tap would press both as
    // finger 0 and as a touch finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    CatchHangUp();
    IMG_Init(IMG_INIT_PNG);
    const Uint32 flags = m_Headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
    if (m_Window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // A window tries the accelerated renderer first and falls back to software; a headless run
    // goes straight to software, as m_Renderer is still null.
    if (!m_Headless) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (m_Renderer == nullptr) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (m_Renderer == nullptr) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_Renderer, &info);
    // Vsync was only requested, so the renderer is asked whether it has it; PaceFrame does its own
    // waiting when this is false.
    m_Vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    m_Device = std::make_unique<SdlRenderDevice>(m_Renderer, options.fonts);
    // What is laid out before the first frame (the first scene's screens) sees the real
    // screen, whatever its shape, so the game looks the same at every launch.
    Screen::SetSize(m_Device->OutputSize());
    if (!m_Headless) m_Sound = SdlSoundOutput::Open();
    // Sound gets a plain pointer, null when headless. m_Sound stays the owner, so the destructor
    // takes the pointer back before it frees the output.
    Sound::SetOutput(m_Sound.get());
    return true;
}

// The order matters: the device's textures need a live renderer and the renderer its window, and
// the device closes its fonts before TTF_Quit. SDL_Quit comes last.
SdlBackend::~SdlBackend() {
    Sound::SetOutput(nullptr);
    m_Sound.reset();
    m_Device.reset();
    if (m_LastFrame != nullptr) SDL_FreeSurface(m_LastFrame);
    if (m_Renderer != nullptr) SDL_DestroyRenderer(m_Renderer);
    if (m_Window != nullptr) SDL_DestroyWindow(m_Window);
    if (TTF_WasInit() != 0) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

// Scales by output over window, then flips y: with a 540 x 960 window and a 1080 x 1920 output,
// (100, 200) becomes (200, 1520). The lower bound of 1 avoids a division by zero for an empty
// window.
Vec2 SdlBackend::WindowPointToScreen(Vec2 windowPoint, Vec2 windowSize, Vec2 outputSize) {
    const float sx = outputSize.x / std::max(windowSize.x, 1.0f);
    const float sy = outputSize.y / std::max(windowSize.y, 1.0f);
    return {windowPoint.x * sx, outputSize.y - windowPoint.y * sy};
}

Vec2 SdlBackend::WindowToScreen(float x, float y) const {
    int ww = 1;
    int wh = 1;
    SDL_GetWindowSize(m_Window, &ww, &wh);
    return WindowPointToScreen({x, y}, {static_cast<float>(ww), static_cast<float>(wh)}, m_Device->OutputSize());
}

// SDL gives touches as fractions of the window, so its size is not needed: (0.25, 0.25) on a 1080
// x 1920 output becomes (270, 1440).
Vec2 SdlBackend::TouchToScreen(float x, float y) const {
    const Vec2 out = m_Device->OutputSize();
    return {x * out.x, out.y - y * out.y};
}

// Maps SDL's touch ids to small finger numbers, taking the lowest free one from 1 up, as 0 is the
// mouse: with 1 and 3 in use, a new touch gets 2. The number stays with its touch until Handle
// erases it on finger up. With create false, an unknown touch gives -1.
int SdlBackend::FingerFor(std::int64_t touchFinger, bool create) {
    if (const auto it = m_Fingers.find(touchFinger); it != m_Fingers.end()) return it->second;
    if (!create) return -1;
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [key, used] : m_Fingers) taken = taken || used == id;
        if (!taken) break;
    }
    m_Fingers[touchFinger] = id;
    return id;
}

void SdlBackend::Handle(const SDL_Event& event) {
    Input& input = Input::Instance();
    switch (event.type) {
        case SDL_QUIT:
            m_QuitAsked = true;
            break;
        case SDL_KEYDOWN:
            // A held key keeps sending key-down events; only the first of them presses back.
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                input.PressBack();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                input.PressAt(WindowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), 0);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                input.ReleaseAt(WindowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), 0);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.MoveTo(WindowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)), 0);
            }
            break;
        case SDL_FINGERDOWN:
            input.PressAt(TouchToScreen(event.tfinger.x, event.tfinger.y), FingerFor(event.tfinger.fingerId, true));
            break;
        case SDL_FINGERMOTION:
            // A move or release of a touch whose press was not seen gets -1 here and is ignored.
            if (const int id = FingerFor(event.tfinger.fingerId, false); id > 0) {
                input.MoveTo(TouchToScreen(event.tfinger.x, event.tfinger.y), id);
            }
            break;
        case SDL_FINGERUP:
            if (const int id = FingerFor(event.tfinger.fingerId, false); id > 0) {
                input.ReleaseAt(TouchToScreen(event.tfinger.x, event.tfinger.y), id);
                // Frees the number for a later touch, after the release has gone out under it.
                m_Fingers.erase(event.tfinger.fingerId);
            }
            break;
        default:
            break;
    }
}

// Empties SDL's event queue before answering. m_QuitAsked is not cleared again, so once this
// returns false it keeps doing so.
bool SdlBackend::PollInput() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
    if (g_HangUp != 0) m_QuitAsked = true;
    return !m_QuitAsked;
}

void SdlBackend::ResizeWindow(int width, int height) {
    SDL_SetWindowSize(m_Window, width, height);
    SDL_PumpEvents();  // the renderer takes the new size from the resize event
}

// Has to run before SDL_RenderPresent, after which the back buffer's content is undefined. The
// surface is reused from frame to frame and replaced when the output size changes.
void SdlBackend::CaptureFrame() {
    const Vec2 size = m_Device->OutputSize();
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    if (m_LastFrame != nullptr && (m_LastFrame->w != w || m_LastFrame->h != h)) {
        SDL_FreeSurface(m_LastFrame);
        m_LastFrame = nullptr;
    }
    if (m_LastFrame == nullptr) m_LastFrame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (m_LastFrame == nullptr) return;
    SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, m_LastFrame->pixels, m_LastFrame->pitch);
}

// If 5 ms have passed since the last present, this waits another 11. The first frame has no
// earlier time to measure from and is not delayed. The clock is read again after the wait, so the
// next frame is measured from the end of this one.
void SdlBackend::PaceFrame() {
    if (m_Headless || m_Vsync || FrameDriver::IsPacedByHost()) return;
    const std::uint64_t now = SDL_GetTicks64();
    const std::uint64_t spent = now - m_LastPresentTicks;
    if (m_LastPresentTicks != 0 && spent < kFrameMilliseconds) SDL_Delay(static_cast<Uint32>(kFrameMilliseconds - spent));
    m_LastPresentTicks = SDL_GetTicks64();
}

// With presenting off no copy is made either, so SaveScreenshot still writes the last frame that
// was presented.
void SdlBackend::Present() {
    if (!m_PresentFrames) return;
    if (m_KeepFrames) CaptureFrame();
    SDL_RenderPresent(m_Renderer);
    PaceFrame();
}

namespace {

// An SDL stream that appends everything written to it to a byte buffer (the PNG of a
// screenshot, written to its file in one go).
class ByteSink {
public:
    // The stream holds the address of m_Bytes, so the sink must stay where it was made, hence no
    // copying. If SDL_AllocRW fails, Stream() is null and SaveScreenshot checks for it.
    ByteSink() : m_Stream(SDL_AllocRW()) {
        if (m_Stream == nullptr) return;
        m_Stream->hidden.unknown.data1 = &m_Bytes;
        m_Stream->size = [](SDL_RWops* rw) { return static_cast<Sint64>(BytesOf(rw).size()); };
        // Bytes are only appended, so the position is always the end. A seek by 0 from the current
        // position or the end reports it, which is how SDL_RWtell asks; other seeks fail.
        m_Stream->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
            const Sint64 end = static_cast<Sint64>(BytesOf(rw).size());
            return (whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0 ? end : -1;
        };
        m_Stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        // SDL expects the number of objects back, not of bytes: size 4 and count 10 append 40
        // bytes and return 10.
        m_Stream->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            BytesOf(rw).insert(BytesOf(rw).end(), bytes, bytes + size * count);
            return count;
        };
        m_Stream->close = [](SDL_RWops*) { return 0; };
    }
    ~ByteSink() {
        if (m_Stream != nullptr) SDL_FreeRW(m_Stream);
    }
    ByteSink(const ByteSink&) = delete;
    ByteSink& operator=(const ByteSink&) = delete;

    SDL_RWops* Stream() const { return m_Stream; }
    const Bytes& Written() const { return m_Bytes; }

private:
    static Bytes& BytesOf(SDL_RWops* rw) { return *static_cast<Bytes*>(rw->hidden.unknown.data1); }

    Bytes m_Bytes;
    SDL_RWops* m_Stream;
};

}  // namespace

FileResult SdlBackend::SaveScreenshot(const std::string& path) {
    if (m_LastFrame == nullptr) return {false, "cannot write " + path + ": no frame has been shown yet"};
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // The error_code overload reports a failure without throwing; a bare file name has no folder
    // to make.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    // Opaque pixels: what the player sees has no holes.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(m_LastFrame, SDL_PIXELFORMAT_RGB24, 0);
    const ByteSink png;
    // A failed conversion or a missing stream counts as a failed save. The final 0 tells SDL_image
    // to leave the stream open, since the sink frees it.
    const int rc = opaque == nullptr || png.Stream() == nullptr ? -1 : IMG_SavePNG_RW(opaque, png.Stream(), 0);
    if (opaque != nullptr) SDL_FreeSurface(opaque);
    if (rc != 0) return {false, "cannot write " + path + ": " + IMG_GetError()};
    return Files::WriteOutput(path, png.Written());
}

}  // namespace korvanta
