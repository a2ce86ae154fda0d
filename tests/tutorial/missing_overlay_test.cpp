/*
 * Checks that a tutorial whose overlay file is absent is skipped with a log line and leaves the
 * game neither locked nor paused. Each run builds a folder of links to the shipped assets without
 * that one file, makes it the resource root, and only then starts the scene. It then plays to the
 * point where the tutorial would have come in.
 */
#include <algorithm>

#include "tutorial_fixture.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;

// The shipped assets seen through links, with one tutorial's overlay left out.
class MissingOverlayTest : public TutorialTest, public ::testing::WithParamInterface<TutorialType> {
protected:
    // The links go after the base class has let go of the scene's backend and data folder.
    // remove_all deletes a link itself and does not follow it, so the shipped assets stay.
    void TearDown() override {
        TutorialTest::TearDown();
        fs::remove_all(m_Assets);
    }

    void UseAssetsWithout(TutorialType kind) {
        // A relative link target would be resolved from the link's own folder, so the source path
        // is made absolute first.
        const fs::path shipped = fs::absolute(Resources::Instance().Root());
        m_Assets = fs::path(m_DataFolder + "-assets");
        const fs::path left = fs::path(TutorialManager::OverlayPath(kind) + ".json");
        LinkAllBut(shipped, m_Assets, left);
        Resources::Instance().SetRoot(m_Assets.string());
    }

    // Mirrors from into to with links, making real folders only along the path left out.
    static void LinkAllBut(const fs::path& from, const fs::path& to, const fs::path& left) {
        fs::create_directories(to);
        // For a left-out path a/b.json, the first call links everything but a, then makes a real
        // folder a and recurses with b.json. There b.json is the last part and is skipped, while
        // its neighbours are linked.
        const auto head = left.begin();
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            const fs::path name = entry.path().filename();
            if (name == *head) {
                if (std::next(head) == left.end()) continue;
                fs::path rest;
                for (auto part = std::next(head); part != left.end(); ++part) rest /= *part;
                LinkAllBut(entry.path(), to / name, rest);
            } else {
                fs::create_symlink(entry.path(), to / name);
            }
        }
    }

    static bool Logged(const std::string& words) {
        const std::vector<std::string> lines = Log::RecentLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(words) != std::string::npos; });
    }

    fs::path m_Assets;
};

TEST_P(MissingOverlayTest, ThatTutorialIsSkippedWithALogLineAndTheGameGoesOn) {
    const TutorialType kind = GetParam();
    UseAssetsWithout(kind);
    if (kind != TutorialType::BIG_GUN_FIRE) SetPassed(TutorialType::BIG_GUN_FIRE);
    // The next tutorial stays out of the way of the one under test.
    if (kind != TutorialType::MERGE_GUN) SetPassed(TutorialType::MERGE_GUN);
    StartMainScene(kind == TutorialType::UPGRADE_GUN ? 2 : 1);
    EXPECT_FALSE(m_Player->IsLock());
    if (kind == TutorialType::BIG_GUN_FIRE) {
        EXPECT_FALSE(m_Player->GetBigGun()->IsHoldingFire) << "the big gun fires by itself";
        Run(20.0f);  // the first enemies come by the trigger area
    } else {
        // The merge and upgrade tutorials would come in after a won wave, so one is won here.
        WinCurrentWave();
    }
    EXPECT_EQ(Current(), TutorialType::NONE);
    EXPECT_FALSE(m_Game->IsPauseGame());
    EXPECT_TRUE(Logged(TutorialManager::OverlayPath(kind))) << "one line names the missing overlay";
    if (kind == TutorialType::MERGE_GUN) {
        EXPECT_TRUE(Panel()->m_PanelBuyAndRecycle->IsActiveInHierarchy()) << "the player can still buy";
    }
    if (kind != TutorialType::BIG_GUN_FIRE) {
        EXPECT_TRUE(RunUntil([] { return Enemies() > 0; }, 8.0f)) << "the next wave starts by itself";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MissingOverlayTest,
                         ::testing::Values(TutorialType::BIG_GUN_FIRE, TutorialType::MERGE_GUN, TutorialType::UPGRADE_GUN),
                         [](const ::testing::TestParamInfo<TutorialType>& info) {
                             // GoogleTest builds the test name from this, so the names must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(TutorialTypeName(info.param));
                         });

}  // namespace
}  // namespace korvanta
