#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/player_fixture.h"
#include "game/autoplay_bot.h"

namespace korvanta {
namespace {

// The bot beside a started hand on the shipped board of world 1 at level 1 (gun points 0-7,
// open waiting slots 9-12), with no gold and no HUD: it can only move pieces and fire.
class AutoplayBotTest : public PlayerBoardTest {
protected:
    void SetUp() override {
        PlayerBoardTest::SetUp();
        StartBoard();
        m_Player->SetBigGun(m_BigGun);
        m_Player->StartGame();
        m_Bot = GameObject::Create("AutoplayBot")->AddComponent<AutoplayBot>();
    }

    // What stands on the board as sorted "gun/level" + P or G.
    std::vector<std::string> Pieces() const {
        std::vector<std::string> pieces;
        for (const auto& [cell, piece] : OnBoard()) pieces.push_back(piece);
        std::sort(pieces.begin(), pieces.end());
        return pieces;
    }

    AutoplayBot* m_Bot = nullptr;
};

TEST_F(AutoplayBotTest, MergesEqualPiecesAndPutsPackagesOnGunPoints) {
    Put(1, 2, 9);
    Put(1, 2, 10);
    Put(2, 3, 11);
    Put(3, 1, 0);
    Frame(600);
    EXPECT_EQ(Pieces(), (std::vector<std::string>{"1/3G", "2/3G", "3/1G"}));
    EXPECT_GE(m_Bot->Drags(), 3);
    EXPECT_EQ(Saved().size(), 3u) << "every move was a real one, kept by the profile";
}

TEST_F(AutoplayBotTest, SwapsAStrongerPackageOntoTheWeakestGun) {
    // Every gun point taken, no two pieces alike; the weakest gun is 1/1 on point 0.
    const std::vector<std::pair<int, int>> guns = {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {2, 3}, {3, 3}};
    for (int point = 0; point < 8; ++point) Put(guns[point].first, guns[point].second, point);
    Put(4, 5, 9);
    Frame(600);
    const std::map<int, std::string> onBoard = OnBoard();
    EXPECT_EQ(onBoard.at(0), "4/5G");
    EXPECT_EQ(onBoard.at(9), "1/1P");
    EXPECT_EQ(onBoard.size(), 9u);
}

TEST_F(AutoplayBotTest, TapsToFireTheBigGunWhenThereIsNothingToMove) {
    Frame(120);
    EXPECT_GT(m_BigGun->m_Shots, 5);
    EXPECT_EQ(m_Bot->Drags(), 0);
}

}  // namespace
}  // namespace korvanta
