/*
 * Fills one wave element from a wave number, an enemy id and a lock flag. Setup looks its pictures
 * up in tables that the template supplies, the enemy table through the JSON reader registered in
 * Describe, so those fields must be set first. It ends in SetCurrentLevel, which can also be
 * called alone to move the lock without redrawing the rest.
 */
#include "ui/ui_level.h"

#include <nlohmann/json.hpp>

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/json_depth.h"
#include "platform/text.h"

namespace korvanta {

namespace {

constexpr int kBossEvery = 5;

}  // namespace

bool UILevel::ReadEnemySprites(UILevel& level, const FieldValue& value) {
    // The depth limit is checked before the parser sees the text. With exceptions turned off,
    // malformed JSON comes back as a discarded value, which fails the array test below.
    if (!JsonDepth::IsWithinLimit(value.text)) return false;
    const nlohmann::json rows = nlohmann::json::parse(value.text, nullptr, false);
    if (!rows.is_array()) return false;
    level.m_EnemySprites.clear();
    for (const nlohmann::json& row : rows) {
        if (!row.is_object() || !row.contains("id") || !row["id"].is_number_integer() || !row.contains("sprite") ||
            !row["sprite"].is_string()) {
            return false;
        }
        level.m_EnemySprites.push_back({row["id"].get<int>(), row["sprite"].get<std::string>()});
    }
    return true;
}

void UILevel::Setup(int level, int enemyID, bool isLock) {
    if (m_TextLevel) m_TextLevel->SetText(std::to_string(level));
    if (m_ImageEnemyType) {
        std::string picture;
        // The first row with the id wins. An id without a row leaves the name empty, and the
        // picture object is then hidden.
        for (const EnemySprite& row : m_EnemySprites) {
            if (row.id == enemyID) {
                picture = row.sprite;
                break;
            }
        }
        m_ImageEnemyType->SetSprite(picture);
        m_ImageEnemyType->gameObject().SetActive(!picture.empty());
    }
    // Wave 10 leaves remainder 0 and takes the boss border at index 0; wave 7 leaves 2 and takes
    // index 1.
    const bool isBoss = level % kBossEvery == 0;
    const std::size_t border = isBoss ? 0 : 1;
    if (m_ImageLock && border < m_EnemyBorderSprites.size()) m_ImageLock->SetSprite(m_EnemyBorderSprites[border]);
    if (m_NormalPack) m_NormalPack->SetActive(!isBoss);
    if (m_BossPack) m_BossPack->SetActive(isBoss);
    SetCurrentLevel(!isLock);
}

void UILevel::SetCurrentLevel(bool isCurrent) {
    IsLock = !isCurrent;
    if (m_ImageLock) m_ImageLock->gameObject().SetActive(!isCurrent);
}

void UILevel::Describe(ComponentTypeBuilder<UILevel>& type) {
    type.Field("m_TextLevel", &UILevel::m_TextLevel)
        .Field("m_NormalPack", &UILevel::m_NormalPack)
        .Field("m_BossPack", &UILevel::m_BossPack)
        .Field("m_ImageEnemyType", &UILevel::m_ImageEnemyType)
        .Field("m_EnemyBorderSprites", &UILevel::m_EnemyBorderSprites)
        .Custom("m_EnemySprites", FieldKind::JSON, &ReadEnemySprites)
        .Field("m_ImageLock", &UILevel::m_ImageLock);
}

}  // namespace korvanta
