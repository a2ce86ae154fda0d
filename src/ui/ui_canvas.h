#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"
#include "ui/ui_id.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Animator;
class CanvasGroup;
class RectTransform;
struct ScreenRequest;

// The base of every screen: the in-game panel and every popup. A screen registers itself
// with GUIManager under m_ID when it is created (Init), starts hidden, plays its "Appear" and
// "Disappear" animations, slides in and out, and offers the hooks the screens override.
//
// Every screen's type has the template fields and methods UICanvas describes, so that close
// buttons can call "OnClose" and the popup animations "OnOpened" and "OnClosed".
class UICanvas : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UICanvas>& type);
    static constexpr float kSlideDistance = 1440.0f;
    static constexpr float kSlideSeconds = 0.45f;
    static constexpr float kContentSlideSeconds = 0.3f;
    // A popup's buttons take no tap while it opens, for at most this long: a tap meant for
    // the screen below, landing as the popup appears, does nothing.
    static constexpr float kOpeningSeconds = 0.3f;

    // ---- template data ----
    UIID m_ID = UIID::PANEL_INGAME;
    bool IsAvoidBackKey = false;
    bool IsAutoRemove = false;
    Ref<Animator> m_Animator;

    UIID ID() const { return m_ID; }
    const std::function<void()>& CloseCallback() const { return m_CloseCallback; }
    void SetCloseCallback(std::function<void()> callback) { m_CloseCallback = std::move(callback); }
    RectTransform* rectTransform() const { return m_RectTransform; }
    void SetRectTransform(RectTransform* rect) { m_RectTransform = rect; }
    bool IsInit() const { return m_IsInit; }
    void SetIsInit(bool isInit) { m_IsInit = isInit; }
    float OffsetY() const { return m_OffsetY; }

    // Registers the screen with the manager and shows or hides it (all screens pass false).
    // Without a manager yet, the screen registers itself at the end of the frame, hidden.
    void Init(bool isActive);

    void ShowPanel();
    void Hide();
    // Shows the popup from transparent and starts its "Appear" animation.
    void ShowPopup();
    // Starts the "Disappear" animation (the screen stays up until OnClosed); without an
    // animator the screen goes at once.
    void HidePopup();
    // Shows the popup fully opaque, with no animation, for a slide.
    void ShowPopupToSwitch();
    void SetPosition(Vec2 position);
    void SetLocalPosition(Vec2 position);

    // Slides the local position from startPos to endPos, eased at both ends, then calls
    // callback (if any).
    void MoveToTarget(Vec2 startPos, Vec2 endPos, float seconds, std::function<void()> callback);
    void MoveRightToCenter();
    void MoveLeftToCenter();
    void MoveCenterToLeft();
    void MoveCenterToRight();
    // Brings m_Content down from above the screen to the middle.
    void MoveContentTopToMid();

    // The set-up a popup asked for by the game flow gets before it is shown: a popup reads
    // the request's values and calls its own Setup. Nothing in the base.
    virtual void OnScreenRequest(const ScreenRequest& /*request*/) {}

    // The end of the appear animation: the buttons take taps again, then OnOpened.
    void Opened();
    // Shown over with close-previous: the popup goes under the new one. Nothing in the base.
    virtual void OnCovered() {}

    // ---- hooks, in this order ----
    virtual void OnStartOpen();
    virtual void OnOpened() {}
    virtual void OnBack();
    virtual void OnClose();
    virtual void OnClose2();
    virtual void OnClosing() {}
    virtual void OnClosed();

    // Every screen calls Init(false) when it is created; a screen that sets its own m_ID
    // does so first and then calls this.
    void OnCreated() override;
    void OnDestroyed() override;

protected:
    bool IsClosing = false;
    float m_OffsetY = 0.0f;

private:
    bool IsOpenPrevious = true;
    Ref<RectTransform> m_Content;

    Routine RegisterAtEndOfFrame();
    Routine SlideRect(float start, float end, float seconds, std::function<void()> callback);
    Routine SlideLocal(Vec2 startPos, Vec2 endPos, float seconds, std::function<void()> callback);
    // Puts the rectangle at these insets from its anchors (right and top count inwards).
    void SetRect(float left, float top, float right, float bottom);
    void ResetAppearTriggers() const;
    void HoldTapsWhileOpening() const;

    std::function<void()> m_CloseCallback;
    RectTransform* m_RectTransform = nullptr;
    CanvasGroup* m_CanvasGroup = nullptr;
    bool m_IsInit = false;
};

}  // namespace korvanta
