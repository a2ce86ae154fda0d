/*
 * Answers a screenshot request with false and a message naming the path.
 */
#include "platform/null_backend.h"

namespace korvanta {

FileResult NullBackend::SaveScreenshot(const std::string& path) {
    return {false, "cannot write " + path + ": this backend draws nothing"};
}

}  // namespace korvanta
