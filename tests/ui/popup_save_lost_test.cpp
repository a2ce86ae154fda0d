/*
 * Damages the save file, loads the profile and checks the notice the player gets about it.
 * InitProfile falls back to the copy kept in the preferences, or to a new game, and records a load
 * notice; ShowLoadNotice then turns that into a popup with a matching message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "popup_fixture.h"
#include "profile/save_file.h"
#include "ui/popup_save_lost.h"

namespace korvanta::testing {
namespace {

using PopupSaveLostTest = PopupFixture;

// A save file that cannot be read is told once, in the popup, with what was loaded instead;
// the damaged file stays aside.
TEST_F(PopupSaveLostTest, ASaveThatCannotBeReadIsToldOnceWithWhatWasLoaded) {
    struct Case {
        const char* what;
        std::string copy;
        std::string message;
    };
    // The copy's LOT value supplies the time in the message, without its seconds; a copy lacking
    // it still loads, but as "an earlier time". The last copy is JSON cut off after the key, so
    // neither source can be read.
    const Case cases[] = {
        {"the copy loads", R"({"wave":7,"LOT":"2026-03-12 18:30:00","gData":[{"id":1}]})",
         "Your save could not be read;\nthe copy from 2026-03-12 18:30\nwas loaded"},
        {"the copy without a save time", R"({"wave":7,"gData":[{"id":1}]})",
         "Your save could not be read;\nthe copy from an earlier time\nwas loaded"},
        {"the copy is damaged too", R"({"wave":)",
         "Your save could not be read;\na new game was started;\nthe old file is kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Files::CreateFolder(m_Folder + "/atad");
        // Written anew on each pass, so that every case starts from an unreadable save.
        ASSERT_TRUE(Files::ReplaceAtomically(m_Folder + SaveFile::kSaveFile, std::string_view("damaged")).ok);
        Preferences::Shared().SetString("SuperFetch", c.copy);
        ProfileManager::Instance()->InitProfile();
        EXPECT_EQ(Files::ReadText(m_Folder + SaveFile::kSaveFile + SaveFile::kKeptAsideSuffix).text, "damaged");
        m_Manager->ShowLoadNotice();
        Settle();
        auto* popup = dynamic_cast<PopupSaveLost*>(m_Manager->GetCurrentPopup());
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(Visible(*popup));
        EXPECT_EQ(popup->m_TextMessage->text(), c.message);
        popup->gameObject().FindDeep("Frame/ButtonOk")->GetComponent<Button>()->Click();
        Settle();
        // Asking again without a new load must open nothing, because closing the popup has settled
        // the notice.
        m_Manager->ShowLoadNotice();
        Settle();
        EXPECT_EQ(m_Manager->GetCurrentPopup(), nullptr) << "told once";
    }
    // A save that reads tells nothing.
    ProfileManager::Instance()->InitProfile();
    // A clean load also has to replace the notice of the failed load before it.
    EXPECT_EQ(ProfileManager::Instance()->GetLoadNotice().kind, ProfileManager::LoadNotice::Kind::NONE);
}

}  // namespace
}  // namespace korvanta::testing
