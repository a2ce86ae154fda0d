#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class GameObject;
class Image;
class Text;

// One element of the wave strip: the wave's number, the picture of the enemy it sends (the
// world's enemy, or its boss), a normal or a boss look (every fifth wave), and a lock over
// every wave but the current one.
class UILevel : public Component {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UILevel>& type);
    bool IsLock = false;

    void Setup(int level, bool isLock);
    void SetCurrentLevel(bool isCurrent);

private:
    // Set by the template only.
    Ref<Text> m_TextLevel;
    Ref<GameObject> m_NormalPack;
    Ref<GameObject> m_BossPack;
    Ref<Image> m_ImageEnemyType;
    std::vector<std::string> m_EnemyBorderSprites;  // [0] boss, [1] normal
    Ref<Image> m_ImageLock;
    // The wave whose number and enemy picture are shown (they are set again only when it
    // changes); -1 before the first.
    int m_ShownLevel = -1;
};

}  // namespace korvanta
