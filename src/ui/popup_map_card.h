#pragma once

#include <vector>

#include "platform/ref.h"
#include "ui/ui_canvas.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Animator;
class Button;
class GameObject;
class UILevelCard;

// Every twentieth wave: the map cards slide on to the next map, a free rare box is handed
// out, and the go button moves the board to the next map and starts its first wave.
class PopupMapCard : public UICanvas {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupMapCard>& type);
    static constexpr float kOpenBoxDelay = 2.0f;
    static constexpr float kLoadingSeconds = 1.0f;

    Ref<GameObject> m_PanelLoading;
    Ref<Button> m_ButtonOpenBox;
    Ref<Button> m_ButtonGo;
    std::vector<Ref<UILevelCard>> m_UILevelList;
    int m_CommandCode = 0;

    // commandCode 1: the move to the next map (cards, box, go); 0: the cards only.
    // worlds: the map numbers of the cards, a 0 first hides the first card.
    void Setup(int commandCode, const std::vector<int>& worlds);
    void OnOpenBox();
    void OnGo();
    // A box has been opened: when it was the card's free box, the go button takes its place.
    void OnOpenBoxDone();

    void OnScreenRequest(const ScreenRequest& request) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    Routine ShowOpenBoxLater();
    Routine GoToNextMap();
    static void SetShown(const Ref<Button>& button, bool shown);
    void ShowGo();

    // Set by the template only.
    Ref<Animator> m_LevelCardAnimator;
    Ref<GameObject> m_PanelCard;

    bool m_IsGoing = false;
    // The card's box is open; its end brings the go button.
    bool m_IsWaitingForBox = false;
};

}  // namespace korvanta
