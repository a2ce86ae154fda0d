#include "tutorial_fixture.h"

namespace korvanta {
namespace {

// A spot of the first world's board that is no cell: a press there fires the big gun.
constexpr Vec2 kOpenGround{0.535f, -1.09f};

// The app closes in the middle of a tutorial and starts again: the step it stored decides
// whether the tutorial comes back, and nothing stays paused either way.
struct QuitCase {
    const char* name;
    TutorialType kind;
    int step;          // the step running when the app closes
    bool passedAfter;  // the stored step counts as passed
};

class TutorialRestartTest : public TutorialTest, public ::testing::WithParamInterface<QuitCase> {
protected:
    static int LevelBefore(TutorialType kind) { return kind == TutorialType::MERGE_GUN ? 1 : 2; }

    void StartBefore(TutorialType kind) {
        SetPassed(TutorialType::BIG_GUN_FIRE);
        if (kind == TutorialType::UPGRADE_GUN) SetPassed(TutorialType::MERGE_GUN);
        StartMainScene(LevelBefore(kind));
    }

    // Plays the tutorial through touches up to the step.
    void PlayUpTo(TutorialType kind, int step) {
        ASSERT_EQ(Current(), kind);
        if (kind == TutorialType::MERGE_GUN) {
            for (int purchase = 0; purchase < 4 && step >= 1; ++purchase) TapButton(Panel()->m_ButtonBuyMore.Get());
            if (step >= 2) {
                const std::vector<BaseGun*> packages = Packages();
                ASSERT_GE(packages.size(), 2u);
                DragWorld(packages[0]->transform().Position(), packages[1]->transform().Position());
                TapOkOfTopPopup();
            }
        } else {
            TapOkOfTopPopup();  // the new slot's notice
            if (step >= 1) {
                TapButton(Panel()->m_ButtonGunCard.Get());
                ASSERT_TRUE(RunUntil([] { return Step() == 1; }, 2.0f));
            }
        }
        ASSERT_EQ(Step(), step);
    }
};

TEST_P(TutorialRestartTest, TheStoredStepDecidesWhetherItComesBack) {
    const QuitCase& c = GetParam();
    StartBefore(c.kind);
    WinCurrentWave();
    PlayUpTo(c.kind, c.step);
    ASSERT_EQ(Stored(c.kind), c.step);

    Restart();
    StartBefore(c.kind);
    EXPECT_EQ(Current(), TutorialType::NONE);
    EXPECT_FALSE(m_Game->IsPauseGame()) << "the new start is not held by the old overlay";
    WinCurrentWave();
    if (c.passedAfter) {
        EXPECT_EQ(Current(), TutorialType::NONE);
        EXPECT_FALSE(m_Game->IsPauseGame());
        EXPECT_TRUE(RunUntil([] { return Enemies() > 0; }, 8.0f)) << "the next wave starts by itself";
    } else {
        EXPECT_EQ(Current(), c.kind);
        EXPECT_EQ(Step(), 0) << "it runs again from its first step";
        EXPECT_TRUE(m_Game->IsPauseGame());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Quits, TutorialRestartTest,
    ::testing::Values(QuitCase{"MergeWhileMerging", TutorialType::MERGE_GUN, 1, true},
                      QuitCase{"MergeWhilePlacing", TutorialType::MERGE_GUN, 2, false},
                      QuitCase{"MergeWhileBuying", TutorialType::MERGE_GUN, 0, false},
                      QuitCase{"UpgradeBeforeTheCards", TutorialType::UPGRADE_GUN, 0, false},
                      QuitCase{"UpgradeAtTheLevelUp", TutorialType::UPGRADE_GUN, 1, true}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

class BigGunRestartTest : public TutorialTest {};

TEST_F(BigGunRestartTest, TapsBeforeAQuitDoNotCountAfterIt) {
    StartMainScene(1);
    ASSERT_TRUE(RunUntil([] { return Current() == TutorialType::BIG_GUN_FIRE; }, 30.0f));
    for (int tap = 0; tap < 3; ++tap) TapWorld(kOpenGround);
    ASSERT_EQ(Step(), 0);

    Restart();
    StartMainScene(1);
    EXPECT_TRUE(m_Player->IsLock()) << "the hand waits for the tutorial again";
    EXPECT_FALSE(m_Game->IsPauseGame());
    ASSERT_TRUE(RunUntil([] { return Current() == TutorialType::BIG_GUN_FIRE; }, 30.0f));
    for (int tap = 0; tap < 4; ++tap) TapWorld(kOpenGround);
    EXPECT_EQ(Current(), TutorialType::BIG_GUN_FIRE) << "five taps of this run";
    TapWorld(kOpenGround);
    EXPECT_EQ(Current(), TutorialType::NONE);
    EXPECT_EQ(Stored(TutorialType::BIG_GUN_FIRE), 1);
    EXPECT_FALSE(m_Game->IsPauseGame());
}

}  // namespace
}  // namespace korvanta
