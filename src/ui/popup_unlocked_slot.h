#pragma once

#include "ui/ui_canvas.h"

namespace korvanta {

// The notice that a waiting slot has opened. It opens and closes like any popup.
class PopupUnlockedSlot : public UICanvas {
public:
    void OnCreated() override {
        m_ID = UIID::POPUP_UNLOCKED_SLOT;
        UICanvas::OnCreated();
    }
};

}  // namespace korvanta
