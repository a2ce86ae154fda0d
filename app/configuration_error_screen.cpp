/*
 * Puts a report of bad configuration into a scene's message text and runs the engine's frames
 * until the window ends them or a limit is reached. The backend is attached only for that time,
 * and a scene that fails to load returns before it is touched.
 */
#include "configuration_error_screen.h"

#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "platform/text.h"

namespace korvanta {

namespace {

constexpr const char* kScene = "ConfigurationError";
constexpr float kFrameTime = 1.0f / 60.0f;

// The report says what is wrong, then names the tables: the names go on a line of their own.
std::string ForTheScreen(const std::string& report) {
    // Only the first ": " splits: "Empty tables: guns, waves" keeps its colon, loses the space and
    // goes on below with "guns, waves". A report without one is shown unchanged.
    const std::size_t colon = report.find(": ");
    if (colon == std::string::npos) return report;
    return report.substr(0, colon + 1) + "\n" + report.substr(colon + 2);
}

}  // namespace

void ShowConfigurationError(Backend& backend, const std::string& report, int frameLimit,
                            const std::string& screenshotPath) {
    if (!SceneManager::Instance().LoadScene(kScene)) return;
    if (GameObject* message = GameObject::Find("Message")) {
        if (Text* text = message->GetComponent<Text>()) text->SetText(ForTheScreen(report));
    }
    Engine& engine = Engine::Instance();
    engine.SetBackend(&backend);
    backend.SetPresenting(true);
    for (int frame = 0; frameLimit == 0 || frame < frameLimit; ++frame) {
        if (!engine.RunFrame(kFrameTime)) break;
    }
    if (!screenshotPath.empty()) {
        const FileResult saved = backend.SaveScreenshot(screenshotPath);
        if (!saved.ok) Log::Warn(saved.message);
    }
    // The backend belongs to the caller, so the engine must not keep its pointer after this
    // returns.
    engine.SetBackend(nullptr);
}

}  // namespace korvanta
