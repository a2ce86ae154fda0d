#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/item_package.h"
#include "profile/gun_data.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class GameObject;
class Image;
class Text;
class UIProgressBar;

// One reward of a box: its picture on an item or card background, "+" and its amount, and
// for cards the progress towards the next rank and the marker of a newly found gun.
class UIRewardCard : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIRewardCard>& type);
    Ref<Text> m_TextAmount;
    Ref<Image> m_ImageBG;
    Ref<Image> m_ImageReward;
    Ref<GameObject> m_New;  // may be absent

    // Draws a reward that has been granted already. A card shows its gun as it stood right
    // after that card (step): a box with several cards of one gun counts them up card by card.
    void Setup(const ItemPackage& ip, const std::optional<GunData>& step);

private:
    void SetBackground(std::size_t index) const;
    void ShowProgress(bool shown) const;
    void SetupBigGunCard(const GunData& bigGun) const;
    void SetupGunCard(int gunID, const std::optional<GunData>& gun) const;

    // Set by the template only.
    Ref<UIProgressBar> m_UIProgressCard;  // may be absent
    std::vector<std::string> m_BgSprites;  // [0] items, [1] cards
};

}  // namespace korvanta
