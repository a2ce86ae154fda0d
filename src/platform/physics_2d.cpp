/*
 * Keeps the live colliders, answers point, circle and ray queries by walking them in joining
 * order, and turns overlaps into enter reports. ReportContacts drives a phase: FindOverlaps sorts
 * the colliders along one axis and tests those whose spans meet, the pairs are compared with the
 * previous phase's keys, and Deliver tells the behaviours about the new ones. Serials handed out
 * by Join and zeroed by Leave mark a collider as live, form the pair keys and set the report
 * order. The sweep order outlives a phase, so Join and Leave update it too.
 */
#include "platform/physics_2d.h"

#include <algorithm>
#include <iterator>

#include "platform/collider_2d.h"
#include "platform/game_object.h"
#include "platform/motion_system.h"
#include "platform/process_state.h"
#include "platform/shape_2d.h"

namespace korvanta {

namespace {

bool IsUnderMask(const Collider2D& collider, LayerMask mask) { return mask.Contains(collider.layer()); }

// Sweeps along the axis the colliders are spread out over most, so a column of enemies on a
// vertical road does not collapse into one long run of candidate pairs.
template <class Entry>
bool SweepAlongX(const std::vector<Entry>& entries) {
    // The bounds start inverted, so the first centre sets all four; with no entries the two
    // spreads compare equal and X is chosen. Centres at (0, 0) and (1, 9) spread 1 by 9, so the
    // sweep runs along Y.
    float xMin = std::numeric_limits<float>::max(), xMax = std::numeric_limits<float>::lowest();
    float yMin = xMin, yMax = xMax;
    for (const Entry& e : entries) {
        const Vec2 c = e.shape.center;
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return xMax - xMin >= yMax - yMin;
}

template <class Entry>
bool StartsEarlier(const Entry& l, const Entry& r) {
    return l.min < r.min;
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

// Gives the same key for both argument orders by putting the smaller serial in the upper half: 7
// and 3 become (3 << 32) | 7. Live serials start at 1, so a pair of them does not produce 0, which
// PairKeySet reserves for empty slots.
std::uint64_t Physics2D::Key(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

void Physics2D::Join(Collider2D& collider) {
    if (collider.m_Serial != 0) return;
    // A fresh serial on every join keeps pair keys from an earlier stay from matching. The
    // collider goes behind the sorted part of m_SweepOrder, where SortSweep expects newcomers.
    collider.m_Serial = m_NextSerial++;
    m_Colliders.push_back(&collider);
    m_SweepOrder.push_back(&collider);
}

void Physics2D::Leave(Collider2D& collider) {
    if (collider.m_Serial == 0) return;
    collider.m_Serial = 0;
    std::erase(m_Colliders, &collider);
    const auto at = std::find(m_SweepOrder.begin(), m_SweepOrder.end(), &collider);
    // Removing index 2 of 5 sorted entries leaves 4 sorted; without the decrement the first
    // newcomer would be taken for one already in order.
    if (static_cast<std::size_t>(at - m_SweepOrder.begin()) < m_SortedCount) --m_SortedCount;
    m_SweepOrder.erase(at);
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
    // The negated test also rejects a NaN distance, which a plain distance < 0 would let through.
    if (unit == Vec2::Zero() || !(distance >= 0.0f)) return best;
    for (Collider2D* collider : m_Colliders) {
        if (!IsUnderMask(*collider, mask)) continue;
        const std::optional<RayEntry> entry = collider->WorldShape().Raycast(origin, unit, distance);
        // Strictly less, so of two hits at the same distance the collider that joined first stays.
        if (entry && (best.collider == nullptr || entry->distance < best.distance)) {
            best = {collider, entry->point, entry->normal, entry->distance};
        }
    }
    return best;
}

void Physics2D::SortSweep(bool alongX) {
    const auto sorted = m_Entries.begin() + static_cast<std::ptrdiff_t>(m_SortedCount);
    if (alongX != m_SweptAlongX) {
        std::sort(m_Entries.begin(), m_Entries.end(), StartsEarlier<SweepEntry>);
    } else {
        // Last frame's order, nearly sorted still: an insertion sort moves the few that passed
        // a neighbour. The newcomers are sorted on their own and merged in.
        for (auto i = m_Entries.begin(); i != sorted; ++i) {
            for (auto j = i; j != m_Entries.begin() && StartsEarlier(*j, *(j - 1)); --j) std::iter_swap(j, j - 1);
        }
        if (sorted != m_Entries.end()) {
            std::sort(sorted, m_Entries.end(), StartsEarlier<SweepEntry>);
            m_Merged.clear();
            std::merge(m_Entries.begin(), sorted, sorted, m_Entries.end(), std::back_inserter(m_Merged),
                       StartsEarlier<SweepEntry>);
            m_Entries.swap(m_Merged);
        }
    }
    m_SweptAlongX = alongX;
    m_SortedCount = m_Entries.size();
    // FindOverlaps fills m_Entries from m_SweepOrder next time, so the order written here is what
    // the insertion sort starts from.
    for (std::size_t i = 0; i < m_Entries.size(); ++i) m_SweepOrder[i] = m_Entries[i].collider;
}

void Physics2D::FindOverlaps() {
    m_Entries.clear();
    for (Collider2D* collider : m_SweepOrder) {
        m_Entries.push_back({0, 0, 0, 0, collider, &collider->gameObject(),
                             LayerMask::OfLayer(collider->layer()).Bits(), collider->CallbackLayers().Bits(),
                             collider->WorldShape()});
    }
    const bool alongX = SweepAlongX(m_Entries);
    for (SweepEntry& e : m_Entries) {
        const Rect b = e.shape.Bounds();
        e.min = alongX ? b.XMin() : b.YMin();
        e.max = alongX ? b.XMax() : b.YMax();
        e.crossMin = alongX ? b.YMin() : b.XMin();
        e.crossMax = alongX ? b.YMax() : b.XMax();
    }
    SortSweep(alongX);

    m_Overlaps.clear();
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        const SweepEntry& a = m_Entries[i];
        // Entries are sorted by min, so the first one that starts past a.max ends the search for
        // a: if a spans 0 to 2, an entry starting at 1.5 is examined, while one starting at 2.5
        // stops the loop, as everything after it starts no earlier.
        for (std::size_t j = i + 1; j < m_Entries.size() && m_Entries[j].min <= a.max; ++j) {
            const SweepEntry& b = m_Entries[j];
            if (b.crossMin > a.crossMax || a.crossMin > b.crossMax) continue;
            if (a.object == b.object) continue;
            if ((a.callbacks & b.layer) == 0 && (b.callbacks & a.layer) == 0) continue;  // neither reacts
            if (!Shape2D::Overlap(a.shape, b.shape)) continue;
            // The older collider goes first so that a and b match the upper and lower half of the
            // key, which Deliver relies on.
            const bool aFirst = a.collider->m_Serial < b.collider->m_Serial;
            Collider2D* first = aFirst ? a.collider : b.collider;
            Collider2D* second = aFirst ? b.collider : a.collider;
            m_Overlaps.push_back({Key(first->m_Serial, second->m_Serial), first, second});
        }
    }
}

void Physics2D::ReportContacts() {
    FindOverlaps();
    m_Entered.clear();
    for (const Contact& overlap : m_Overlaps) {
        if (!m_Contacts.Contains(overlap.key)) m_Entered.push_back(overlap);
    }
    // Replaced before any report goes out, so AreTouching called from OnTriggerEnter already
    // answers for this phase. Pairs that parted drop out here and can enter again.
    m_Contacts.Clear();
    for (const Contact& overlap : m_Overlaps) m_Contacts.Insert(overlap.key);
    // New contacts in the order their colliders became live.
    std::sort(m_Entered.begin(), m_Entered.end(), [](const Contact& l, const Contact& r) { return l.key < r.key; });
    for (const Contact& contact : m_Entered) Deliver(contact);
}

void Physics2D::Deliver(const Contact& contact) {
    // Both must still be live and the same colliders that met: a collider that left during an
    // earlier report (and maybe came back) has another serial now.
    const auto stillTouching = [&] {
        return contact.a->m_Serial == (contact.key >> 32) && contact.b->m_Serial == (contact.key & 0xFFFFFFFFu);
    };
    const auto tell = [&](Collider2D& self, Collider2D& other) {
        // Collects the receivers first, because a callback may change the component list that
        // would otherwise still be being walked.
        m_Receivers.clear();
        for (const auto& component : self.gameObject().Components()) {
            if (Behaviour* behaviour = component->AsBehaviour()) m_Receivers.push_back(behaviour);
        }
        for (std::size_t i = 0; i < m_Receivers.size(); ++i) {
            if (!stillTouching()) return;
            if (m_Receivers[i]->IsLive()) m_Receivers[i]->OnTriggerEnter(other);
        }
    };
    tell(*contact.a, *contact.b);
    tell(*contact.b, *contact.a);
}

bool Physics2D::AreTouching(const Collider2D& a, const Collider2D& b) const {
    if (a.m_Serial == 0 || b.m_Serial == 0) return false;
    return m_Contacts.Contains(Key(a.m_Serial, b.m_Serial));
}

void Physics2D::ResetForTests() {
    // With its serial at 0, a later Leave on one of these colliders returns at once instead of
    // searching the emptied lists. The contact keys have to go as well, because serials start
    // again from 1 and old keys would match new pairs.
    for (Collider2D* collider : m_Colliders) collider->m_Serial = 0;
    m_Colliders.clear();
    m_Contacts.Clear();
    m_SweepOrder.clear();
    m_SortedCount = 0;
    m_NextSerial = 1;
}

}  // namespace korvanta
