/*
 * Imports profile texts and checks that an accepted one reaches both stored copies unchanged and
 * is what the next launch loads. A refused text returns a message and leaves both copies alone,
 * and showing the stored profile picks a source without touching the files.
 */
#include <gtest/gtest.h>

#include <string>

#include "profile/save_transfer.h"
#include "profile_manager_fixture.h"

namespace korvanta {
namespace {

using SaveTransferTest = ProfileManagerTest;

// The valid save that the refusal and fallback tests expect to find intact.
constexpr const char* kSmall = R"({"wave":3,"gData":[{"id":1}]})";

TEST_F(SaveTransferTest, AnImportedProfileIsWhatTheGameLoadsNext) {
    // The unknown key "extra" must survive too, because the text is stored as given and not
    // written out anew.
    const std::string text = R"({"wave":21,"gold":"7.5M","extra":[1],"gData":[{"id":2,"level":3}],"boardData":[{"id":1,"gunID":2,"level":3}]})";
    ASSERT_EQ(SaveTransfer::Import(text), "");
    EXPECT_EQ(SavedFileText(), text);
    EXPECT_EQ(SuperFetch(), text);
    const StoredProfile stored = SaveTransfer::Show();
    EXPECT_TRUE(stored.found);
    EXPECT_EQ(stored.source, "/atad/mi.dat");
    EXPECT_EQ(stored.text, text);
    Launch();
    EXPECT_EQ(Profile().GetCurrentLevel(), 21);
    EXPECT_EQ(Profile().GetGold(), BigNumber(7.5, 2));
    EXPECT_EQ(Profile().GetCellData(1)->gunID, 2);
}

TEST_F(SaveTransferTest, AProfileThatWouldChangeOnLoadIsRefusedAndTheSaveKept) {
    ASSERT_EQ(SaveTransfer::Import(kSmall), "");
    // Among the refused texts are a board cell naming gun 4, which the profile does not own, and a
    // profile with no gun list.
    for (const char* text : {R"({"wave":-2,"gData":[{"id":1}]})", R"({"gem":"x","gData":[{"id":1}]})",
                             R"({"gData":[{"id":1}],"boardData":[{"id":1,"gunID":4}]})",
                             R"({"X2AS":"tomorrow","gData":[{"id":1}]})", R"({"wave":5})", "[]", "{"}) {
        EXPECT_NE(SaveTransfer::Import(text), "") << text;
        EXPECT_EQ(SavedFileText(), kSmall) << text;
        EXPECT_EQ(SuperFetch(), kSmall) << text;
    }
}

TEST_F(SaveTransferTest, ShowFallsBackAsLoadingDoesAndChangesNothing) {
    ASSERT_EQ(SaveTransfer::Import(kSmall), "");
    WriteFile(SaveFile::kSaveFile, "damaged");
    const StoredProfile stored = SaveTransfer::Show();
    EXPECT_EQ(stored.source, "SuperFetch");
    EXPECT_EQ(stored.text, kSmall);
    ASSERT_EQ(stored.passedOver.size(), 1u);
    EXPECT_EQ(ReadFile(SaveFile::kSaveFile), "damaged");
    EXPECT_FALSE(Exists("/atad/mi.dat.bad"));
}

}  // namespace
}  // namespace korvanta
