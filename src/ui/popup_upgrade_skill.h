#pragma once

#include "platform/ref.h"
#include "ui/mini_pool.h"
#include "foundation/screen_request.h"
#include "ui/ui_canvas.h"
#include "ui/ui_skill.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class GameObject;
class ObjectTemplate;
class UIPanelSkillDetail;

// The skills with their levels, and the selected one in the detail panel. It only shows.
class PopupUpgradeSkill : public UICanvas {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupUpgradeSkill>& type);
    Ref<UIPanelSkillDetail> m_UIPanelSkillDetail;
    MiniPool<UISkill> m_UISkillPools;

    void Setup();
    void OnSelect(int id);
    // Set up from the game flow's request (the skills).
    void OnScreenRequest(const ScreenRequest& request) override;

private:
    // Set by the template only.
    Ref<GameObject> m_UISkillParent;
    const ObjectTemplate* m_UISkillTemplate = nullptr;
};

}  // namespace korvanta
