#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "config/enemy_sprite.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class GameObject;
class Image;
class Text;
struct FieldValue;

// One element of the wave strip: the wave's number, its enemy's picture, a normal or a boss
// look (every fifth wave), and a lock over every wave but the current one.
class UILevel : public Component {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UILevel>& type);
    bool IsLock = false;

    void Setup(int level, int enemyID, bool isLock);
    void SetCurrentLevel(bool isCurrent);

private:
    // "m_EnemySprites": [{"id": 1, "sprite": "enemies/enemy_1"}, ...]
    static bool ReadEnemySprites(UILevel& level, const FieldValue& value);

    // Set by the template only.
    Ref<Text> m_TextLevel;
    Ref<GameObject> m_NormalPack;
    Ref<GameObject> m_BossPack;
    Ref<Image> m_ImageEnemyType;
    std::vector<std::string> m_EnemyBorderSprites;  // [0] boss, [1] normal
    std::vector<EnemySprite> m_EnemySprites;
    Ref<Image> m_ImageLock;
};

}  // namespace korvanta
