#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Button;
class Text;

// One buy row of the box list: the price in gems, pressable only with enough gems.
class UIBuyBox : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIBuyBox>& type);
    Ref<Button> m_ButtonBuy;
    Ref<Text> m_TextBoxPrice;
    std::function<void(int)> m_OnBuyCallback;
    Color m_InactiveColor = Color::White();  // template data
    int m_BoxPrice = 0;

    void Setup(int price, std::function<void(int)> onBuyCallback);
    void UpdateBox();
    // Hands the price to the buyer, only while the player has the gems for it.
    void OnBuyBox();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    static bool IsEnoughGem(int price);

    Color m_ActiveColor = Color::White();  // set by the template only
};

}  // namespace korvanta
