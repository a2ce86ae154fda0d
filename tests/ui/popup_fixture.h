#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board/board_components.h"
#include "combat/combat_components.h"
#include "config/game_data.h"
#include "foundation/event_manager.h"
#include "platform/component_registry.h"
#include "platform/data_folder.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/wall_clock.h"
#include "profile/profile_manager.h"
#include "config/sprite_manager.h"
#include "ui/ui_fixture.h"

namespace korvanta::testing {

// The main scene as the popups need it: the screen manager and main canvas, the event bus,
// the player profile in a data folder of its own, the shipped configuration and the sprite
// catalogue. Popups come from their shipped templates under "UI/".
class PopupFixture : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        ComponentRegistry& registry = ComponentRegistry::Instance();
        RegisterBoardComponents(registry);
        RegisterCombatComponents(registry);
        std::string pattern = (std::filesystem::temp_directory_path() / "korvanta-popups-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        DataFolder::Set(m_Folder);
        Log::SetQuiet(true);
        WallClock::SetFixed(*LocalDateTime::FromParts(2026, 3, 14, 10));
        GameObject::Create("Events")->AddComponent<EventManager>();
        GameObject::Create("ProfileManager")->AddComponent<ProfileManager>();
        GameData::Instance().LoadDataTextsFromResources();
        GameData::Instance().Load();
        GameObject* sprites = GameObject::Instantiate(Resources::Instance().LoadTemplate("Ingame/SpriteManager"));
        ASSERT_NE(sprites, nullptr) << Resources::Instance().LastError();
        sprites->GetComponent<SpriteManager>()->Init();
    }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    static PlayerProfile& Profile() { return *ProfileManager::MyProfile(); }

    // The popup of that id, made from its template on first use.
    template <class T>
    T* Popup(UIID id) const {
        T* popup = dynamic_cast<T*>(m_Manager->GetUICanvasByID(id));
        EXPECT_NE(popup, nullptr) << "no popup " << static_cast<int>(id) << ": " << Resources::Instance().LastError();
        return popup;
    }

    std::string m_Folder;
};

}  // namespace korvanta::testing
