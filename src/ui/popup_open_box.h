#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/box_type.h"
#include "config/item_package.h"
#include "profile/gun_data.h"
#include "platform/ref.h"
#include "ui/mini_pool.h"
#include "foundation/screen_request.h"
#include "ui/ui_canvas.h"
#include "ui/ui_reward_card.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Animator;
class Button;
class GameObject;
class Image;
class ObjectTemplate;
class Text;

// Opens one box: its rewards are drawn and granted at once by Setup, before the popup shows;
// the taps only reveal them card by card. N rewards take N taps (each moving the previous
// card into the row), one more to put the last card in the row and one to close.
//
// Each box type shows its own opened picture (entry 1 of its picture list). A box whose table
// runs dry holds the rewards it could draw (see BoxRewardDraw).
class PopupOpenBox : public UICanvas {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupOpenBox>& type);
    static constexpr float kShowCardSeconds = 1.0f;
    static constexpr float kHideCardSeconds = 0.5f;

    Ref<GameObject> m_RewardCardParent;
    Ref<Button> m_ButtonOpenBox;
    Ref<Text> m_TextTotalReward;
    Ref<Image> m_ImageBox;
    int m_TotalReward = 0;
    int m_TotalOpenedReward = 0;
    BoxType m_SelectedBoxType = BoxType::COMMON;
    Ref<UIRewardCard> m_UIMainReward;
    MiniPool<UIRewardCard> m_UIMiniRewards;
    std::vector<ItemPackage> m_Rewards;
    // For each reward that is a card, its gun as it stood right after that card was granted.
    std::vector<std::optional<GunData>> m_RewardSteps;
    bool IsBossBox = false;

    // Takes one owned box of that type (unless isBonusBox: a box given by a boss or a map)
    // and grants its rewards. False, and nothing changes, without a box to open.
    // Asked for by the game flow: values are the box type, then whether it is a bonus box
    // and a boss box (0 or 1).
    void OnScreenRequest(const ScreenRequest& request) override;
    bool Setup(BoxType boxType, bool isBonusBox, bool isBossBox);
    // Opens a box of that type over the current popup (a box of the player's own, or a gift
    // when isBonusBox; a boss's box adds the wave's rewards). False, and nothing changes,
    // while a box is being opened already or when the box cannot be set up.
    static bool ShowBox(BoxType boxType, bool isBonusBox, bool isBossBox);
    // The open button: reveals the next reward, and closes the popup after the last.
    void OnOpenBox();
    // Whether a box is being shown: set up and not yet closed.
    bool IsOpening() const { return m_IsSetUp; }

    void OnCreated() override;
    // Closes and tells that the box is done (once for each box). A box the game opened
    // paused lets the game go on once it has closed (GamePopupQueue).
    void OnClose() override;
    // However the popup went (closed, or hidden under a popup shown with close-previous), the
    // opening is over: the box list opens the next box, and the empty popup does not come
    // back when the popup over it closes.
    void OnDisabled() override;

private:
    const std::vector<std::string>& SpritesOf(BoxType boxType) const;
    void SetBoxPicture(std::size_t index) const;
    void DrawRewards(BoxType boxType);
    void AddGuaranteedRewards(BoxType boxType);
    // Grants one reward and keeps it with its card's step.
    void AddReward(const ItemPackage& ip);
    void SetOpenButton(bool interactable) const;
    Routine FinishReveal(float seconds);
    // Ends the opening once: "OpenBoxDone" is raised.
    void EndOpening();

    // Set by the template only.
    const ObjectTemplate* m_RewardCardTemplate = nullptr;
    Ref<Animator> m_ShowCardAnimator;
    std::vector<std::string> m_CommonBoxSprites;  // [0] closed, [1] open
    std::vector<std::string> m_RareBoxSprites;
    std::vector<std::string> m_EpicBoxSprites;

    bool m_IsSetUp = false;
    bool m_IsRevealing = false;
};

}  // namespace korvanta
