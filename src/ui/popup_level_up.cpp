/*
 * Gives the level-up popup its id and ties the template's names to the inherited multiplied-gold
 * behaviour, which does the showing, the paying and the asking for a video.
 */
#include "ui/popup_level_up.h"

#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/text.h"

namespace korvanta {

void PopupLevelUp::OnCreated() {
    m_ID = UIID::POPUP_LEVELUP;
    UICanvas::OnCreated();
}

void PopupLevelUp::Describe(ComponentTypeBuilder<PopupLevelUp>& type) {
    type.Inherit<UICanvas>().Field("m_TextBonusGold", &PopupLevelUp::m_TextGold)
        .Field("m_ButtonWatch", &PopupLevelUp::m_ButtonWatch)
        .Method("OnClaim", &PopupLevelUp::OnClaim)
        .Method("OnWatch", &PopupLevelUp::OnWatch);
}

}  // namespace korvanta
