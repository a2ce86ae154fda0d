#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Text;

// A text that can follow an object of the world (a floating number over a gun, say) and
// goes back to the object pool when it lets go.
class UIText : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIText>& type);

    Transform& GetTransform();
    // Follows the object's position every frame.
    void SetLink(Transform* t);
    // Stops following and goes back to the object pool.
    void UnLink();
    void SetText(const std::string& s);

    void OnFrame() override;

private:
    Ref<Text> m_Text;  // set by the template only
    Transform* m_Transform = nullptr;
    Ref<GameObject> m_LinkedTrans;
};

}  // namespace korvanta
