#pragma once

#include "platform/backend.h"

namespace korvanta {

// A backend with no window and no picture: frames run, nothing is drawn, no input arrives.
class NullBackend : public Backend {
public:
    bool PollInput() override { return true; }
    void Present() override {}
    FileResult SaveScreenshot(const std::string& path) override;
};

}  // namespace korvanta
