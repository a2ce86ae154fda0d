/*
 * Creates a headless SDL backend and lends its device either to the picture catalogue or to a
 * presentation system with the engine drawing into it. The destructor takes back whichever was
 * lent.
 */
#include "headless_screen.h"

#include "platform/engine.h"
#include "platform/picture_catalog.h"

namespace korvanta::testing {

std::unique_ptr<HeadlessScreen> HeadlessScreen::Open(int width, int height, Use use, std::string& error) {
    SdlBackendOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Create(options, error);
    if (backend == nullptr) return nullptr;
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<HeadlessScreen>(new HeadlessScreen(std::move(backend), use));
}

HeadlessScreen::HeadlessScreen(std::unique_ptr<SdlBackend> backend, Use use) : m_Backend(std::move(backend)) {
    if (use == Use::Pictures) {
        PictureCatalog::Instance().SetDevice(m_Backend->Device());
        return;
    }
    m_System = std::make_unique<PresentationSystem>(m_Backend->Device());
    Engine::Instance().SetBackend(m_Backend.get());
}

HeadlessScreen::~HeadlessScreen() {
    // m_System exists only for Use::Drawn, so it tells which borrower to detach. That happens
    // before the members, and with them the device, are destroyed.
    if (m_System != nullptr) {
        Engine::Instance().SetBackend(nullptr);
        m_System.reset();
    } else {
        PictureCatalog::Instance().SetDevice(nullptr);
    }
}

}  // namespace korvanta::testing
