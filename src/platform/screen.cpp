/*
 * Holds one process-wide output size, which SetSize replaces and a process reset returns to the
 * default.
 */
#include "platform/screen.h"

#include "platform/process_state.h"

namespace korvanta {

namespace {

constexpr Vec2 kDefaultSize{540.0f, 960.0f};
Vec2 g_Size = kDefaultSize;

}  // namespace

Vec2 Screen::Size() { return g_Size; }

void Screen::SetSize(Vec2 pixels) {
    // The static initialiser registers the reset once, on the first call.
    static const bool registered = (RegisterProcessReset([] { g_Size = kDefaultSize; }), true);
    (void)registered;
    // Sizes below one pixel either way are ignored, keeping the last usable size.
    if (pixels.x >= 1.0f && pixels.y >= 1.0f) g_Size = pixels;
}

void Screen::ResetForTests() { g_Size = kDefaultSize; }

}  // namespace korvanta
