#pragma once

#include "foundation/box_type.h"
#include "platform/ref.h"
#include "foundation/screen_request.h"
#include "ui/ui_canvas.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class UIBox;
class UIBuyBox;

// The box list: the owned count and open button of each box type, and a buy row per type.
class PopupBox : public UICanvas {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupBox>& type);
    Ref<UIBox> m_UICommonBox;
    Ref<UIBox> m_UIRareBox;
    Ref<UIBox> m_UIEpicBox;
    Ref<UIBuyBox> m_UIBuyCommonBox;
    Ref<UIBuyBox> m_UIBuyRareBox;
    Ref<UIBuyBox> m_UIBuyEpicBox;

    void InitBuyBox();
    void UpdateOwnedBox();
    void Setup();
    void OnBuyCommonBox(int price) { BuyBox(BoxType::COMMON, price); }
    void OnBuyRareBox(int price) { BuyBox(BoxType::RARE, price); }
    void OnBuyEpicBox(int price) { BuyBox(BoxType::EPIC, price); }

    void OnCreated() override;
    // While the list is up, the HUD's box button is raised.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // The box is added only when the gems were taken.
    void BuyBox(BoxType boxType, int price);
    // Set up from the game flow's request (the box list).
    void OnScreenRequest(const ScreenRequest& request) override;
};

}  // namespace korvanta
