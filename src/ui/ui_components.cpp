#include "ui/ui_components.h"

#include "platform/component_registry.h"
#include "ui/gui_manager.h"
#include "ui/popup_no_ads.h"
#include "ui/ui_canvas.h"
#include "ui/ui_canvas_members.h"

namespace korvanta {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<GUIManager>("GUIManager").Field("m_PopupLoading", &GUIManager::m_PopupLoading);
    RegisterUICanvasMembers(registry.Register<UICanvas>("UICanvas"));
    RegisterUICanvasMembers(registry.Register<PopupNoAds>("PopupNoAds"));
}

}  // namespace korvanta
