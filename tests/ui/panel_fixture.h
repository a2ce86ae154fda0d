#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/event_manager.h"
#include "platform/button.h"
#include "platform/data_folder.h"
#include "platform/local_date_time.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/wall_clock.h"
#include "profile/profile_manager.h"
#include "ui/panel_ingame.h"
#include "ui_fixture.h"

namespace korvanta::testing {

// The real HUD template under the main canvas, a new player's profile in a data folder of
// its own, the event bus, and a wall clock stopped at a known moment.
class PanelFixture : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "korvanta-hud-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        DataFolder::Set(m_Folder);
        Log::SetQuiet(true);
        WallClock::SetFixed(*LocalDateTime::FromParts(2026, 3, 14, 10, 0, 0));
        GameObject::Create("EventManager")->AddComponent<EventManager>();
        GameObject::Create("ProfileManager")->AddComponent<ProfileManager>();
    }

    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    // Puts the HUD up at this wave: made from its template, shown, started on its first frame.
    PanelIngame& StartPanel(int wave = 10) {
        Profile().wave = wave;
        Profile().reLv = wave;
        GameObject* object = GameObject::Instantiate(Resources::Instance().LoadTemplate("UI/PanelIngame"), &m_Canvas->transform());
        EXPECT_NE(object, nullptr);
        m_Panel = object->GetComponent<PanelIngame>();
        Frames(1);
        m_Manager->ShowUIPanel(m_Panel);  // a panel made after the manager's first frame
        Frames(1);
        return *m_Panel;
    }

    static PlayerProfile& Profile() { return *ProfileManager::MyProfile(); }

    GameObject& Find(const std::string& path) const {
        GameObject* found = m_Panel->gameObject().FindDeep(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    bool Shown(const std::string& path) const { return Find(path).IsActiveInHierarchy(); }
    std::string TextOf(const std::string& path) const { return Find(path).GetComponent<Text>()->text(); }

    // A tap on a button: the press feedback runs its action 0.05 s later.
    static void Tap(Button& button) {
        button.Click();
        Frames(6);
    }

    std::string m_Folder;
    PanelIngame* m_Panel = nullptr;
};

}  // namespace korvanta::testing
