#pragma once

#include <string>

namespace korvanta {

// One row of a picture-by-enemy table (the catalogue's, the level widget's): the enemy id
// and its picture.
struct EnemySprite {
    int id = 0;
    std::string sprite;
};

}  // namespace korvanta
