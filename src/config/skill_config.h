#pragma once

#include <string>
#include <vector>

namespace korvanta {

// A skill and its value at each of its ten levels (index 0 is level 1).
class SkillConfig {
public:
    static constexpr int kLevelCount = 10;

    int id = 0;
    std::vector<int> values = std::vector<int>(kLevelCount, 0);

    // The value at that level; 0 for a level outside 1-10 (a skill at point 0 has no value).
    int GetValueByLevel(int level) const;
    std::string GetSpriteName() const { return "ico-skill-" + std::to_string(id); }
};

}  // namespace korvanta
