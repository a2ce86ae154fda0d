#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/layer_mask.h"
#include "platform/math_types.h"
#include "platform/pair_key_set.h"
#include "platform/shape_2d.h"

namespace korvanta {

class Behaviour;
class Collider2D;
class GameObject;

// The first collider a ray meets. Converts to false when the ray met nothing.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

// The 2D physics world: the live colliders, their contacts and the queries.
//
// Contacts: at the contact phase of each frame (ReportContacts) every pair of live colliders
// on different objects, one of which reacts to the other's layer (Collider2D::
// CallbackLayers), that overlaps now and did not at the last contact phase enters: the
// live behaviours of each object get OnTriggerEnter with the other collider. A collider that
// becomes live while it already overlaps another therefore enters at the next contact
// phase. A collider that stops being live (disabled, its object deactivated or destroyed)
// forgets its contacts, so it enters again when it comes back still overlapping. New
// contacts are reported in the order their colliders became live; a behaviour that
// deactivates its object during a report stops the reports that involve it.
//
// Queries see the colliders where they stand at the moment of the call, triggers included,
// in the order the colliders became live (the oldest first).
class Physics2D {
public:
    static Physics2D& Instance();

    // Every live collider under the mask that contains the point (edges included).
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = LayerMask::Everything()) const;
    // The first of those, or nullptr.
    Collider2D* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::Everything()) const;
    // Every live collider under the mask that overlaps the circle.
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = LayerMask::Everything()) const;
    // The nearest collider under the mask along the ray from origin in direction (any length
    // but zero), within distance. A ray that starts inside a collider hits it at distance 0.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                         LayerMask mask = LayerMask::Everything()) const;

    // The contact phase of the frame loop.
    void ReportContacts();
    // Whether the two were overlapping at the last contact phase (and both still live).
    bool AreTouching(const Collider2D& a, const Collider2D& b) const;
    int ColliderCount() const { return static_cast<int>(m_Colliders.size()); }
    // Overlapping pairs of the last contact phase.
    int OverlapCount() const { return static_cast<int>(m_Overlaps.size()); }

    void ResetForTests();

private:
    friend class Collider2D;
    struct Contact {
        std::uint64_t key;
        Collider2D* a;
        Collider2D* b;
    };
    // One collider as the broad phase sees it: its bounds along the sweep axis and across it.
    struct SweepEntry {
        float min;
        float max;
        float crossMin;
        float crossMax;
        Collider2D* collider;
        const GameObject* object;
        std::uint32_t layer;      // the bit of the collider's layer
        std::uint32_t callbacks;  // the layers it reacts to
        Shape2D shape;
    };

    Physics2D() = default;
    void Join(Collider2D& collider);
    void Leave(Collider2D& collider);
    // Fills m_Overlaps with every overlapping pair, in no particular order.
    void FindOverlaps();
    void SortSweep(bool alongX);
    void Deliver(const Contact& contact);
    static std::uint64_t Key(std::uint32_t a, std::uint32_t b);

    std::vector<Collider2D*> m_Colliders;  // live, in the order they joined
    // Pair keys of the last contact phase. A key of a collider that left since names a serial
    // no live collider has, so it never matches again.
    PairKeySet m_Contacts;
    std::uint32_t m_NextSerial = 1;

    // The broad phase keeps its order from frame to frame: colliders barely move in a frame,
    // so last frame's order needs only a few swaps. The first m_SortedCount of m_SweepOrder
    // are in last frame's order; colliders that joined since follow them.
    std::vector<Collider2D*> m_SweepOrder;
    std::size_t m_SortedCount = 0;
    bool m_SweptAlongX = true;
    // Scratch of the contact phase, kept so that a frame allocates nothing once warm.
    std::vector<SweepEntry> m_Entries;
    std::vector<SweepEntry> m_Merged;
    std::vector<Contact> m_Overlaps;
    std::vector<Contact> m_Entered;
    std::vector<Behaviour*> m_Receivers;
};

}  // namespace korvanta
