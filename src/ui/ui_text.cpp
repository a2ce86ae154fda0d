/*
 * Keeps a pooled text at a linked object's position by copying it each frame.
 */
#include "ui/ui_text.h"

#include "foundation/simple_pool.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/text.h"

namespace korvanta {

Transform& UIText::GetTransform() {
    if (m_Transform == nullptr) m_Transform = &transform();
    return *m_Transform;
}

// Null ends the following but, unlike UnLink, does not return the text to the pool.
void UIText::SetLink(Transform* t) { m_LinkedTrans = t != nullptr ? &t->gameObject() : nullptr; }

void UIText::UnLink() {
    // Cleared before the despawn so that the pooled object keeps no link to its old target.
    m_LinkedTrans = nullptr;
    SimplePool::Despawn(&gameObject());
}

void UIText::SetText(const std::string& s) {
    if (m_Text) m_Text->SetText(s);
}

void UIText::OnFrame() {
    if (m_LinkedTrans) GetTransform().SetPosition(m_LinkedTrans->transform().Position());
}

void UIText::Describe(ComponentTypeBuilder<UIText>& type) {
    type.Field("m_Text", &UIText::m_Text);
}

}  // namespace korvanta
