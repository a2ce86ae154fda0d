/*
 * A small value type pairing a skill id with its points, and deriving progress figures from the
 * ten-point cap.
 */
#pragma once

#include <string>

namespace korvanta {

// The player's level in one skill, 0 to 10 points.
class SkillBuild {
public:
    static constexpr int kMaxPoint = 10;

    int id = 0;
    int point = 0;

    SkillBuild() = default;
    SkillBuild(int _id, int _point) : id(_id), point(_point) {}

    void LevelUp() { ++point; }
    bool IsMax() const { return point == kMaxPoint; }
    // The cast keeps the division in floating point: 7 points give 0.7, where integer division
    // would give 0.
    float GetLevelProgress() const { return static_cast<float>(point) / kMaxPoint; }
    std::string GetLevelProgressString() const { return std::to_string(point) + "/10"; }
    int GetPoint() const { return point; }

    friend bool operator==(const SkillBuild&, const SkillBuild&) = default;
};

}  // namespace korvanta
