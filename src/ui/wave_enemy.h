#pragma once

#include <string>

namespace korvanta {

// What a wave sends, as the screens announce it: the picture of its enemies (of its boss on
// a boss wave) and the boss's name, from the world whose enemies the spawner takes for that
// wave. "" without a picture catalogue.
class WaveEnemy {
public:
    static std::string Picture(int wave);
    static std::string BossName(int wave);
};

}  // namespace korvanta
