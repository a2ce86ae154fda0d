/*
 * Picks a box's random rewards: the box type selects a count and a GameData table, and Draw takes
 * that many rows by weight. The three steps are separate calls, so a caller can pass Draw its own
 * rows.
 */
#include "ui/box_reward_draw.h"

#include <string>

#include "config/game_data.h"
#include "foundation/chance_table.h"
#include "platform/log.h"

namespace korvanta {

int BoxRewardDraw::RandomRewardCount(BoxType boxType) {
    switch (boxType) {
        case BoxType::EPIC:
            return 5;
        case BoxType::RARE:
            return 3;
        default:
            return 2;
    }
}

std::vector<BoxRewardPackage> BoxRewardDraw::RewardTable(BoxType boxType) {
    const GameData& data = GameData::Instance();
    switch (boxType) {
        case BoxType::EPIC:
            return data.GetEpicBoxRewards();
        case BoxType::RARE:
            return data.GetRareBoxRewards();
        default:
            return data.GetCommonBoxRewards();
    }
}

std::vector<ItemPackage> BoxRewardDraw::Draw(const std::vector<BoxRewardPackage>& rows, int count) {
    ChanceTable<int> table;
    // The table holds row numbers rather than packages, so removing a drawn one takes out exactly
    // that row even if another has the same content.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) table.AddItem(i, rows[i].chance);
    std::vector<ItemPackage> drawn;
    // With weights 5, 0 and 3 and a count of 5, two draws use up the weight and the loop ends with
    // 2 of 5.
    while (static_cast<int>(drawn.size()) < count && table.total > 0) {
        const int row = table.GetRandomItem();
        table.RemoveItem(row);
        const ItemPackage& source = rows[row].itemPack;
        ItemPackage copy(source.item, source.amount);
        copy.id2 = source.id2;
        drawn.push_back(copy);
    }
    if (static_cast<int>(drawn.size()) < count) {
        Log::Write("Erro  box table ran dry: " + std::to_string(drawn.size()) + " of " + std::to_string(count) +
                   " rewards drawn");
    }
    return drawn;
}

}  // namespace korvanta
