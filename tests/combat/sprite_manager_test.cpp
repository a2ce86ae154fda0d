/*
 * Checks the picture and template catalogue and the effect pools it fills. The lookups run against
 * the shipped catalogue for known names, for missing ones and for ranks out of range, and once
 * against a catalogue built by hand from bad records. The last two tests follow the pools: the
 * first frame after the catalogue is made preloads them, and a spawned number must return to its
 * pool when its animation ends. Log lines serve as evidence where a bad entry is skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "combat_fixture.h"
#include "config/part_info.h"
#include "foundation/pool.h"
#include "foundation/simple_pool.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/text.h"
#include "combat/ui_damaged_effect.h"
#include "ui/ui_earning_gold_fx.h"

namespace korvanta {
namespace {

class SpriteManagerTest : public CombatTest {
protected:
    // Matches any part of a recent line, so a test can leave out whatever the log puts around the
    // message.
    static bool Logged(const std::string& part) {
        const auto lines = Log::RecentLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(SpriteManagerTest, TheShippedCatalogueFindsEveryPictureAndTemplateByName) {
    SpriteManager* catalogue = MakeSpriteManager();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(SpriteManager::Instance(), catalogue);
    EXPECT_EQ(catalogue->GetGunSprite(3, 2), "guns/gun_3_2");
    EXPECT_EQ(catalogue->GetUIGunSprite(3, 2), "guns/gun_3_2");
    EXPECT_EQ(catalogue->GetUIBigGunSprite(4), "bigun/bigun_4");
    EXPECT_EQ(catalogue->GetBaseGunSprite("gun_base_5"), "guns/gun_base_5");
    EXPECT_EQ(catalogue->GetSkillSprite("ico-skill-3"), "icons/ico-skill-3");
    EXPECT_EQ(catalogue->GetAbilitySprite(AbilityType::POISON), "icons/ability_poison");
    EXPECT_EQ(catalogue->GetGunPackageBorderSprite(2), "packages/package_border_2");
    EXPECT_EQ(*catalogue->GetItemSprite(Item::GEM), "icons/icon_gem");
    ASSERT_NE(catalogue->GetBulletSpriteByName("bullet_blaster"), nullptr);
    // The name and the file differ here: a catalogue entry can give a picture a name of its own,
    // in the form name=path.
    EXPECT_EQ(*catalogue->GetBulletSpriteByName("bullet_blaster"), "fx/bullet_rifle");
    EXPECT_NE(catalogue->GetBulletTemplate("Bullet"), nullptr);
    EXPECT_NE(catalogue->GetGunTemplate("Gun_6"), nullptr);
    EXPECT_NE(catalogue->GetIngameObjectTemplate("Effect_AoeExplode"), nullptr);
    EXPECT_EQ(catalogue->GetGunPackageBorderColor(2), (Color{247 / 255.0f, 137 / 255.0f, 59 / 255.0f, 1.0f}));
    // Every weapon's configured bullet picture is known.
    LoadGameData();
    for (int id = 1; id <= 7; ++id) {
        const PartInfo* weapon = GameData::Instance().GetWeaponConfig(id);
        ASSERT_NE(weapon, nullptr);
        EXPECT_NE(catalogue->GetBulletSpriteByName(weapon->bulletAssetName), nullptr) << weapon->bulletAssetName;
    }
}

TEST_F(SpriteManagerTest, MissingEntriesGiveNothingRedThePlaceholderOrTheHighestRank) {
    SpriteManager* catalogue = MakeSpriteManager();
    EXPECT_EQ(catalogue->GetGunPackageBorderColor(42), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(catalogue->GetBulletTemplate("Bullet_9"), nullptr);
    EXPECT_EQ(catalogue->GetBulletSpriteByName("nothing"), nullptr);
    EXPECT_EQ(catalogue->GetGunSprite(2, 7), "guns/gun_2_4") << "ranks above the last picture show the highest";
    // A saved rank can be anything: the highest picture is found at once, not rank by rank.
    EXPECT_EQ(catalogue->GetUIGunSprite(2, std::numeric_limits<int>::max()), "guns/gun_2_4");
    EXPECT_EQ(catalogue->GetUIBigGunSprite(std::numeric_limits<int>::max()), "bigun/bigun_5");
    // The fallback only goes downwards. Rank 7 of gun 2 can drop to picture 4, but below rank 1
    // there is nothing to drop to, so the placeholder comes back.
    EXPECT_EQ(catalogue->GetGunSprite(1, 0), SpriteManager::kPlaceholder);
    EXPECT_EQ(catalogue->GetGunPackageBorderSprite(9), "packages/package_border_4");
    EXPECT_EQ(catalogue->GetGunSprite(9, 1), SpriteManager::kPlaceholder);
    EXPECT_TRUE(Logged("no board gun picture gun_9_1, the placeholder stands in"));
    EXPECT_EQ(catalogue->GetSkillSprite("ico-skill-99"), SpriteManager::kPlaceholder);
}

TEST_F(SpriteManagerTest, BadRecordsAndRepeatedNamesAreLoggedAndSkipped) {
    // Built by hand because the bad lists must be in the fields before Init reads them.
    GameObject* object = GameObject::Create("Catalogue");
    SpriteManager* catalogue = object->AddComponent<SpriteManager>();
    // An entry without "=" is named after the last part of its path, so both entries claim
    // "bullet_rifle".
    catalogue->m_BulletSprites = {"fx/bullet_rifle", "bullet_rifle=fx/bullet_twin"};
    // One good record, one whose id is not a number and one whose colour cannot be read. The
    // unreadable colour costs the third its whole record, so looking up id 2 gives null. Entries
    // are counted from 0 in the log, which makes the second one "entry 1".
    catalogue->m_GunPackageSpritesJson = R"([{"id": 1, "packTextColor": "#00FF00"}, {"id": "x"}, {"id": 2, "packTextColor": "red"}])";
    catalogue->m_AbilityIconsJson = "not json";
    catalogue->Init();
    EXPECT_EQ(*catalogue->GetBulletSpriteByName("bullet_rifle"), "fx/bullet_rifle") << "the first one stays";
    EXPECT_TRUE(Logged("m_BulletSprites names \"bullet_rifle\" twice"));
    EXPECT_EQ(catalogue->GetGunPackageBorderColor(1), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(catalogue->GetGunPackageSpriteConfig(2), nullptr);
    EXPECT_TRUE(Logged("m_GunPackageSprites entry 1 is not readable"));
    EXPECT_TRUE(Logged("m_AbilityIcons is not a JSON list"));
}

TEST_F(SpriteManagerTest, TheFirstFramePreloadsTheEffectsUnlessInTheEditor) {
    SpriteManager* catalogue = MakeSpriteManager();
    catalogue->isEditor = true;
    // Drops any pool of this name first, so that finding one after the frame can only mean that
    // the preload made it.
    SimplePool::Release("AoeEffect");
    RunFrames(1, 0.1f);
    EXPECT_EQ(SimplePool::Find("AoeEffect"), nullptr);

    // Starts over inside the same test: the process-wide state is cleared and the fixture set up
    // again, so the next frame is once more the first one for a new catalogue, this time with
    // isEditor left alone.
    ResetAllProcessState();
    SetUp();
    MakeSpriteManager();
    SimplePool::Release("AoeEffect");
    RunFrames(1, 0.1f);
    ASSERT_NE(SimplePool::Find("AoeEffect"), nullptr);
    EXPECT_EQ(SimplePool::Find("AoeEffect")->FreeCount(), 10u);
    EXPECT_EQ(SimplePool::Find("UIDamagedFx")->FreeCount(), 20u);
}

TEST_F(SpriteManagerTest, FloatingNumbersShowTheirTextAndGoBackToTheirPoolWhenTheirAnimationEnds) {
    MakeSpriteManager();
    // The preload of this frame fills the pools that Spawn draws on below.
    RunFrames(1, 0.1f);
    GameObject* damaged = SimplePool::Spawn("UIDamagedFx", {1, 1}, 0);
    auto* number = damaged->GetComponent<UIDamagedEffect>();
    number->SetDamage(BigNumber(12));
    EXPECT_EQ(number->m_TextDamage->m_Text, "12");
    GameObject* gold = SimplePool::Spawn("UIGoldFx", {1, 1}, 0);
    auto* coins = gold->GetComponent<UIEarningGoldFx>();
    coins->SetGold(BigNumber(999));
    EXPECT_EQ(coins->m_TextGold->m_Text, "+999");
    coins->SetGold(BigNumber(1500));
    // The expected text comes from the number's own formatter, so this checks the plus sign and
    // the argument 1000, not the short form itself.
    EXPECT_EQ(coins->m_TextGold->m_Text, "+" + BigNumber(1500).ToString(1000));

    // 1.2 s is enough for both animations to run out.
    RunFrames(12, 0.1f);
    EXPECT_FALSE(damaged->IsActiveSelf());
    EXPECT_FALSE(gold->IsActiveSelf());
    // 20 were preloaded and one was taken out, so 20 free again means that it went back instead of
    // being destroyed.
    EXPECT_EQ(SimplePool::Find("UIDamagedFx")->FreeCount(), 20u);
}

}  // namespace
}  // namespace korvanta
