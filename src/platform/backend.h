#pragma once

#include <string>

#include "platform/files.h"

namespace korvanta {

class RenderDevice;

// Where frames go and input comes from: a window, an offscreen surface, or nothing.
// The frame loop calls PollInput at the start of a frame and Present after drawing.
class Backend {
public:
    virtual ~Backend() = default;
    // Hands this frame's input events to Input. False once the player has asked to quit.
    virtual bool PollInput() = 0;
    // Shows (or keeps) what was drawn this frame.
    virtual void Present() = 0;
    // Writes the last presented frame as a PNG.
    virtual FileResult SaveScreenshot(const std::string& path) = 0;
    // What frames are drawn on; nullptr when this backend draws nothing.
    virtual RenderDevice* Device() { return nullptr; }
    // Whether Present shows (and keeps) frames; a headless run turns it off for the frames
    // it neither draws nor keeps.
    virtual void SetPresenting(bool /*presenting*/) {}
};

}  // namespace korvanta
