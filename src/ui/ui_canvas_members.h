#pragma once

#include "platform/animator.h"
#include "platform/component_registry.h"
#include "platform/rect_transform.h"
#include "ui/ui_canvas.h"
#include "ui/ui_id_names.h"

namespace korvanta {

// The template fields every screen has ("m_ID", "IsAvoidBackKey", "IsOpenPrevious",
// "IsAutoRemove", "m_Animator", "m_Content") and the methods its buttons and animations
// call by name ("OnClose", "OnBack", "OnOpened", "OnClosed", …). Each screen type calls it
// on its own registration:
//     RegisterUICanvasMembers(registry.Register<PopupBox>("PopupBox")).Field(...);
template <class T>
ComponentTypeBuilder<T> RegisterUICanvasMembers(ComponentTypeBuilder<T> builder) {
    return builder
        .Enum("m_ID", &UICanvas::m_ID, UIIDNames())
        .Field("IsAvoidBackKey", &UICanvas::IsAvoidBackKey)
        .Field("IsOpenPrevious", &UICanvas::IsOpenPrevious)
        .Field("IsAutoRemove", &UICanvas::IsAutoRemove)
        .Field("m_Animator", &UICanvas::m_Animator)
        .Field("m_Content", &UICanvas::m_Content)
        .Method("OnOpened", &UICanvas::Opened)
        .Method("OnBack", &UICanvas::OnBack)
        .Method("OnClose", &UICanvas::OnClose)
        .Method("OnClose2", &UICanvas::OnClose2)
        .Method("OnClosing", &UICanvas::OnClosing)
        .Method("OnClosed", &UICanvas::OnClosed);
}

}  // namespace korvanta
