#pragma once

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Button;
class Image;
class Text;

// One skill tile: its icon, its level out of ten (when the tile has a level text), and a
// button that selects it (when it has one).
class UISkill : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UISkill>& type);
    int m_SkillID = 0;
    Ref<Text> m_TextLevel;  // may be absent
    std::function<void(int)> m_OnClickCallback;

    void Init(int id, const std::string& sp, int level, std::function<void(int)> onClick);
    // Bound to the tile's button.
    void OnClick();

private:
    // Set by the template only.
    Ref<Image> m_ImageSkill;
    Ref<Button> m_ButtonClick;  // may be absent
};

}  // namespace korvanta
