/*
 * Drives the GUI manager frame by frame on screens made by the fixture, and checks which are open,
 * in what order, and what the player would see. The usual path is to make a popup, show it through
 * the manager, let Settle run its animation out, and then read CurrentOpenedPopup, whose last
 * entry is the top popup. A check made without Settle in between demands that the list or the
 * callback changes inside the call itself. Some tests build a manager of their own, because the
 * state under test is set up when a manager is created or on its first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/game_manager.h"
#include "foundation/event_manager.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/input.h"
#include "platform/launch_options.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/rect_transform.h"
#include "platform/screen.h"
#include "ui_fixture.h"

namespace korvanta {
namespace {

using GUIManagerTest = testing::UIFixture;

// A popup opened by a caller that paused the game: like the map card, it clears the pause
// once it has closed.
class PausingPopup : public UICanvas {
public:
    // The base class finishes its own closing before the pause is lifted. The null check lets the
    // popup close in a scene that has no game manager.
    void OnClosed() override {
        UICanvas::OnClosed();
        if (GameManager* game = GameManager::Instance()) game->ResumeGame();
    }
};

TEST_F(GUIManagerTest, PopupsStackAndClosingTheTopShowsTheOneBelow) {
    struct Case {
        bool closePrevious;
        bool belowStaysVisible;
    };
    // The first round covers A and hides it, the second leaves it visible under B. In both rounds
    // A must stay in the list, since that entry is what lets it appear again when B closes.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.closePrevious ? "close previous" : "keep previous");
        UICanvas* a = MakePopup("A", UIID::POPUP_BOX);
        UICanvas* b = MakePopup("B", UIID::POPUP_OPEN_BOX);
        m_Manager->ShowUIPopup(a, true);
        Settle();
        ASSERT_TRUE(Visible(*a));

        m_Manager->ShowUIPopup(b, c.closePrevious);
        Settle();
        EXPECT_EQ(m_Manager->CurrentOpenedPopup(), (std::vector<UICanvas*>{a, b}));
        EXPECT_EQ(m_Manager->GetCurrentPopup(), b);
        EXPECT_TRUE(Visible(*b));
        EXPECT_EQ(Visible(*a), c.belowStaysVisible);
        EXPECT_EQ(a->gameObject().IsActiveSelf(), c.belowStaysVisible) << "the disappear animation ends hidden";
        EXPECT_EQ(Canvas::DrawOrder(m_Canvas->transform()).back(), &b->transform()) << "the top draws last";

        // Closing goes through the popup itself, not the manager, yet the manager's list has to
        // drop B and bring A back. In the second round A was never hidden and must simply stay
        // visible.
        b->OnClose();
        Settle();
        EXPECT_EQ(m_Manager->CurrentOpenedPopup(), (std::vector<UICanvas*>{a}));
        EXPECT_FALSE(b->gameObject().IsActiveSelf());
        EXPECT_TRUE(Visible(*a)) << "the popup below appears again";

        a->OnClose();
        Settle();
        EXPECT_TRUE(m_Manager->CurrentOpenedPopup().empty());
        EXPECT_FALSE(a->gameObject().IsActiveSelf());
        // Both rounds use the same two ids, so the screens of this round are destroyed, and a
        // frame is run, before the next round makes its own.
        GameObject::Destroy(&a->gameObject());
        GameObject::Destroy(&b->gameObject());
        Frames(1);
    }
}

TEST_F(GUIManagerTest, ShowingAnOpenPopupAgainKeepsItsPlaceAndAutoRemoveLeavesTheList) {
    UICanvas* a = MakePopup("A", UIID::POPUP_BOX);
    UICanvas* b = MakePopup("B", UIID::POPUP_OPEN_BOX);
    m_Manager->ShowUIPopup(a, false);
    m_Manager->ShowUIPopup(b, false);
    // A is already open below B. Showing it again must neither add a second entry nor lift it to
    // the top, so the list stays A, B.
    m_Manager->ShowUIPopup(a, false);
    EXPECT_EQ(m_Manager->CurrentOpenedPopup(), (std::vector<UICanvas*>{a, b}));

    // Only B carries the flag. When C covers the stack with closePrevious set, B is dropped from
    // the list while A keeps its entry, so A, B becomes A, C rather than A, B, C.
    b->IsAutoRemove = true;
    UICanvas* c = MakePopup("C", UIID::POPUP_BONUS);
    m_Manager->ShowUIPopup(c, true);
    EXPECT_EQ(m_Manager->CurrentOpenedPopup(), (std::vector<UICanvas*>{a, c})) << "an auto-remove popup leaves when covered";
}

TEST_F(GUIManagerTest, OnCloseTwiceWhileClosingHidesOnceAndCallsBackOnce) {
    UICanvas* a = MakePopup("A", UIID::POPUP_BOX);
    int calls = 0;
    a->SetCloseCallback([&calls] { ++calls; });
    m_Manager->ShowUIPopup(a, true);
    Settle();
    // The second call arrives while the first is still closing the popup. The count is read before
    // any frame runs, so the callback has to fire inside OnClose and not at the end of the
    // animation.
    a->OnClose();
    a->OnClose();
    EXPECT_EQ(calls, 1);
    Settle();
    EXPECT_FALSE(a->gameObject().IsActiveSelf());
    // Showing the popup again must clear its closing state, or this OnClose would be ignored like
    // the second one above. The callback was set once and still counts, which shows that a close
    // does not use it up.
    m_Manager->ShowUIPopup(a, true);
    a->OnClose();
    EXPECT_EQ(calls, 2) << "shown again, it closes again";
}

TEST_F(GUIManagerTest, BackKeyClosesTheTopPopupUnlessItAvoidsTheKey) {
    UICanvas* a = MakePopup("A", UIID::POPUP_BOX);
    UICanvas* b = MakePopup("B", UIID::POPUP_OPEN_BOX);
    Input::Instance().PressBack();
    Frames(1);  // nothing open: nothing happens
    m_Manager->ShowUIPopup(a, true);
    m_Manager->ShowUIPopup(b, false);
    Settle();

    // The flag stops the key at the top popup. It must not fall through to A underneath either: A
    // is still in the list at the end of the test.
    b->IsAvoidBackKey = true;
    Input::Instance().PressBack();
    Settle();
    EXPECT_EQ(m_Manager->GetCurrentPopup(), b);
    EXPECT_TRUE(Visible(*b));

    b->IsAvoidBackKey = false;
    // The hold belongs to the manager and works whatever the popup's own flag says, which is why
    // the flag is cleared first. Otherwise B would stay open for the wrong reason.
    m_Manager->HoldBackkey(true);
    Input::Instance().PressBack();
    Settle();
    EXPECT_EQ(m_Manager->GetCurrentPopup(), b) << "held during a slide";

    m_Manager->HoldBackkey(false);
    // With the flag and the hold both cleared, one press closes one popup: B goes, and A becomes
    // the top and stays visible.
    Input::Instance().PressBack();
    Settle();
    EXPECT_EQ(m_Manager->CurrentOpenedPopup(), (std::vector<UICanvas*>{a}));
    EXPECT_FALSE(b->gameObject().IsActiveSelf());
    EXPECT_TRUE(Visible(*a));
}

TEST_F(GUIManagerTest, APopupThatPausedTheGameResumesItWhenItCloses) {
    ComponentRegistry::Instance().Register<PausingPopup>("TestPausingPopup");
    GameManager* game = GameObject::Create("GameManager")->AddComponent<GameManager>();
    PausingPopup* map = MakePopup<PausingPopup>("Map", UIID::POPUP_MAP_CARD);
    UICanvas* box = MakePopup("Box", UIID::POPUP_OPEN_BOX);

    // The test pauses the game itself, as the caller of such a popup would. Box is an ordinary
    // popup placed on top, so closing it shows that reaching the map popup again leaves the pause
    // alone.
    game->PauseGame();
    m_Manager->ShowUIPopup(map, true);
    m_Manager->ShowUIPopup(box, false);
    Settle();
    box->OnClose();
    Settle();
    EXPECT_TRUE(game->IsPauseGame()) << "the manager itself never resumes";

    // The back key starts the closing of the map popup. Two frames later its animation is still
    // running, so OnClosed has not been reached and the pause holds; it ends only once Settle has
    // let the animation finish.
    Input::Instance().PressBack();
    Frames(2);
    EXPECT_TRUE(game->IsPauseGame()) << "still closing";
    Settle();
    EXPECT_FALSE(game->IsPauseGame());
    EXPECT_TRUE(m_Manager->CurrentOpenedPopup().empty());
}

TEST_F(GUIManagerTest, ScreensAreMadeFromTheirTemplatesOnFirstUse) {
    // No screen with this id has been made, so the lookup itself builds one from its template,
    // puts it under the main canvas and leaves it hidden until it is shown.
    UICanvas* noAds = m_Manager->GetUICanvasByID(UIID::POPUP_NO_ADS);
    ASSERT_NE(noAds, nullptr);
    EXPECT_EQ(noAds->ID(), UIID::POPUP_NO_ADS);
    EXPECT_EQ(noAds->transform().Parent(), &m_Canvas->transform());
    EXPECT_FALSE(noAds->gameObject().IsActiveSelf()) << "new screens start hidden";
    // The plain number 21 is the same id as POPUP_NO_ADS. The lookup must hand back the screen
    // made above, not build another.
    EXPECT_EQ(m_Manager->GetUICanvasByID(21), noAds) << "made once, then reused";

    m_Manager->ShowUIPopup(noAds, false);
    Settle();
    EXPECT_TRUE(Visible(*noAds));
    noAds->gameObject().FindDeep("Frame/ButtonOk")->GetComponent<Button>()->Click();
    Settle();
    EXPECT_FALSE(noAds->gameObject().IsActiveSelf()) << "its button closes it";

    // These ids, including the negative one, must give null instead of failing, so a caller has to
    // check the result of a lookup.
    for (const int id : {2, 7, 17, 24, -1}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(m_Manager->GetUICanvasByID(id), nullptr) << "no template name";
    }
}

TEST_F(GUIManagerTest, SavesThatStartFailingOpenTheNoticeInAWindowOnly) {
    GameObject::Create("Events")->AddComponent<EventManager>();
    // The checks below ask this manager, which is made after the event bus, and not the fixture's
    // m_Manager.
    GUIManager* manager = GameObject::Create("GUIManager")->AddComponent<GUIManager>();  // hears the events
    EventManager::TriggerEvent("SaveFailed");
    Settle();
    ASSERT_NE(manager->GetCurrentPopup(), nullptr);
    EXPECT_EQ(manager->GetCurrentPopup()->ID(), UIID::POPUP_SAVE_ERROR);
    EXPECT_TRUE(Visible(*manager->GetCurrentPopup()));
    // The notice is cleared away first, so that a null current popup after the second event can
    // only mean that nothing was opened.
    manager->HideAllUIPopup();
    Settle();

    // The launch options are shared by the whole process. They are reset at the end of the test,
    // or later tests in the same run would count as headless too.
    LaunchOptions headless;
    headless.headless = true;
    LaunchOptions::SetCurrent(headless);
    EventManager::TriggerEvent("SaveFailed");
    Settle();
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr) << "a headless run says it in its exit code";
    LaunchOptions::ResetForTests();
}

TEST_F(GUIManagerTest, AMissingTemplateIsLoggedAndSkipped) {
    // The resource root now points at a folder without the templates, so making the map card on
    // first use has to fail.
    Resources::Instance().SetRoot(::testing::TempDir() + "/no-assets-here");
    EXPECT_EQ(m_Manager->GetUICanvasByID(UIID::POPUP_MAP_CARD), nullptr);
    const std::vector<std::string> lines = Log::RecentLines();
    // Calling back() on an empty vector is undefined, so this check has to stop the test before
    // the last line is read.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("UI/PopupMapCard"), std::string::npos) << lines.back();
    // Showing and hiding by id meet the same missing screen. Both must pass over it without
    // leaving an entry, least of all a null one, in the list.
    m_Manager->ShowUIPopup(UIID::POPUP_MAP_CARD, true);
    m_Manager->HideUIPopup(UIID::POPUP_MAP_CARD, true);
    EXPECT_TRUE(m_Manager->CurrentOpenedPopup().empty());
}

TEST_F(GUIManagerTest, ThePanelIsFoundUnderTheMainCanvasAndShownOnTheFirstFrame) {
    GameObject* object = GameObject::Create("PanelIngame", &m_Canvas->transform());
    object->SetActive(false);
    object->AddComponent<RectTransform>();
    auto* panel = object->AddComponent<UICanvas>();
    EXPECT_EQ(m_Manager->GetUICanvasByID(UIID::PANEL_INGAME), panel);
    // The panel is hidden once more after the lookup, so that finding it active after the next
    // frame is the work of the manager's first frame and not something left from its creation.
    object->SetActive(false);
    Frames(1);
    EXPECT_TRUE(object->IsActiveSelf());
    EXPECT_EQ(m_Manager->CurrentOpenPanel(), (std::vector<UICanvas*>{panel}));
    // Unlike a popup that animates out, the panel is inactive and off the list as soon as this
    // call returns; no frame is run before the checks.
    m_Manager->HideUIPanel(UIID::PANEL_INGAME);
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_TRUE(m_Manager->CurrentOpenPanel().empty());
}

TEST_F(GUIManagerTest, TallScreensMoveScreensDownAndInsetTheirTops) {
    struct Case {
        Vec2 screen;
        float offsetTop;
        float inset;
    };
    // At 1000 wide, a height of 2200 counts as tall and 2100 does not yet. The inset is twice the
    // offset: with a central pivot, a height cut of 100 takes 50 off each end, and moving down by
    // 50 then puts the top 100 lower and the bottom back where it was.
    for (const Case c : {Case{{1000, 2200}, -50, 100}, Case{{1000, 2100}, 0, 0}}) {
        SCOPED_TRACE(c.screen.y);
        Screen::SetSize(c.screen);
        // The size is set before the manager is made, because m_OffsetTop is already read right
        // after its creation. Each round therefore needs a new manager.
        GUIManager* manager = GameObject::Create("GUIManager")->AddComponent<GUIManager>();
        EXPECT_EQ(manager->m_OffsetTop, c.offsetTop);
        UICanvas* popup = MakePopup("Tall", UIID::POPUP_BONUS);
        EXPECT_EQ(popup->OffsetY(), c.inset);
        const RectTransform* rect = popup->rectTransform();
        EXPECT_EQ(rect->m_SizeDelta, (Vec2{0, -c.inset})) << "the top comes down by the inset";
        manager->ShowUIPopup(popup, true);
        EXPECT_EQ(popup->transform().LocalPosition(), (Vec2{0, c.offsetTop}));
    }
}

TEST_F(GUIManagerTest, PressFeedbackRunsTheActionAfterTheSqueeze) {
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        GameObject* object = GameObject::Create("Button", &m_Canvas->transform());
        // A mirrored button has a negative x scale. The squeeze must scale from that value and
        // return to it, or the button would flip over after a tap.
        const float tx = flipped ? -1.0f : 1.0f;
        object->transform().SetLocalScale({tx, 1});
        auto* button = object->AddComponent<Button>();
        int runs = 0;
        m_Manager->AddClickEvent(button, [&runs] { ++runs; }, flipped);
        button->Click();
        EXPECT_EQ(runs, 0) << "not at the tap";
        // Frames of 0.02 s place the checks around the action: at 0.04 s the button is squeezed
        // and nothing has run, at 0.08 s the action has run once, and at 0.18 s the scale is
        // exactly what it was.
        Frames(2, 0.02f);
        EXPECT_EQ(runs, 0);
        EXPECT_LT(object->transform().LocalScale().y, 1.0f);
        Frames(2, 0.02f);
        EXPECT_EQ(runs, 1);
        Frames(5, 0.02f);
        EXPECT_EQ(object->transform().LocalScale(), (Vec2{tx, 1}));
    }
}

TEST_F(GUIManagerTest, SwitchingSlidesOnePopupInAndTheOtherOutOfTheList) {
    UICanvas* out = MakePopup("Out", UIID::POPUP_GUN_CARD, false);
    UICanvas* in = MakePopup("In", UIID::POPUP_UP_GUN, false);
    m_Manager->ShowUIPopup(out, true);
    // The incoming popup starts at kSlideDistance and moves to 0 while the outgoing one leaves to
    // the left. The back key is held from the call until the slide ends, so it cannot close a
    // popup halfway.
    m_Manager->SwitchPopup(in, out, true);
    EXPECT_TRUE(m_Manager->IsHoldBackkey);
    EXPECT_EQ(in->rectTransform()->AnchoredPosition().x, UICanvas::kSlideDistance) << "starts off to the right";
    // After 10 frames, 0.2 s, both popups must be under way. After 20 more, 0.6 s in all, the
    // slide is over, the hold is released and the outgoing popup is inactive.
    Frames(10, 0.02f);
    const float inX = in->rectTransform()->AnchoredPosition().x;
    const float outX = out->rectTransform()->AnchoredPosition().x;
    EXPECT_GT(inX, 0.0f);
    EXPECT_LT(inX, UICanvas::kSlideDistance);
    EXPECT_LT(outX, 0.0f);
    Frames(20, 0.02f);
    EXPECT_FALSE(m_Manager->IsHoldBackkey);
    EXPECT_EQ(in->rectTransform()->AnchoredPosition().x, 0.0f);
    EXPECT_FALSE(out->gameObject().IsActiveSelf());
    EXPECT_TRUE(m_Manager->CurrentOpenedPopup().empty()) << "the incoming popup is not added";
}

TEST_F(GUIManagerTest, ScreensMadeBeforeTheManagerRegisterAtTheEndOfTheFrame) {
    // The fixture's manager is destroyed first, and a frame run, so that Instance is null when the
    // popup is made. With no manager to register with, the popup stays active instead of being
    // hidden.
    GameObject::Destroy(&m_Manager->gameObject());
    Frames(1);
    ASSERT_EQ(GUIManager::Instance(), nullptr);
    UICanvas* early = MakePopup("Early", UIID::POPUP_RATE);
    EXPECT_TRUE(early->gameObject().IsActiveSelf());
    GUIManager* manager = GameObject::Create("GUIManager")->AddComponent<GUIManager>();
    EXPECT_EQ(manager->GetUICanvasByID(UIID::POPUP_RATE), nullptr) << "not yet registered";
    // The new manager takes in waiting screens during its first frame. From then on the lookup
    // finds the popup, and it is hidden like any other new screen.
    Frames(1);
    EXPECT_EQ(manager->GetUICanvasByID(UIID::POPUP_RATE), early);
    EXPECT_FALSE(early->gameObject().IsActiveSelf());
}

TEST_F(GUIManagerTest, DestroyedScreensLeaveTheRegistryAndTheList) {
    UICanvas* a = MakePopup("A", UIID::POPUP_UPGRADE_CARD);
    UICanvas* b = MakePopup("B", UIID::POPUP_OPEN_BOX);
    m_Manager->ShowUIPopup(a, false);
    m_Manager->ShowUIPopup(b, false);
    // A is destroyed while open and without being closed. Both the registry and the list must let
    // go of it, or they would keep a pointer to a dead screen.
    GameObject::Destroy(&a->gameObject());
    Frames(1);
    EXPECT_EQ(m_Manager->GetUICanvasByID(UIID::POPUP_UPGRADE_CARD), nullptr);
    EXPECT_EQ(m_Manager->CurrentOpenedPopup(), (std::vector<UICanvas*>{b}));

    // Both popups use one id, and the later one takes over the entry. When the first is destroyed,
    // it may clear the entry only if that still points to itself; otherwise Second would be lost.
    UICanvas* first = MakePopup("First", UIID::POPUP_BONUS);
    UICanvas* second = MakePopup("Second", UIID::POPUP_BONUS);
    GameObject::Destroy(&first->gameObject());
    Frames(1);
    EXPECT_EQ(m_Manager->GetUICanvasByID(UIID::POPUP_BONUS), second) << "a replaced screen takes nothing with it";
}

TEST_F(GUIManagerTest, HidingAllOrSwappingPopupsLeavesTheListAsAsked) {
    UICanvas* a = MakePopup("A", UIID::POPUP_BOX);
    UICanvas* b = MakePopup("B", UIID::POPUP_OPEN_BOX);
    UICanvas* c = MakePopup("C", UIID::POPUP_BONUS);
    m_Manager->ShowUIPopup(a, false);
    m_Manager->ShowUIPopup(b, false);
    // A is already in the list below B. Hiding B and opening A must leave one entry for A, not a
    // second one on top of the first.
    m_Manager->HideUIPopupAndOpenOther(b, a);
    EXPECT_EQ(m_Manager->CurrentOpenedPopup(), (std::vector<UICanvas*>{a})) << "the other ends on top, alone";

    m_Manager->ShowUIPopup(c, false);
    // A lies below C here, so an immediate hide has to work on a popup that is not the top, and
    // must leave C in place.
    m_Manager->HideUIPopupImmediate(a);
    EXPECT_FALSE(a->gameObject().IsActiveSelf());
    EXPECT_EQ(m_Manager->CurrentOpenedPopup(), (std::vector<UICanvas*>{c}));

    m_Manager->ShowUIPopup(b, false);
    // The list holds C, B at this point. No frame runs afterwards, so both must already be
    // inactive and moved to the parking place, kParkOffset away from the canvas.
    m_Manager->HideAllUIPopup();
    EXPECT_TRUE(m_Manager->CurrentOpenedPopup().empty());
    for (UICanvas* popup : {b, c}) {
        EXPECT_FALSE(popup->gameObject().IsActiveSelf());
        EXPECT_EQ(popup->transform().Position(), m_Canvas->transform().Position() + GUIManager::kParkOffset);
    }
}

}  // namespace
}  // namespace korvanta
