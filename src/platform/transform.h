#pragma once

#include <string_view>
#include <vector>

#include "platform/math_types.h"

namespace korvanta {

class GameObject;

// Position, rotation (degrees about z, counter-clockwise) and scale of a GameObject
// relative to its parent, plus the ordered list of children. World values are computed
// through the parent chain. The draw depth z is carried along but plays no part in the
// 2D arithmetic.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_GameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *m_GameObject; }

    Vec2 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vec2 p) { m_LocalPosition = p; }
    float LocalZ() const { return m_LocalZ; }
    void SetLocalZ(float z) { m_LocalZ = z; }
    float LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees) { m_LocalRotation = degrees; }
    Vec2 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vec2 s) { m_LocalScale = s; }

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 LossyScale() const;
    void Translate(Vec2 worldDelta) { SetPosition(Position() + worldDelta); }

    // The object's own axes in world space.
    Vec2 Up() const { return Vec2::Up().Rotated(Rotation()); }
    Vec2 Right() const { return Vec2::Right().Rotated(Rotation()); }

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    Transform* Parent() const { return m_Parent; }
    // Moves this object under parent (nullptr: to the root of its scene), as the last
    // child. keepWorld keeps its world position, rotation and scale. Activity in the
    // hierarchy follows the new parent (enabled/disabled calls run as needed).
    // Refused (returns false) when parent is this object or one of its descendants.
    bool SetParent(Transform* parent, bool keepWorld = true);
    Transform* Root();

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    // nullptr when i is out of range.
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& Children() const { return m_Children; }
    // Direct child by name, inactive ones included.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;
    friend class ObjectWorld;

    GameObject* m_GameObject;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Vec2 m_LocalPosition{};
    float m_LocalZ = 0.0f;
    float m_LocalRotation = 0.0f;
    Vec2 m_LocalScale{1.0f, 1.0f};
};

}  // namespace korvanta
