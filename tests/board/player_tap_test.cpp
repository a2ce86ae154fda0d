/*
 * Feeds presses to the player's hand through the input system, runs frames and reads how many
 * shots the counting big gun received. The hand waits until StartGame(), so the shooting cases
 * call that first. Whether a press fires then depends on the mode of the HUD panel, on interface
 * elements under the finger and on the lock. The last cases raise events or press the big gun
 * itself to check its button, level, picture and upgrade screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/screen_requests.h"
#include "foundation/event_manager.h"
#include "platform/box_collider_2d.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "player_fixture.h"

namespace korvanta {
namespace {

// World position clear of the interface strip at the bottom of the screen and of the big gun's
// collider, so a press here can only be a shot.
constexpr Vec2 kOpenGround{1.5f, 3.5f};

// The early press is dropped and not kept for later: after the start the second tap brings the
// count to 1, not 2.
TEST_F(PlayerTest, PressesDoNothingBeforeTheGameStarts) {
    Tap(ScreenOf(kOpenGround));
    EXPECT_EQ(m_BigGun->m_Shots, 0);
    EXPECT_EQ(m_Player->GetPlayerState(), PlayerState::WAIT);

    m_Player->StartGame();
    EXPECT_EQ(m_Player->GetPlayerState(), PlayerState::FREE_HAND);
    Tap(ScreenOf(kOpenGround));
    EXPECT_EQ(m_BigGun->m_Shots, 1);
}

TEST_F(PlayerTest, TapOutsideTheUserInterfaceFiresOnceAndOverItNot) {
    m_Player->StartGame();
    // The block covers the lowest 100 pixels of the screen, so the tap at (270, 50) lands on it.
    AddUIBlock({0, 0}, {540, 100});
    int fireEvents = 0;
    const EventListener countFire([&] { ++fireEvents; });
    EventManager::StartListening("Fire", countFire);

    Tap(ScreenOf(kOpenGround));
    EXPECT_EQ(m_BigGun->m_Shots, 1);
    EXPECT_EQ(fireEvents, 1) << "the big-gun tutorial hears every shot fired by a tap";

    Tap({270, 50});
    EXPECT_EQ(m_BigGun->m_Shots, 1) << "a tap on the HUD is not a shot";

    // Holding the finger down fires once, not every frame.
    Input::Instance().PressAt(ScreenOf(kOpenGround));
    // The press is new only in the first of these ten frames; together with the earlier tap that
    // makes two shots.
    Frame(10);
    Input::Instance().ReleaseAt(ScreenOf(kOpenGround));
    Frame();
    EXPECT_EQ(m_BigGun->m_Shots, 2);
    // The listener refers to a local counter and has to be removed before the test returns.
    EventManager::StopListening("Fire", countFire);
}

TEST_F(PlayerTest, FightModeFiresOnEveryPressAlsoOverTheUserInterface) {
    m_Player->StartGame();
    SetFightMode(true);
    AddUIBlock({0, 0}, {540, 100});
    Tap(ScreenOf(kOpenGround));
    Tap({270, 50});
    EXPECT_EQ(m_BigGun->m_Shots, 2);

    // The same tap on the strip that fired in fight mode is now swallowed, so the count stays at
    // 2.
    SetFightMode(false);
    Tap({270, 50});
    EXPECT_EQ(m_BigGun->m_Shots, 2);
}

TEST_F(PlayerTest, AutoTapFiresFiveShotsASecondWithoutPresses) {
    m_Player->StartGame();
    Frame(60, 0.05f);
    EXPECT_EQ(m_BigGun->m_Shots, 0) << "no auto tap without the boost";

    m_Profile->AddAutoTapTime(10);
    Frame(20, 0.05f);  // one second: shots at 0, 0.2, 0.4, 0.6 and 0.8 s
    EXPECT_EQ(m_BigGun->m_Shots, 5);
    // An overshoot carries into the next interval: 0.15 s frames still give five a second
    // on average.
    m_BigGun->m_Shots = 0;
    // Forty frames of 0.15 s are 6 s, or 30 shots at one per 0.2 s. If the overshoot were thrown
    // away, a shot would come only every second frame, 20 in all. The tolerance of one covers the
    // phase left from the frames before.
    Frame(40, 0.15f);
    EXPECT_NEAR(m_BigGun->m_Shots, 30, 1);

    m_BigGun->m_Shots = 0;
    SetFightMode(true);
    Frame(20, 0.05f);
    EXPECT_EQ(m_BigGun->m_Shots, 0) << "in fight mode only presses fire";
    Tap(ScreenOf(kOpenGround));
    EXPECT_EQ(m_BigGun->m_Shots, 1);
}

TEST_F(PlayerTest, TheLockStopsPressesAutoTapAndTheHintTimer) {
    m_Player->StartGame();
    // The wave and the boost are set so that the hint timer and the auto tap would both run,
    // leaving the lock as the only thing that holds them.
    m_Profile->wave = 12;
    m_Profile->AddAutoTapTime(10);
    m_Player->SetLock(true);
    EXPECT_TRUE(m_Player->IsLock());
    Tap(ScreenOf(kOpenGround));
    Frame(60, 0.5f);
    EXPECT_EQ(m_BigGun->m_Shots, 0);
    EXPECT_FLOAT_EQ(m_Player->m_CheckingBestTime, Player::kCheckingBestRate);

    m_Player->SetLock(false);
    Tap(ScreenOf(kOpenGround));
    // The boost may still fire in the same frame as the press, so the exact count is left open.
    EXPECT_GE(m_BigGun->m_Shots, 1);
}

TEST_F(PlayerTest, TheHintTimerRunsOnlyFromLevelTenInNormalMode) {
    m_Player->StartGame();
    m_Profile->wave = 9;
    Frame(40, 0.5f);
    EXPECT_FLOAT_EQ(m_Player->m_CheckingBestTime, Player::kCheckingBestRate) << "stands still below level 10";

    m_Profile->wave = 10;
    // Ten frames of 0.5 s take 5 s off the full 15 and leave 10. Fight mode then freezes that
    // value without resetting it, and normal mode carries on from it.
    Frame(10, 0.5f);
    EXPECT_FLOAT_EQ(m_Player->m_CheckingBestTime, 10.0f);
    SetFightMode(true);
    Frame(10, 0.5f);
    EXPECT_FLOAT_EQ(m_Player->m_CheckingBestTime, 10.0f) << "fight mode holds it";
    SetFightMode(false);
    Frame(20, 0.5f);  // reaches 0 after 15 s of play and starts over
    EXPECT_FLOAT_EQ(m_Player->m_CheckingBestTime, Player::kCheckingBestRate);
}

TEST_F(PlayerTest, UpgradeButtonShowsFromLevelThree) {
    GameObject* buttonObject = GameObject::Create("ButtonUpgrade");
    m_BigGun->m_ButtonUpgrade = buttonObject;
    for (const auto& [wave, shown] : std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {3, true}, {7, true}}) {
        // The wave is written before the event, so whoever handles the event finds the new level
        // in the profile.
        m_Profile->wave = wave;
        EventManager::TriggerEvent("WaveUp");
        EXPECT_EQ(buttonObject->IsActiveSelf(), shown) << "level " << wave;
    }
}

TEST_F(PlayerTest, UpgradeBigGunTakesTheProfilesLevelAndRank) {
    m_BigGun->m_TextLevel = GameObject::Create("Level")->AddComponent<Text>();
    m_BigGun->m_BowBase = GameObject::Create("Base")->AddComponent<SpriteRenderer>();
    m_BigGun->m_BowBaseSprites = {"bigun/bigun_base_1", "bigun/bigun_base_2", "bigun/bigun_base_3"};
    // None of these starting numbers equals the 4 and 3 written to the profile below, so a match
    // afterwards must come from the event.
    m_BigGun->InitBigGun(7, 1, 1);
    m_Player->StartGame();

    m_Profile->bl = 4;
    m_Profile->bb.rank = 3;
    // Rank 3 picks the third picture, so ranks count from 1 while the list counts from 0.
    EventManager::TriggerEvent("UpgradeBigGun");
    EXPECT_EQ(m_BigGun->GetLevel(), 4);
    EXPECT_EQ(m_BigGun->GetRank(), 3);
    EXPECT_EQ(m_BigGun->m_TextLevel->m_Text, "Lv 4");
    EXPECT_EQ(m_BigGun->m_BowBase->Sprite(), "bigun/bigun_base_3");

    // A rank without a picture leaves the picture alone.
    m_Profile->bb.rank = 9;
    EventManager::TriggerEvent("UpgradeBigGun");
    EXPECT_EQ(m_BigGun->m_BowBase->Sprite(), "bigun/bigun_base_3");
}

TEST_F(PlayerTest, PressOnTheBigGunOpensItsUpgradeAndFires) {
    std::vector<std::string> requests;
    ScreenRequests::SetHandler([&](const ScreenRequest& request) {
        requests.push_back(request.target + (request.closePrevious ? " closing previous" : ""));
        return true;
    });
    m_BigGun->gameObject().SetLayer(8);
    // The box reaches from -0.5 to 0.5 across and from -3 to -2 in height once the gun is moved,
    // so the tap at (0.2, -2.3) hits it.
    m_BigGun->gameObject().AddComponent<BoxCollider2D>()->SetSize({1.0f, 1.0f});
    m_BigGun->SetPos({0.0f, -2.5f});
    m_Player->StartGame();

    Tap(ScreenOf({0.2f, -2.3f}));
    EXPECT_EQ(requests, std::vector<std::string>{"POPUP_UPGRADE_BIG_GUN closing previous"});
    EXPECT_EQ(m_BigGun->m_Shots, 1);

    // A press away from the gun must not ask for the screen again, so the number of requests stays
    // at 1.
    Tap(ScreenOf(kOpenGround));
    EXPECT_EQ(requests.size(), 1u);
}

}  // namespace
}  // namespace korvanta
