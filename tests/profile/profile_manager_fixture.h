#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/preferences.h"
#include "platform/process_state.h"
#include "profile/profile_manager.h"
#include "profile/save_file.h"
#include "profile_fixture.h"

namespace korvanta {

// Starts the profile manager as the first scene does, and starts it again as the next
// launch of the app would: process state gone, files and preferences kept.
class ProfileManagerTest : public ProfileTest {
protected:
    ProfileManager& Launch() {
        m_Manager = GameObject::Create("ProfileManager")->AddComponent<ProfileManager>();
        return *m_Manager;
    }

    ProfileManager& Relaunch() {
        const LocalDateTime now = WallClock::Now();
        ResetAllProcessState();
        DataFolder::Set(m_Folder);
        Log::SetQuiet(true);
        WallClock::SetFixed(now);
        return Launch();
    }

    static void RunFrames(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) Engine::Instance().RunFrame(dt);
    }

    PlayerProfile& Profile() const { return m_Manager->GetMyProfile(); }

    std::string SuperFetch() const { return Preferences::Shared().GetString("SuperFetch", ""); }

    // The profile text held by the encrypted file, "" when it does not decipher.
    std::string SavedFileText() const { return SaveFile::Read(PathOf(SaveFile::kSaveFile)).text; }

    // Writes a profile text as the encrypted file.
    void WriteSaveFile(const std::string& json) const {
        Files::CreateFolder(PathOf("/atad"));
        ASSERT_TRUE(SaveFile::Write(PathOf(SaveFile::kSaveFile), json).ok);
    }

    static int SaveCount() {
        int count = 0;
        for (const std::string& line : Log::RecentLines()) count += line == "Save" ? 1 : 0;
        return count;
    }

    ProfileManager* m_Manager = nullptr;
};

}  // namespace korvanta
