#include "platform/physics_2d.h"

#include <algorithm>

#include "platform/collider_2d.h"
#include "platform/game_object.h"
#include "platform/motion_system.h"
#include "platform/process_state.h"
#include "platform/shape_2d.h"

namespace korvanta {

namespace {

// One collider as the broad phase sees it: its bounds along the sweep axis and across it.
struct SweepEntry {
    float min;
    float max;
    float crossMin;
    float crossMax;
    Collider2D* collider;
    Shape2D shape;
};

bool IsUnderMask(const Collider2D& collider, LayerMask mask) { return mask.Contains(collider.layer()); }

// Sweeps along the axis the colliders are spread out over most, so a column of enemies on a
// vertical road does not collapse into one long run of candidate pairs.
bool SweepAlongX(const std::vector<SweepEntry>& entries) {
    float xMin = std::numeric_limits<float>::max(), xMax = std::numeric_limits<float>::lowest();
    float yMin = xMin, yMax = xMax;
    for (const SweepEntry& e : entries) {
        const Vec2 c = e.shape.center;
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return xMax - xMin >= yMax - yMin;
}

}  // namespace

Physics2D& Physics2D::Instance() {
    // Never destroyed, so colliders destroyed at exit can still leave it.
    static Physics2D* instance = [] {
        MotionSystem::Install();
        RegisterProcessReset([] { Physics2D::Instance().ResetForTests(); });
        return new Physics2D();
    }();
    return *instance;
}

std::uint64_t Physics2D::Key(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

void Physics2D::Join(Collider2D& collider) {
    if (collider.m_Serial != 0) return;
    collider.m_Serial = m_NextSerial++;
    m_Colliders.push_back(&collider);
}

void Physics2D::Leave(Collider2D& collider) {
    if (collider.m_Serial == 0) return;
    const std::uint64_t serial = collider.m_Serial;
    collider.m_Serial = 0;
    std::erase(m_Colliders, &collider);
    std::erase_if(m_Contacts, [serial](std::uint64_t key) { return (key >> 32) == serial || (key & 0xFFFFFFFFu) == serial; });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, LayerMask mask) const {
    std::vector<Collider2D*> found;
    for (Collider2D* collider : m_Colliders) {
        if (IsUnderMask(*collider, mask) && collider->OverlapPoint(point)) found.push_back(collider);
    }
    return found;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) const {
    for (Collider2D* collider : m_Colliders) {
        if (IsUnderMask(*collider, mask) && collider->OverlapPoint(point)) return collider;
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) const {
    const Shape2D circle = Shape2D::Circle(center, radius);
    std::vector<Collider2D*> found;
    for (Collider2D* collider : m_Colliders) {
        if (IsUnderMask(*collider, mask) && Shape2D::Overlap(circle, collider->WorldShape())) found.push_back(collider);
    }
    return found;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
    RaycastHit2D best;
    const Vec2 unit = direction.Normalized();
    if (unit == Vec2::Zero() || !(distance >= 0.0f)) return best;
    for (Collider2D* collider : m_Colliders) {
        if (!IsUnderMask(*collider, mask)) continue;
        const std::optional<RayEntry> entry = collider->WorldShape().Raycast(origin, unit, distance);
        if (entry && (best.collider == nullptr || entry->distance < best.distance)) {
            best = {collider, entry->point, entry->normal, entry->distance};
        }
    }
    return best;
}

std::vector<Physics2D::Contact> Physics2D::FindOverlaps() const {
    std::vector<SweepEntry> entries;
    entries.reserve(m_Colliders.size());
    for (Collider2D* collider : m_Colliders) {
        const Shape2D shape = collider->WorldShape();
        entries.push_back({0, 0, 0, 0, collider, shape});
    }
    const bool alongX = SweepAlongX(entries);
    for (SweepEntry& e : entries) {
        const Rect b = e.shape.Bounds();
        e.min = alongX ? b.XMin() : b.YMin();
        e.max = alongX ? b.XMax() : b.YMax();
        e.crossMin = alongX ? b.YMin() : b.XMin();
        e.crossMax = alongX ? b.YMax() : b.XMax();
    }
    std::sort(entries.begin(), entries.end(), [](const SweepEntry& l, const SweepEntry& r) { return l.min < r.min; });

    std::vector<Contact> overlaps;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SweepEntry& a = entries[i];
        for (std::size_t j = i + 1; j < entries.size() && entries[j].min <= a.max; ++j) {
            const SweepEntry& b = entries[j];
            if (b.crossMin > a.crossMax || a.crossMin > b.crossMax) continue;
            if (&a.collider->gameObject() == &b.collider->gameObject()) continue;
            if (!Shape2D::Overlap(a.shape, b.shape)) continue;
            const bool aFirst = a.collider->m_Serial < b.collider->m_Serial;
            Collider2D* first = aFirst ? a.collider : b.collider;
            Collider2D* second = aFirst ? b.collider : a.collider;
            overlaps.push_back({Key(first->m_Serial, second->m_Serial), first, second});
        }
    }
    std::sort(overlaps.begin(), overlaps.end(), [](const Contact& l, const Contact& r) { return l.key < r.key; });
    return overlaps;
}

void Physics2D::ReportContacts() {
    const std::vector<Contact> overlaps = FindOverlaps();
    std::vector<Contact> entered;
    std::size_t known = 0;
    for (const Contact& overlap : overlaps) {
        while (known < m_Contacts.size() && m_Contacts[known] < overlap.key) ++known;
        if (known == m_Contacts.size() || m_Contacts[known] != overlap.key) entered.push_back(overlap);
    }
    m_Contacts.clear();
    for (const Contact& c : overlaps) m_Contacts.push_back(c.key);
    for (const Contact& contact : entered) Deliver(contact);
}

void Physics2D::Deliver(const Contact& contact) const {
    // Both must still be live and the same colliders that met: a collider that left during an
    // earlier report (and maybe came back) has another serial now.
    const auto stillTouching = [&] {
        return contact.a->m_Serial == (contact.key >> 32) && contact.b->m_Serial == (contact.key & 0xFFFFFFFFu);
    };
    const auto tell = [&](Collider2D& self, Collider2D& other) {
        std::vector<Behaviour*> receivers;
        for (const auto& component : self.gameObject().Components()) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) receivers.push_back(behaviour);
        }
        for (Behaviour* receiver : receivers) {
            if (!stillTouching()) return;
            if (receiver->IsLive()) receiver->OnTriggerEnter(other);
        }
    };
    tell(*contact.a, *contact.b);
    tell(*contact.b, *contact.a);
}

bool Physics2D::AreTouching(const Collider2D& a, const Collider2D& b) const {
    if (a.m_Serial == 0 || b.m_Serial == 0) return false;
    return std::binary_search(m_Contacts.begin(), m_Contacts.end(), Key(a.m_Serial, b.m_Serial));
}

void Physics2D::ResetForTests() {
    for (Collider2D* collider : m_Colliders) collider->m_Serial = 0;
    m_Colliders.clear();
    m_Contacts.clear();
    m_NextSerial = 1;
}

}  // namespace korvanta
