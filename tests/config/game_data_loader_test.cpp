/*
 * Loads configuration tables from short JSON texts held in memory and checks which records
 * survive, which values fall back to defaults and what the log says about the rest. The fixture
 * starts from one valid record per table, swaps in the text a test is about, and hands everything
 * to a GameData object before loading it. Outcomes are read through the typed getters and through
 * the lines kept by the shared log, so the log is emptied around every test. Record positions in
 * the messages count from 0. Further tests ask, after loading, for reports on empty tables and on
 * needed ids without a record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "config/game_data.h"
#include "platform/log.h"
#include "platform/process_state.h"

namespace korvanta {
namespace {

// One small valid record per table; a test replaces the table it is about.
std::map<std::string, std::string> ValidTexts() {
    // Several tests read these values back: gun 1 costs 12 and unlocks at level 1, item 0 is GOLD
    // and item 5 is RANDOM_GUN_CARD. Id 9 is left free, so tests can use it for a record that must
    // not be found.
    return {
        {"Gun", R"([{"ID":1,"Name":"Rifle","Weapons":"1"}])"},
        {"Weapon", R"([{"ID":1,"Damage":3}])"},
        {"Enemy", R"([{"ID":1,"HP":8}])"},
        {"NormalBox", R"([{"ID":1,"Item_ID":0,"Amount":1,"Chance":10}])"},
        {"RareBox", R"([{"ID":1,"Item_ID":1,"Amount":5,"Chance":10}])"},
        {"EpicBox", R"([{"ID":1,"Item_ID":5,"Amount":9,"Chance":10}])"},
        {"GunPrice", R"([{"ID":1,"Price":12,"UnlockLevel":1}])"},
        {"Skill", R"([{"ID":1,"L0":2}])"},
    };
}

class GameDataLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared by the whole process, so lines from an earlier test would upset the
        // exact counts below. Quiet mode still keeps the lines for RecentLines.
        Log::ResetForTests();
        Log::SetQuiet(true);
    }
    void TearDown() override { Log::ResetForTests(); }

    // An override replaces the whole text of its table; the absent marker leaves the table out,
    // which is not the same as an empty array. Each call replaces what the previous one loaded, so
    // a test can load several variants into the same object.
    void Load(const std::map<std::string, std::string>& overrides) {
        std::map<std::string, std::string> texts = ValidTexts();
        for (const auto& [name, text] : overrides) {
            texts[name] = text;
        }
        std::vector<DataText> data;
        for (const auto& [name, text] : texts) {
            if (text != "<absent>") {
                data.push_back({name, text});
            }
        }
        m_Data.SetDataTexts(std::move(data));
        m_Data.Load();
    }

    // rfind with position 0 can match at the start alone, which makes it a starts-with test. The
    // blanks in a prefix count: two after Erro select record and table errors, while Errr marks a
    // skipped list item.
    static std::vector<std::string> LinesStartingWith(const std::string& prefix) {
        std::vector<std::string> lines;
        for (const std::string& line : Log::RecentLines()) {
            if (line.rfind(prefix, 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    GameData m_Data;
};

TEST_F(GameDataLoaderTest, ValidTablesLoadWithoutErrorsAndReportSuccess) {
    Load({});
    EXPECT_TRUE(LinesStartingWith("Erro").empty());
    EXPECT_EQ(Log::RecentLines().back(), "Load Data success");
    EXPECT_EQ(m_Data.EmptyTableReport(), "");
    ASSERT_NE(m_Data.GetGunConfig(1), nullptr);
    EXPECT_EQ(m_Data.GetGunConfig(1)->name, "Rifle");
    // The record gives no hit points, so 100 is the default for guns.
    EXPECT_EQ(m_Data.GetGunConfig(1)->hp.ToDouble(), 100.0);
    EXPECT_EQ(m_Data.GetGunConfig(1)->weapons, std::vector<int>{1});
}

TEST_F(GameDataLoaderTest, GunWithoutNameLoadsEmptyNameAndGunWithoutIdIsDropped) {
    // A name may be absent but an id may not. The record without an id sits between two good ones,
    // so gun 5 shows that loading goes on after a drop.
    Load({{"Gun", R"([{"ID":4}, {"Name":"Nameless id"}, {"ID":5,"Name":"Five"}])"}});
    ASSERT_NE(m_Data.GetGunConfig(4), nullptr);
    EXPECT_EQ(m_Data.GetGunConfig(4)->name, "");
    EXPECT_NE(m_Data.GetGunConfig(5), nullptr);
    const std::vector<std::string> errors = LinesStartingWith("Erro  ");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Gun\" record 1 key \"ID\" is missing"), std::string::npos) << errors[0];
}

TEST_F(GameDataLoaderTest, DuplicateIdKeepsTheFirstRecord) {
    // The enemy ids are written once as a number and once as text. They are compared after
    // parsing, so 2 and "2" clash.
    Load({{"Gun", R"([{"ID":3,"Name":"First"}, {"ID":3,"Name":"Second"}])"},
          {"Enemy", R"([{"ID":2,"HP":5}, {"ID":"2","HP":50}])"}});
    EXPECT_EQ(m_Data.GetGunConfig(3)->name, "First");
    EXPECT_EQ(m_Data.GetEnemyConfig(2)->hp.ToDouble(), 5.0);
    const std::vector<std::string> errors = LinesStartingWith("Erro  ");
    ASSERT_EQ(errors.size(), 2u);
    // The gun's message comes first of the two, as Gun is loaded before Enemy.
    EXPECT_NE(errors[0].find("id 3 is already loaded"), std::string::npos) << errors[0];
}

TEST_F(GameDataLoaderTest, BadListItemIsSkippedWithItsRecordPosition) {
    // Only the x is lost: blanks around the 3 are trimmed and the record keeps 1 and 3. The
    // skipped item is logged on an Errr line, not as a dropped record.
    Load({{"Enemy", R"([{"ID":1,"HP":8}, {"ID":2,"HP":8,"Weapons":"1,x, 3 "}])"}});
    ASSERT_NE(m_Data.GetEnemyConfig(2), nullptr);
    EXPECT_EQ(m_Data.GetEnemyConfig(2)->weapons, (std::vector<int>{1, 3}));
    const std::vector<std::string> items = LinesStartingWith("Errr ");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].rfind("Errr 1 e ", 0), 0u) << items[0];
    EXPECT_NE(items[0].find("\"x\""), std::string::npos) << items[0];
    EXPECT_TRUE(LinesStartingWith("Erro  ").empty());
}

// A record whose value does not parse is dropped; the records around it stay. An empty text
// where a number, a true/false or a colour belongs, and a null, an array or an object
// anywhere, do not parse: they never stand for the default.
TEST_F(GameDataLoaderTest, RecordWithAnUnreadableValueIsDropped) {
    struct Case {
        const char* table;
        const char* badRecord;
        const char* expectedInMessage;
    };
    // Each row pairs an unreadable record with words its message must hold. No valid record uses
    // id 9, so the getters below cannot find a good one by mistake; rows for boxes, prices or a
    // bad id rest on the log line alone.
    const Case cases[] = {
        {"Gun", R"({"ID":9,"Power":"strong"})", "\"Power\""},
        {"Gun", R"({"ID":9,"IsShowHP":"maybe"})", "\"IsShowHP\""},
        {"Gun", R"({"ID":9,"NameTextID":"1.5"})", "\"NameTextID\""},
        {"Gun", R"({"ID":"nine"})", "\"ID\""},
        {"Enemy", R"({"ID":9,"HP":8,"Color":"255,0"})", "three integers"},
        {"Enemy", R"({"ID":9,"HP":"lots"})", "\"HP\""},
        {"Enemy", R"({"ID":9,"HP":""})", "\"HP\" is empty"},
        {"Enemy", R"({"ID":9,"HP":null})", "\"HP\": null is not a value"},
        {"Enemy", R"({"ID":9,"HP":8,"Color":" "})", "\"Color\" is empty"},
        {"Enemy", R"({"ID":9,"HP":8,"Weapons":[1,2]})", "\"Weapons\": [1,2] is not a value"},
        {"Gun", R"({"ID":9,"Name":{"en":"Rifle"}})", "\"Name\""},
        {"Gun", R"({"ID":""})", "\"ID\" is empty"},
        {"Weapon", R"({"ID":9,"Damage":[]})", "\"Damage\""},
        {"Weapon", R"({"ID":9,"IsShakeCamBullet":""})", "\"IsShakeCamBullet\" is empty"},
        {"Weapon", R"({"ID":9,"AttackSpeed":"fast"})", "\"AttackSpeed\""},
        {"Weapon", R"({"ID":9,"IsRotateBullet":"yes"})", "\"IsRotateBullet\""},
        {"NormalBox", R"({"ID":9,"Item_ID":17})", "not an item kind"},
        {"GunPrice", R"({"Price":100})", "\"ID\" is missing"},
        {"Skill", R"({"ID":9,"L3":"x"})", "\"L3\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.badRecord);
        Log::ResetForTests();
        Log::SetQuiet(true);
        // A new object per row, so no record can remain from the row before.
        GameData fresh;
        std::map<std::string, std::string> texts = ValidTexts();
        // Cuts the outer brackets off the valid array so that its record can be joined with the
        // bad one: good first, bad second, hence record 1 in the message.
        const std::string good = texts[c.table].substr(1, texts[c.table].size() - 2);
        texts[c.table] = "[" + good + "," + c.badRecord + "]";
        std::vector<DataText> data;
        for (const auto& [name, text] : texts) {
            data.push_back({name, text});
        }
        fresh.SetDataTexts(std::move(data));
        fresh.Load();
        const std::vector<std::string> errors = LinesStartingWith("Erro  ");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::string("\"") + c.table + "\" record 1"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.expectedInMessage), std::string::npos) << errors[0];
        EXPECT_EQ(fresh.EmptyTableReport(), "");
        EXPECT_EQ(fresh.GetGunConfig(9), nullptr);
        EXPECT_EQ(fresh.GetEnemyConfig(9), nullptr);
        EXPECT_EQ(fresh.GetWeaponConfig(9), nullptr);
        EXPECT_EQ(fresh.GetSkillConfig(9), nullptr);
    }
}

// A number that is no finite number is refused in every table, and so is one of 0 or below
// where only a value above zero makes sense: the record is dropped with one line naming it.
TEST_F(GameDataLoaderTest, NonFiniteOrNonPositiveValuesDropTheirRecord) {
    struct Case {
        const char* table;
        const char* badRecord;
        const char* expectedInMessage;
    };
    // 1e999 is too large for a double, and -0 is refused like 0, because a value has to be above
    // zero and not merely not below it. HP has no default for enemies, so leaving it out drops the
    // record as well, whereas a gun without it gets 100.
    const Case cases[] = {
        {"Enemy", R"({"ID":9,"HP":"nan"})", "\"HP\": \"nan\" is not a finite number"},
        {"Enemy", R"({"ID":9,"HP":"inf"})", "\"HP\": \"inf\" is not a finite number"},
        {"Enemy", R"({"ID":9,"HP":"-inf"})", "\"HP\": \"-inf\" is not a finite number"},
        {"Enemy", R"({"ID":9,"HP":"1e999"})", "\"HP\""},
        {"Enemy", R"({"ID":9,"HP":0})", "\"HP\": \"0\" must be above 0"},
        {"Enemy", R"({"ID":9,"HP":"-3"})", "\"HP\": \"-3\" must be above 0"},
        {"Enemy", R"({"ID":9,"HP":"-0"})", "must be above 0"},
        {"Enemy", R"({"ID":9})", "\"HP\" is missing"},
        {"Enemy", R"({"ID":9,"HP":8,"Speed":"nan"})", "\"Speed\""},
        {"Enemy", R"({"ID":9,"HP":8,"Speed":-1})", "\"Speed\": \"-1\" must be above 0"},
        {"Enemy", R"({"ID":9,"HP":8,"MaxSpeed":0})", "\"MaxSpeed\""},
        {"Enemy", R"({"ID":9,"HP":8,"Acceleration":"inf"})", "\"Acceleration\""},
        {"Weapon", R"({"ID":9,"Damage":0})", "\"Damage\": \"0\" must be above 0"},
        {"Weapon", R"({"ID":9,"Damage":-5})", "\"Damage\""},
        {"Weapon", R"({"ID":9,"AttackSpeed":0})", "\"AttackSpeed\""},
        {"Weapon", R"({"ID":9,"AttackSpeed":"nan"})", "\"AttackSpeed\""},
        {"Weapon", R"({"ID":9,"AttackRange":-4})", "\"AttackRange\""},
        {"Weapon", R"({"ID":9,"BulletSpeed":"inf"})", "\"BulletSpeed\""},
        {"Weapon", R"({"ID":9,"SlowRate":"nan"})", "\"SlowRate\""},
        {"Gun", R"({"ID":9,"Power":"inf"})", "\"Power\""},
        {"GunPrice", R"({"ID":9,"Price":0})", "\"Price\": \"0\" must be above 0"},
        {"GunPrice", R"({"ID":9,"Price":-100})", "\"Price\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.badRecord);
        Log::ResetForTests();
        Log::SetQuiet(true);
        std::map<std::string, std::string> texts = ValidTexts();
        const std::string good = texts[c.table].substr(1, texts[c.table].size() - 2);
        Load({{c.table, "[" + good + "," + c.badRecord + "]"}});
        // The lines are collected before the getters run, because GetGunPrice logs an Erro line of
        // its own for a gun without a price.
        const std::vector<std::string> errors = LinesStartingWith("Erro  ");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::string("\"") + c.table + "\" record 1"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.expectedInMessage), std::string::npos) << errors[0];
        EXPECT_EQ(m_Data.EmptyTableReport(), "");
        EXPECT_EQ(m_Data.GetEnemyConfig(9), nullptr);
        EXPECT_EQ(m_Data.GetWeaponConfig(9), nullptr);
        EXPECT_EQ(m_Data.GetGunConfig(9), nullptr);
        EXPECT_EQ(m_Data.GetGunPrice(9), 0);
    }
    // 1e-300 is tiny but does not round to zero in a double, and a Speed of 0.5 shows that the
    // limit is above 0, not 1 or more.
    Load({{"Enemy", R"([{"ID":1,"HP":"1e-300","Speed":0.5}])"}});
    EXPECT_NE(m_Data.GetEnemyConfig(1), nullptr) << "a tiny value above zero is still one";
}

// The board cannot do without the first gun, the big gun and its weapon, nor a weapon a gun
// fires: a table without them is reported by the ids missing.
TEST_F(GameDataLoaderTest, RecordsTheBoardNeedsWithoutARecordAreReported) {
    const std::string bigGun = R"({"ID":7,"Weapons":"7"})";
    const std::string bigWeapon = R"({"ID":7,"Damage":9})";
    struct Case {
        std::string guns;
        std::string weapons;
        std::string report;
    };
    // Ids are listed in rising order, and the Gun and Weapon parts are joined by a semicolon. In
    // the last row gun 7 has no record, yet weapon 7 is still asked for: it is needed in its own
    // right, while weapon 3 is asked for because gun 2 fires it.
    const Case cases[] = {
        {R"([{"ID":1,"Weapons":"1"},)" + bigGun + "]", R"([{"ID":1,"Damage":3},)" + bigWeapon + "]", ""},
        {"[" + bigGun + "]", R"([{"ID":1,"Damage":3},)" + bigWeapon + "]",
         "Configuration text \"Gun\" has no record for the guns the board needs: 1"},
        {R"([{"ID":1,"Weapons":"1"}])", R"([{"ID":1,"Damage":3},)" + bigWeapon + "]",
         "Configuration text \"Gun\" has no record for the guns the board needs: 7"},
        {R"([{"ID":1,"Weapons":"1"},)" + bigGun + "]", R"([{"ID":1,"Damage":3}])",
         "Configuration text \"Weapon\" has no record for the weapons the guns fire: 7"},
        {R"([{"ID":1,"Weapons":"1,4"},{"ID":2,"Weapons":"5"},)" + bigGun + "]", R"([{"ID":1,"Damage":3},)" + bigWeapon + "]",
         "Configuration text \"Weapon\" has no record for the weapons the guns fire: 4, 5"},
        {R"([{"ID":2,"Weapons":"3"}])", R"([{"ID":1,"Damage":3}])",
         "Configuration text \"Gun\" has no record for the guns the board needs: 1, 7; "
         "Configuration text \"Weapon\" has no record for the weapons the guns fire: 3, 7"},
    };
    for (const Case& c : cases) {
        Load({{"Gun", c.guns}, {"Weapon", c.weapons}});
        EXPECT_EQ(m_Data.MissingGunReport(), c.report) << c.guns << " " << c.weapons;
    }
}

// A colour channel outside 0-255 is taken as the nearest and told; the record stays. An empty
// text stays an empty name or list.
TEST_F(GameDataLoaderTest, AColourChannelOutOfRangeIsClampedAndTheRecordKept) {
    Load({{"Enemy", R"([{"ID":1,"HP":8,"Color":"300,-5,128","Name":"","Weapons":""}])"}});
    const CharacterInfo* enemy = m_Data.GetEnemyConfig(1);
    ASSERT_NE(enemy, nullptr);
    EXPECT_FLOAT_EQ(enemy->color.r, 1.0f);
    EXPECT_FLOAT_EQ(enemy->color.g, 0.0f);
    EXPECT_FLOAT_EQ(enemy->color.b, 128.0f / 255.0f);
    EXPECT_EQ(enemy->name, "");
    EXPECT_TRUE(enemy->weapons.empty());
    const std::vector<std::string> errors = LinesStartingWith("Erro  ");
    // One line for each clamped channel. They carry the same prefix as dropped records, so the
    // prefix alone does not mean that a record is gone.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("\"Enemy\" record 0 key \"Color\": 300 is outside 0-255, taken as 255"), std::string::npos);
    EXPECT_NE(errors[1].find("-5 is outside 0-255, taken as 0"), std::string::npos);
}

// Every enemy a wave can ask for must have a record; the report names the missing ones.
TEST_F(GameDataLoaderTest, EnemiesTheWavesNeedWithoutARecordAreReported) {
    Load({{"Enemy", R"([{"ID":1,"HP":8},{"ID":2,"HP":8},{"ID":3,"HP":8},{"ID":5,"HP":8}])"}});
    // A table with some records is not empty, so this report stays silent and the gap shows in the
    // enemy report: the waves use ids 1 to 6.
    EXPECT_EQ(m_Data.EmptyTableReport(), "");
    EXPECT_EQ(m_Data.MissingEnemyReport(),
              "Configuration text \"Enemy\" has no record for the enemies the waves need: 4, 6");
    Load({{"Enemy", R"([{"ID":1,"HP":8},{"ID":2,"HP":8},{"ID":3,"HP":8},{"ID":4,"HP":8},{"ID":5,"HP":8},{"ID":6,"HP":8}])"}});
    EXPECT_EQ(m_Data.MissingEnemyReport(), "");
}

TEST_F(GameDataLoaderTest, ValuesReadFromStringsOrNumbersAndAbsentKeysTakeDefaults) {
    // Numbers may come as text, true and false in other letter cases, and colour parts with blanks
    // around them.
    Load({{"Weapon", R"([{"ID":"2","Damage":"7","AttackSpeed":0.75,"IsShakeCamBullet":"TRUE",
                          "IsRotateBullet":"False","BulletIncreaseAmount":"0.5","Color":" 10, 20 ,30"},
                         {"ID":3}])"}});
    const PartInfo* two = m_Data.GetWeaponConfig(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->damage, 7);
    EXPECT_FLOAT_EQ(two->attackSpeed, 0.75f);
    EXPECT_TRUE(two->isShakeCamBullet);
    EXPECT_FALSE(two->isRotateBullet);
    EXPECT_FLOAT_EQ(two->bulletIncreaseAmount, 0.5f);
    EXPECT_FLOAT_EQ(two->bulletColor.r, 10.0f / 255.0f);
    EXPECT_FLOAT_EQ(two->bulletColor.b, 30.0f / 255.0f);
    const PartInfo* three = m_Data.GetWeaponConfig(3);
    ASSERT_NE(three, nullptr);
    // Weapon 3 gives nothing but its id. An absent Damage reads as 0 and keeps the record, whereas
    // a written Damage of 0 drops it.
    EXPECT_EQ(three->bulletColor, Color::White());
    EXPECT_EQ(three->damage, 0);
    EXPECT_EQ(three->bulletName, "");
    EXPECT_EQ(m_Data.GetWeaponConfig(99), nullptr);
}

// A gun kind fires a laser when its first weapon's table says so, whatever its id.
TEST_F(GameDataLoaderTest, AGunIsALaserWhenItsFirstWeaponIs) {
    // ShootType 1 is the laser. Guns 3 and 4 hold the same two weapons in opposite order, so the
    // first place alone decides.
    Load({{"Weapon", R"([{"ID":1,"ShootType":0},{"ID":2,"ShootType":1}])"},
          {"Gun", R"([{"ID":3,"Weapons":"2,1"},{"ID":4,"Weapons":"1,2"},{"ID":6,"Weapons":"1"},{"ID":5,"Weapons":""}])"}});
    EXPECT_TRUE(m_Data.IsLaserGun(3));
    EXPECT_FALSE(m_Data.IsLaserGun(4));
    EXPECT_FALSE(m_Data.IsLaserGun(6));
    // With no first weapon, or no gun at all, the answer is false; an empty list has no first
    // entry to look up.
    EXPECT_FALSE(m_Data.IsLaserGun(5)) << "no weapon";
    EXPECT_FALSE(m_Data.IsLaserGun(9)) << "no such gun";
}

TEST_F(GameDataLoaderTest, AbilitiesPairTypesWithEachRanksValues) {
    // The lists are read by column. Type 7 takes the first value of every rank list, 2, 3, 4, 5,
    // and type 1 the second, 5, 6, 7, 8. Ranks count from 1, so rank 1 of ATTACK_SPEED is 5.
    Load({{"Gun", R"([{"ID":2,"AbilityPowers":"7,1","Values_1":"2,5","Values_2":"3,6","Values_3":"4,7",
                       "Values_4":"5,8"}])"}});
    const CharacterInfo* gun = m_Data.GetGunConfig(2);
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(gun->abilityConfigs.size(), 2u);
    EXPECT_EQ(gun->abilityConfigs[0].abilityType, AbilityType::GATLING);
    EXPECT_EQ(gun->abilityConfigs[1].abilityType, AbilityType::ATTACK_SPEED);
    EXPECT_EQ(gun->abilityConfigs[1].GetValueByRank(1).ToDouble(), 5.0);
    EXPECT_EQ(gun->abilityConfigs[1].GetValueByRank(4).ToDouble(), 8.0);
    // Ranks keep growing past 4: the last value holds.
    EXPECT_EQ(gun->abilityConfigs[1].GetValueByRank(6).ToDouble(), 8.0);
}

TEST_F(GameDataLoaderTest, AbilityListShorterThanTheTypesDropsTheGun) {
    // The x in the second rank list is skipped like other bad list items, which leaves one value
    // for two types. Values are matched to types by position, so a short list cannot be paired and
    // the whole gun goes.
    Load({{"Gun", R"([{"ID":1},
                      {"ID":2,"AbilityPowers":"7,1","Values_1":"2,5","Values_2":"3,x","Values_3":"4,7",
                       "Values_4":"5,8"}])"}});
    EXPECT_EQ(m_Data.GetGunConfig(2), nullptr);
    EXPECT_NE(m_Data.GetGunConfig(1), nullptr);
    ASSERT_EQ(LinesStartingWith("Errr 1 e ").size(), 1u);
    const std::vector<std::string> errors = LinesStartingWith("Erro  ");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("rank 2"), std::string::npos) << errors[0];
}

TEST_F(GameDataLoaderTest, BoxGettersReturnCopiesOfTheirOwnTable) {
    Load({{"RareBox", R"([{"ID":1,"Item_ID":1,"Amount":5,"Chance":10},{"ID":2,"Item_ID":5,"Amount":3,"Chance":4}])"}});
    std::vector<BoxRewardPackage> rare = m_Data.GetRareBoxRewards();
    ASSERT_EQ(rare.size(), 2u);
    EXPECT_EQ(rare[1].itemPack.item, Item::RANDOM_GUN_CARD);
    EXPECT_EQ(rare[1].itemPack.amount.ToDouble(), 3.0);
    EXPECT_EQ(rare[1].chance, 4);
    // Emptying the returned list must not touch the table, which the next call checks by still
    // finding two.
    rare.clear();
    EXPECT_EQ(m_Data.GetRareBoxRewards().size(), 2u);
    EXPECT_EQ(m_Data.GetCommonBoxRewards()[0].itemPack.item, Item::GOLD);
    EXPECT_EQ(m_Data.GetEpicBoxRewards()[0].itemPack.item, Item::RANDOM_GUN_CARD);
}

TEST_F(GameDataLoaderTest, SkillWithOnlyTheFirstLevelGetsNineZeros) {
    // The second record repeats id 4 with another L0, so the 7 below also shows which of the two
    // is found.
    Load({{"Skill", R"([{"ID":4,"L0":"7"},{"ID":4,"L0":1}])"}});
    const SkillConfig* skill = m_Data.GetSkillConfig(4);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->values, (std::vector<int>{7, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Levels count from 1 and the list from 0: level 1 reads L0, and level 0 gives 0 instead of
    // reading before the start.
    EXPECT_EQ(skill->GetValueByLevel(1), 7);
    EXPECT_EQ(skill->GetValueByLevel(0), 0);
    EXPECT_EQ(skill->GetSpriteName(), "ico-skill-4");
    // Skills are a list in file order: both stay, the first answers the lookup.
    EXPECT_EQ(m_Data.GetAllSkillConfig().size(), 2u);
}

TEST_F(GameDataLoaderTest, CodeBuiltTablesListTheGunsAndTheBossBoxCards) {
    Load({});
    // The Gun text lists just gun 1, yet ids 1 to 6 come back: this list does not follow the
    // loaded records.
    EXPECT_EQ(m_Data.GetActiveGunIDs(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    const std::pair<int, int> cards[] = {{5, 2}, {10, 3}, {20, 4}, {50, 5}, {100, 6}};
    for (const auto& [level, gunID] : cards) {
        const BoxRewardConfig* config = m_Data.GetBoxRewardConfigByLevel(level);
        ASSERT_NE(config, nullptr) << level;
        ASSERT_EQ(config->rewards.size(), 1u);
        EXPECT_EQ(config->rewards[0].item, Item::GUN_CARD);
        EXPECT_EQ(config->rewards[0].id2, gunID);
        EXPECT_EQ(config->rewards[0].GetAmount().ToDouble(), 1.0);
    }
    // Levels must match exactly; 7 does not fall back to the entry for 5.
    EXPECT_EQ(m_Data.GetBoxRewardConfigByLevel(7), nullptr);
}

TEST_F(GameDataLoaderTest, MissingOrUnreadableTextIsReportedByName) {
    // Four ways to lose a table: no text at all, JSON cut short, an object where an array belongs,
    // and an empty array.
    Load({{"Skill", "<absent>"}, {"Weapon", "[{\"ID\":1,"}, {"EpicBox", R"({"ID":1})"}, {"Enemy", "[]"}});
    const std::vector<std::string> errors = LinesStartingWith("Erro  ");
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Erro  Configuration text \"Skill\" is missing"), errors.end());
    EXPECT_EQ(LinesStartingWith("Erro  Configuration text \"Weapon\" is not valid JSON: ").size(), 1u);
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "Erro  Configuration text \"EpicBox\" is not a JSON array of records"),
              errors.end());
    // All four are named, in an order of the report's own: sorted by name, Weapon would come last.
    EXPECT_EQ(m_Data.EmptyTableReport(),
              "Configuration tables missing, unreadable or empty: \"Weapon\", \"Enemy\", \"EpicBox\", \"Skill\"");
    EXPECT_NE(m_Data.GetGunConfig(1), nullptr);
}

TEST_F(GameDataLoaderTest, GunPriceLookupsOfAMissingGunGiveZeroAndALogLine) {
    Load({});
    EXPECT_EQ(m_Data.GetGunPrice(1), 12);
    EXPECT_EQ(m_Data.GetUnlockGunLevel(1), 1);
    EXPECT_EQ(m_Data.GetGunPrice(6), 0);
    EXPECT_EQ(m_Data.GetUnlockGunLevel(6), 0);
    // Each getter logs the miss once, so two calls give two lines.
    EXPECT_EQ(LinesStartingWith("Erro  no \"GunPrice\" record for gun 6").size(), 2u);
}

TEST_F(GameDataLoaderTest, TheSharedInstanceIsEmptiedBetweenRuns) {
    GameData::Instance().SetDataTexts({{"Gun", R"([{"ID":1}])"}});
    GameData::Instance().Load();
    ASSERT_NE(GameData::Instance().GetGunConfig(1), nullptr);
    ResetAllProcessState();
    EXPECT_EQ(GameData::Instance().GetGunConfig(1), nullptr);
    // The raw texts must go as well as the parsed records; otherwise a later Load could bring the
    // old gun back.
    EXPECT_EQ(GameData::Instance().GetDataAssets("Gun"), nullptr);
}

}  // namespace
}  // namespace korvanta
