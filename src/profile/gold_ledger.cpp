/*
 * Sums the gold paid out during a run in one process-wide ledger, with kill gold and opened boxes
 * also noted separately. Kill gold is part of the total as well, so the two sums must not be added
 * together.
 */
#include "profile/gold_ledger.h"

#include "config/game_data.h"
#include "platform/process_state.h"

namespace korvanta {

namespace {

constexpr int kNormalWaveEnemies = 10;

struct Ledger {
    BigNumber total;
    BigNumber kills;
    std::vector<double> boxes;
};

Ledger& TheLedger() {
    static Ledger ledger;
    static const bool registered = (RegisterProcessReset([] { ledger = Ledger{}; }), true);
    (void)registered;
    return ledger;
}

}  // namespace

BigNumber GoldLedger::WaveKillGold(int wave) {
    return GameData::GetBaseEnemyGoldEarn(wave) * BigNumber(kNormalWaveEnemies);
}

void GoldLedger::Earned(const BigNumber& gold) { TheLedger().total = TheLedger().total + gold; }

void GoldLedger::KillPaid(const BigNumber& gold) { TheLedger().kills = TheLedger().kills + gold; }

void GoldLedger::BoxOpened(const BigNumber& gold, int wave) {
    // Dividing by the wave's kill gold makes boxes of different waves comparable: with 2 gold an
    // enemy a wave pays 20, so a box of 50 is stored as 2.5.
    TheLedger().boxes.push_back((gold / WaveKillGold(wave)).ToDouble());
}

const BigNumber& GoldLedger::TotalEarned() { return TheLedger().total; }

const BigNumber& GoldLedger::KillEarned() { return TheLedger().kills; }

std::vector<double> GoldLedger::TakeBoxes() {
    std::vector<double> boxes;
    // The swap hands over the list and leaves the ledger's own empty.
    boxes.swap(TheLedger().boxes);
    return boxes;
}

void GoldLedger::ResetForTests() { TheLedger() = Ledger{}; }

}  // namespace korvanta
