/*
 * Carries a screen through its life: registration with the GUI manager, showing, sliding, closing
 * and removal. ShowPopup starts the appear animation, whose end calls Opened; OnClose asks the
 * manager to hide the popup, and OnClosed finally deactivates it. Slides run as routines that move
 * the rectangle frame by frame, and those that leave the screen end in OnClose2. IsClosing links
 * these steps: it blocks a second OnClose until OnStartOpen or OnClosed clears it.
 */
#include "ui/ui_canvas.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/animator.h"
#include "platform/canvas_group.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/screen.h"
#include "ui/gui_manager.h"
#include "ui/ui_id_names.h"

namespace korvanta {

namespace {

constexpr float kTallScreenRatio = 2.1f;
constexpr float kTallScreenInset = 100.0f;
constexpr float kContentStartY = 1920.0f;

// Eases in and out: 0.25 gives 0.15625 and 0.5 gives 0.5. The clamp lets a slide whose last frame
// overshoots its time land exactly on the end.
float SmoothStep(float x) {
    const float t = std::clamp(x, 0.0f, 1.0f);
    return 3.0f * t * t - 2.0f * t * t * t;
}

bool IsTallScreen() { return Screen::Height() / Screen::Width() > kTallScreenRatio; }

}  // namespace

void UICanvas::OnCreated() { Init(false); }

void UICanvas::OnDestroyed() {
    if (GUIManager* manager = GUIManager::Instance()) manager->RemoveUICanvas(this);
}

void UICanvas::Init(bool isActive) {
    m_RectTransform = gameObject().GetComponent<RectTransform>();
    m_CanvasGroup = gameObject().GetComponent<CanvasGroup>();
    if (GUIManager* manager = GUIManager::Instance()) {
        manager->RegisterUI(this);
        gameObject().SetActive(isActive);
    } else {
        // Until that routine runs the screen keeps its active state, and isActive has no effect on
        // this path.
        StartRoutine(RegisterAtEndOfFrame());
    }
    if (IsTallScreen() && m_RectTransform != nullptr) {
        const Vec2 size = m_RectTransform->m_SizeDelta;
        const Vec2 pivot = m_RectTransform->m_Pivot;
        const Vec2 anchored = m_RectTransform->AnchoredPosition();
        // Turns the present position and width into edges, so SetRect changes only the vertical
        // layout. With pivot 0.5, x 0 and width 200 the edges are -100 and 100, and SetRect
        // computes 200 again.
        const float left = anchored.x - size.x * pivot.x;
        const float right = anchored.x + size.x * (1.0f - pivot.x);
        SetRect(left, kTallScreenInset, -right, 0.0f);
        // Kept because every slide sets the whole rectangle again and would otherwise lose the top
        // inset.
        m_OffsetY = kTallScreenInset;
    }
    m_IsInit = true;
}

Routine UICanvas::RegisterAtEndOfFrame() {
    co_await EndOfFrame();
    // The manager is asked for again, as it may have come up later in the same frame. The screen
    // is hidden either way.
    if (GUIManager* manager = GUIManager::Instance()) {
        manager->RegisterUI(this);
    } else {
        Log::Warn("Screen " + gameObject().name() + " found no screen manager to register with");
    }
    gameObject().SetActive(false);
}

void UICanvas::ShowPanel() { gameObject().SetActive(true); }

void UICanvas::Hide() { gameObject().SetActive(false); }

// Requires m_Animator; the callers test it first. Both triggers are cleared so that one left from
// an earlier show or hide cannot act on the next.
void UICanvas::ResetAppearTriggers() const {
    m_Animator->ResetTrigger("Appear");
    m_Animator->ResetTrigger("Disappear");
}

void UICanvas::HoldTapsWhileOpening() const {
    // A deadline rather than a flag, so taps return by themselves even if no animation ever calls
    // Opened: at time 12.0 they are held until 12.3.
    if (m_CanvasGroup != nullptr) m_CanvasGroup->m_NoTapsUntil = FrameClock::Instance().Time() + kOpeningSeconds;
}

void UICanvas::Opened() {
    if (m_CanvasGroup != nullptr) m_CanvasGroup->m_NoTapsUntil = 0.0;
    OnOpened();
}

void UICanvas::ShowPopup() {
    gameObject().SetActive(true);
    HoldTapsWhileOpening();
    // Without an animator nothing would fade the group back in: the popup shows at once.
    if (m_CanvasGroup != nullptr) m_CanvasGroup->SetAlpha(m_Animator ? 0.0f : 1.0f);
    // Comes before the animator test, so a popup without an animator also gets its hook and has
    // IsClosing cleared.
    OnStartOpen();
    if (!m_Animator) return;
    ResetAppearTriggers();
    m_Animator->SetTrigger("Appear");
    // A popup that is already up has just been made transparent: it plays its appear
    // animation again rather than staying invisible.
    if (m_Animator->IsPlaying("Shown")) m_Animator->Play("Appear");
}

void UICanvas::HidePopup() {
    if (!m_Animator) {
        gameObject().SetActive(false);
        return;
    }
    ResetAppearTriggers();
    m_Animator->SetTrigger("Disappear");
}

void UICanvas::ShowPopupToSwitch() {
    gameObject().SetActive(true);
    HoldTapsWhileOpening();
    if (m_Animator) ResetAppearTriggers();
    // An earlier ShowPopup may have left the group transparent, and no animation runs here to fade
    // it in.
    if (m_CanvasGroup != nullptr) m_CanvasGroup->SetAlpha(1.0f);
    OnStartOpen();
}

void UICanvas::SetPosition(Vec2 position) { transform().SetPosition(position); }

void UICanvas::SetLocalPosition(Vec2 position) { transform().SetLocalPosition(position); }

// For example SetRect(0, 100, 0, 0) with pivot 0.5 gives a size delta of {0, -100} and an anchored
// position of {0, -50}: the top edge moves down by 100 and the bottom stays.
void UICanvas::SetRect(float left, float top, float right, float bottom) {
    if (m_RectTransform == nullptr) return;
    const Vec2 offsetMin{left, bottom};
    const Vec2 offsetMax{-right, -top};
    const Vec2 size = offsetMax - offsetMin;
    const Vec2 pivot = m_RectTransform->m_Pivot;
    m_RectTransform->m_SizeDelta = size;
    m_RectTransform->SetAnchoredPosition({offsetMin.x + size.x * pivot.x, offsetMin.y + size.y * pivot.y});
}

Routine UICanvas::SlideRect(float start, float end, float seconds, std::function<void()> callback) {
    // The back key is held for the whole slide. After the loop there is no further wait, so the
    // callback and the release follow in one go.
    if (GUIManager* manager = GUIManager::Instance()) manager->HoldBackkey(true);
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        elapsed += FrameClock::Instance().DeltaTime();
        const float x = start + SmoothStep(elapsed / seconds) * (end - start);
        // Passing x and -x shifts both edges alike, so the screen moves without changing its
        // width.
        SetRect(x, m_OffsetY, -x, 0.0f);
        co_await EndOfFrame();
    }
    if (callback) callback();
    if (GUIManager* manager = GUIManager::Instance()) manager->HoldBackkey(false);
}

// The callback is taken by value because the routine runs on after the caller has returned. With
// seconds of 0 or less the loop is skipped: nothing moves, but the callback still runs.
Routine UICanvas::SlideLocal(Vec2 startPos, Vec2 endPos, float seconds, std::function<void()> callback) {
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        elapsed += FrameClock::Instance().DeltaTime();
        transform().SetLocalPosition(startPos + (endPos - startPos) * SmoothStep(elapsed / seconds));
        co_await EndOfFrame();
    }
    if (callback) callback();
}

void UICanvas::MoveToTarget(Vec2 startPos, Vec2 endPos, float seconds, std::function<void()> callback) {
    StartRoutine(SlideLocal(startPos, endPos, seconds, std::move(callback)));
}

void UICanvas::MoveRightToCenter() {
    // Puts the screen at the start of the slide right away, independent of when the routine takes
    // its first step.
    SetRect(kSlideDistance, m_OffsetY, -kSlideDistance, 0.0f);
    StartRoutine(SlideRect(kSlideDistance, 0.0f, kSlideSeconds, {}));
}

void UICanvas::MoveLeftToCenter() {
    SetRect(-kSlideDistance, m_OffsetY, kSlideDistance, 0.0f);
    StartRoutine(SlideRect(-kSlideDistance, 0.0f, kSlideSeconds, {}));
}

void UICanvas::MoveCenterToLeft() {
    SetRect(0.0f, m_OffsetY, 0.0f, 0.0f);
    // Leaves through OnClose2 rather than OnClose, so m_CloseCallback is not called.
    StartRoutine(SlideRect(0.0f, -kSlideDistance, kSlideSeconds, [this] { OnClose2(); }));
}

void UICanvas::MoveCenterToRight() {
    SetRect(0.0f, m_OffsetY, 0.0f, 0.0f);
    StartRoutine(SlideRect(0.0f, kSlideDistance, kSlideSeconds, [this] { OnClose2(); }));
}

void UICanvas::MoveContentTopToMid() {
    if (!m_Content) return;
    RectTransform* content = m_Content.Get();
    content->transform().SetLocalPosition({0.0f, kContentStartY});
    // The content's own slide, owned by this screen.
    StartRoutine([](Transform& moved, float seconds) -> Routine {
        // The routine gets its data as parameters, not captures: the lambda object is gone once
        // this statement ends, while parameters live on in the routine. Halfway, at 0.15 s, y is
        // 1920 * (1 - 0.5) = 960.
        float elapsed = 0.0f;
        while (elapsed < seconds) {
            elapsed += FrameClock::Instance().DeltaTime();
            moved.SetLocalPosition({0.0f, kContentStartY * (1.0f - SmoothStep(elapsed / seconds))});
            co_await EndOfFrame();
        }
    }(content->transform(), kContentSlideSeconds));
}

// An override has to call this too, or a popup reopened after OnClose2 could keep IsClosing set
// and ignore OnClose.
void UICanvas::OnStartOpen() { IsClosing = false; }

void UICanvas::OnBack() { OnClose(); }

void UICanvas::OnClose() {
    if (IsClosing) return;
    if (GUIManager* manager = GUIManager::Instance()) manager->HideUIPopup(this, IsAutoRemove, IsOpenPrevious);
    // Set before the callback, so a callback that calls OnClose again returns at once.
    IsClosing = true;
    if (m_CloseCallback) m_CloseCallback();
}

// Unlike OnClose it neither tests IsClosing nor calls the close callback; it takes the screen off
// the manager's opened list itself.
void UICanvas::OnClose2() {
    HidePopup();
    if (GUIManager* manager = GUIManager::Instance()) manager->RemoveOpenedCanvas(this);
    IsClosing = true;
}

void UICanvas::OnClosed() {
    gameObject().SetActive(false);
    IsClosing = false;
}

void UICanvas::Describe(ComponentTypeBuilder<UICanvas>& type) {
    // The name "OnOpened" is bound to Opened, not to the hook of that name, so the end of the
    // animation frees the taps before the hook runs.
    type.Enum("m_ID", &UICanvas::m_ID, UIIDNames())
        .Field("IsAvoidBackKey", &UICanvas::IsAvoidBackKey)
        .Field("IsOpenPrevious", &UICanvas::IsOpenPrevious)
        .Field("IsAutoRemove", &UICanvas::IsAutoRemove)
        .Field("m_Animator", &UICanvas::m_Animator)
        .Field("m_Content", &UICanvas::m_Content)
        .Method("OnOpened", &UICanvas::Opened)
        .Method("OnBack", &UICanvas::OnBack)
        .Method("OnClose", &UICanvas::OnClose)
        .Method("OnClose2", &UICanvas::OnClose2)
        .Method("OnClosing", &UICanvas::OnClosing)
        .Method("OnClosed", &UICanvas::OnClosed);
}

}  // namespace korvanta
