/*
 * Registers three fields for templates; m_NoTapsUntil is left out, so a template cannot set it.
 */
#include "platform/canvas_group.h"

#include "platform/component_registry.h"

namespace korvanta {

void CanvasGroup::Describe(ComponentTypeBuilder<CanvasGroup>& type) {
    type.Field("m_Alpha", &CanvasGroup::m_Alpha)
        .Field("m_Interactable", &CanvasGroup::m_Interactable)
        .Field("m_BlocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
}

}  // namespace korvanta
