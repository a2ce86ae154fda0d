/*
 * Places objects in a tree and converts between local and world space. Only local values are
 * stored; world queries go up through the parents, so a change to a parent shows at once in its
 * descendants. Setters of world values solve for the local value under the current parent.
 * Re-parenting and reordering edit the parent's child list, or the scene's root list for an object
 * without a parent.
 */
#include "platform/transform.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/object_world.h"
#include "platform/scene.h"

namespace korvanta {

namespace {

// Zero instead of infinity for a collapsed axis, so a parent scaled to 0 yields local coordinate
// 0.
float SafeInverse(float v) { return std::fabs(v) < 1e-12f ? 0.0f : 1.0f / v; }

}  // namespace

Vec2 Transform::Position() const {
    return m_Parent != nullptr ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(Vec2 world) {
    m_LocalPosition = m_Parent != nullptr ? m_Parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
    return m_Parent != nullptr ? m_Parent->Rotation() + m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(float worldDegrees) {
    m_LocalRotation = m_Parent != nullptr ? worldDegrees - m_Parent->Rotation() : worldDegrees;
}

Vec2 Transform::LossyScale() const {
    return m_Parent != nullptr ? Vec2::Scale(m_Parent->LossyScale(), m_LocalScale) : m_LocalScale;
}

// Scales, rotates, then moves: with scale 2, rotation 90 and position (5, 0), local (1, 0) becomes
// (2, 0), (0, 2), then (5, 2). InverseTransformPoint undoes these steps in reverse.
Vec2 Transform::TransformPoint(Vec2 local) const {
    return Position() + Vec2::Scale(local, LossyScale()).Rotated(Rotation());
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Vec2 scale = LossyScale();
    const Vec2 unrotated = (world - Position()).Rotated(-Rotation());
    return {unrotated.x * SafeInverse(scale.x), unrotated.y * SafeInverse(scale.y)};
}

bool Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == m_Parent) return true;
    // A parent below this object would close a loop, and walks up the parents would never end.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) return false;
    // World values and the scene are read before Detach, while the old links still stand.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = LossyScale();
    Scene* scene = m_GameObject->scene();
    m_GameObject->Detach();
    m_Parent = parent;
    if (parent != nullptr) {
        parent->m_Children.push_back(this);
    } else {
        m_GameObject->m_Scene = scene;
        if (scene != nullptr) scene->m_Roots.push_back(m_GameObject);
    }
    // The setters solve against the new m_Parent, so they must follow the link. World scale 2
    // under a parent of scale 4 becomes local 0.5.
    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec2 parentScale = parent != nullptr ? parent->LossyScale() : Vec2::One();
        m_LocalScale = {scale.x * SafeInverse(parentScale.x), scale.y * SafeInverse(parentScale.y)};
    }
    m_GameObject->UpdateActivity();
    return true;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_Parent != nullptr) t = t->m_Parent;
    return t;
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= ChildCount()) return nullptr;
    return m_Children[static_cast<std::size_t>(i)];
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : m_Children) {
        if (child->m_GameObject->name() == name) return child;
    }
    return nullptr;
}

// An object counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->m_Parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

namespace {

template <class T>
int IndexIn(const std::vector<T*>& list, const T* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// index is the final place, counted after item is taken out: moving A in [A, B, C] to 1 gives [B,
// A, C]. Values out of range go to the nearer end.
template <class T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
}

}  // namespace

int Transform::GetSiblingIndex() const {
    if (m_Parent != nullptr) return IndexIn(m_Parent->m_Children, this);
    const Scene* scene = m_GameObject->scene();
    return scene != nullptr ? IndexIn<GameObject>(scene->RootObjects(), m_GameObject) : 0;
}

void Transform::SetSiblingIndex(int index) {
    ObjectWorld::Instance().NoteTreeChange();
    if (m_Parent != nullptr) {
        MoveTo(m_Parent->m_Children, this, index);
    } else if (Scene* scene = m_GameObject->scene()) {
        MoveTo(scene->m_Roots, m_GameObject, index);
    }
}

// MoveTo clamps this oversized index to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

}  // namespace korvanta
