#pragma once

#include <map>
#include <string>

#include "board/base_gun.h"
#include "board/board.h"
#include "combat/cell.h"
#include "board/gun_package_manager.h"
#include "board_fixture.h"
#include "config/game_data.h"
#include "flow/game_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "profile/player_profile.h"
#include "config/sprite_manager.h"

namespace korvanta {

// A board on the shipped layout of the profile's world with the picture catalogue, a game
// controller (for its automatic-match flag), the gun manager and its pools, the configuration loaded, and the player owning gun kinds 1 to 6.
class GunBoardTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        GameData::Instance().LoadDataTextsFromResources();
        GameData::Instance().Load();
        for (int id = 2; id <= 6; ++id) m_Profile->UnlockGun(id);
    }

    // Call after the assets folder and the level are chosen.
    void StartBoard() {
        auto* sprites = GameObject::Instantiate(Resources::Instance().LoadTemplate("Ingame/SpriteManager"))
                            ->GetComponent<SpriteManager>();
        sprites->isEditor = true;  // the effect pools are not the board's
        sprites->Init();
        GameManager* game = GameObject::Create("GameManager")->AddComponent<GameManager>();
        m_Manager = GameObject::Create("GunPackageManager")->AddComponent<GunPackageManager>();
        game->m_GunPackManager = m_Manager;
        m_Manager->m_BigGunTemplate = Resources::Instance().LoadTemplate("Gun/BigGun");
        m_Manager->Init();
        m_Board = MakeBoard();
        m_Board->LoadGunBoardData(m_Profile->GetCellData());
    }

    Cell* CellOf(int id) const { return m_Board->GetCellByID(id); }
    BaseGun* PieceOn(int id) const {
        const Cell* cell = CellOf(id);
        return cell != nullptr ? dynamic_cast<BaseGun*>(cell->GetInTileObject()) : nullptr;
    }
    // A new package of the kind and level put on the cell.
    BaseGun* Put(int gunID, int level, int cellId) {
        BaseGun* package = m_Manager->SpawnGunPackage(gunID, level);
        EXPECT_NE(package, nullptr);
        EXPECT_TRUE(package->TakeCell(CellOf(cellId)));
        return PieceOn(cellId);
    }
    // The profile's board as "id:gun/level" entries.
    std::map<int, std::string> Saved() const {
        std::map<int, std::string> saved;
        for (const auto& [id, data] : m_Profile->GetCellData()) {
            saved[id] = std::to_string(data.gunID) + "/" + std::to_string(data.level);
        }
        return saved;
    }
    // What stands on the board as "id:gun/level[P|G]" (package or gun).
    std::map<int, std::string> OnBoard() const {
        std::map<int, std::string> shown;
        for (int id = 0; id < 64; ++id) {
            if (const BaseGun* piece = PieceOn(id)) {
                shown[id] = std::to_string(piece->m_GunID) + "/" + std::to_string(piece->GetLevel()) +
                            (piece->GetIngameType() == IngameType::GUN ? "G" : "P");
            }
        }
        return shown;
    }
    void RunFrames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Engine::Instance().RunFrame(dt);
    }

    // Shipped layouts: gun points 0-7, the big gun 8, waiting slots 9-16.
    static constexpr int kBigGunCell = 8;
    static constexpr int kFirstSlot = 9;

    GunPackageManager* m_Manager = nullptr;
    Board* m_Board = nullptr;
};

}  // namespace korvanta
