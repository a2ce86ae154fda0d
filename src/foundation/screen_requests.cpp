/*
 * Hands each request to the one installed handler and tells the caller whether a screen took it.
 * The handler and the set of targets already logged are function-local statics built on first use,
 * and a process reset empties both.
 */
#include "foundation/screen_requests.h"

#include <set>
#include <string>

#include "platform/log.h"
#include "platform/process_state.h"

namespace korvanta {

namespace {
ScreenRequests::Handler& CurrentHandler() {
    static ScreenRequests::Handler handler;
    return handler;
}
std::set<std::string>& LoggedTargets() {
    static std::set<std::string> logged;
    return logged;
}
const bool kResetRegistered = (RegisterProcessReset([] { ScreenRequests::ResetForTests(); }), true);
}  // namespace

void ScreenRequests::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

bool ScreenRequests::Send(const ScreenRequest& request) {
    const Handler& handler = CurrentHandler();
    if (handler && handler(request)) return true;
    // insert reports true only for a target not yet in the set, which keeps a repeated request
    // from filling the log.
    if (LoggedTargets().insert(request.target).second) Log::Warn("screen " + request.target + " is not there; skipped");
    return false;
}

// The request owns the turn and the caller gets only a weak pointer, so a pause hold ends when the
// last copy of the request is gone.
std::weak_ptr<PopupTurn> ScreenRequests::Raise(ScreenRequest request, bool pausesGame) {
    request.turn = std::make_shared<PopupTurn>(pausesGame);
    const std::weak_ptr<PopupTurn> turn = request.turn;
    if (!Send(request)) return {};
    return turn;
}

void ScreenRequests::ResetForTests() {
    CurrentHandler() = nullptr;
    LoggedTargets().clear();
}

}  // namespace korvanta
