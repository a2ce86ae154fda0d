#pragma once

namespace korvanta {

// A busy fight on one screen, for measuring the frame time (--combat-stage): the first
// world's ground and road, 30 firing guns of three weapons (blaster, gatling, rocket with its
// blasts) around 10 enemies that never die, and 300 more bullets drifting outwards, all drawn
// with the game's own pictures and effects. The load of the combat benchmark, on screen.
class CombatStage {
public:
    static constexpr int kGuns = 30;
    static constexpr int kEnemies = 10;
    static constexpr int kBullets = 300;

    // Builds the stage in place of the first scene; false (and a log line) when the tables,
    // the picture catalogue or a template cannot be read.
    static bool Build();
};

}  // namespace korvanta
