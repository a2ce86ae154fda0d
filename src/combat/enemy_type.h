#pragma once

namespace korvanta {

// The kind field of an enemy, set in its template.
enum class EnemyType {
    SMALL = 0,
    MEDIUM = 1,
    BOSS = 2,
};

}  // namespace korvanta
