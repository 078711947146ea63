#include "platform/physics/Physics.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "platform/scene/Component.hpp"
#include "platform/scene/Prefetch.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/SlotAllocation.hpp"

namespace engine {

namespace {

/// Sorts a list that is usually in nearly the same order as in the last step: an insertion sort,
/// which is close to linear then, that hands over to std::sort once it has moved too much.
template <class T, class Less>
void sortNearlySorted(std::span<T> items, Less less) {
    std::size_t budget = 4 * items.size() + 64;
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (!less(items[i], items[i - 1])) continue;
        const T item = items[i];
        std::size_t j = i;
        for (; j > 0 && less(item, items[j - 1]); --j) items[j] = items[j - 1];
        items[j] = item;
        const std::size_t moved = i - j;
        if (moved > budget) {
            std::sort(items.begin(), items.end(), less);
            return;
        }
        budget -= moved;
    }
}

bool involves(const Collider* collider, const Collider* a, const Collider* b) { return collider == a || collider == b; }

/// Distance along the unit direction `d` at which the ray from `o` enters the ellipsoid of
/// semi-axes `radii` along the world axes, if it does: the ray is carried into the space where
/// the ellipsoid is the unit ball, which keeps the distances along it.
std::optional<float> enterEllipsoid(const glm::vec3& o, const glm::vec3& d, const glm::vec3& centre,
                                    const glm::vec3& radii) {
    if (!(radii.x > 0.0f && radii.y > 0.0f && radii.z > 0.0f)) return std::nullopt;  // flat: nothing to meet
    const glm::vec3 m = (o - centre) / radii;
    const glm::vec3 step = d / radii;
    const float a = glm::dot(step, step);
    const float b = glm::dot(m, step);
    const float c = glm::dot(m, m) - 1.0f;
    if (c <= 0.0f) return 0.0f;         // starts inside
    if (b > 0.0f) return std::nullopt;  // outside and pointing away
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f) return std::nullopt;
    return (-b - std::sqrt(discriminant)) / a;
}

/// Distance along the unit direction `d` at which the ray from `o` enters the box, if it does.
std::optional<float> enterBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& min, const glm::vec3& max) {
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < min[axis] || o[axis] > max[axis]) return std::nullopt;
            continue;
        }
        float t1 = (min[axis] - o[axis]) / d[axis];
        float t2 = (max[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

}  // namespace

Physics::Physics(Scene& scene) : scene_(scene) {
    scene.runEachFrame(FrameStage::Contacts, [this](float) { step(); });
}

// --- registration --------------------------------------------------------------------------

void Physics::add(Collider& collider) {
    if (collider.proxy_ != none) return;
    const std::uint32_t index = takeSlot(proxies_, freeProxies_);
    Proxy& proxy = proxies_[index];
    proxy.collider = &collider;
    proxy.object = &collider.object();
    proxy.owner = collider.object().id();
    proxy.inUse = true;
    collider.proxy_ = index;
    proxy.inSweep = false;
    reshape(collider);
}

void Physics::reshape(const Collider& collider) {
    const std::uint32_t index = collider.proxy_;
    Proxy& proxy = proxies_[index];
    proxy.layer = collider.layer();
    proxy.mask = collider.contactMask();
    proxy.shape = collider.shape();
    proxy.centre = collider.centre();
    proxy.extent = collider.extent();
    // A volume for rays only stays out of the sweep (a floor's tap area, a cop's): the step
    // never looks at it. One that starts to meet others joins it.
    if (proxy.mask != 0 && !proxy.inSweep) {
        proxy.inSweep = true;
        SweepEntry entry;
        entry.proxy = index;
        entry.generation = proxy.generation;
        sweep_.push_back(entry);  // bounds and place in the sweep are settled by the next step
    }
}

void Physics::remove(Collider& collider) {
    if (collider.proxy_ == none) return;
    ++removals_;
    Proxy& proxy = proxies_[collider.proxy_];
    proxy.collider = nullptr;
    proxy.object = nullptr;
    proxy.inUse = false;
    if (++proxy.generation == 0) proxy.generation = 1;
    freeProxies_.push_back(collider.proxy_);
    collider.proxy_ = none;
    // Its contacts stay listed: the next step finds them gone and reports their Exit.
}

void Physics::forget(Collider& collider) {
    remove(collider);
    ++removals_;
    // The collider is about to cease to exist, so its partners hear of the parting now.
    // Nothing is erased here: a partner's Exit may destroy further colliders while this loop
    // runs, and the lists must keep their places until the next step sweeps them.
    for (std::size_t i = 0; collider.contacts_ > 0 && i < contacts_.size(); ++i) {
        Contact& contact = contacts_[i];
        if (contact.departed || !involves(&collider, contact.colliderA, contact.colliderB)) continue;
        contact.departed = true;
        ++departed_;
        --contact.colliderA->contacts_;
        --contact.colliderB->contacts_;
        tell(contact, contact.colliderA == &collider ? Side::B : Side::A, Report::Exit);
    }
    if (reporting_ && nextEnded_ < ended_.size()) {
        // Pairs that ended this step and whose Exit has not been given yet: the one being
        // reported, when this collider's side was told first and destroyed itself...
        const Contact& current = ended_[nextEnded_];
        if (exitSide_ == Side::A && current.colliderA == &collider) tell(current, Side::B, Report::Exit);
        // ...and those still waiting.
        for (std::size_t i = nextEnded_ + 1; i < ended_.size(); ++i) {
            const Contact& parting = ended_[i];
            if (involves(&collider, parting.colliderA, parting.colliderB))
                tell(parting, parting.colliderA == &collider ? Side::B : Side::A, Report::Exit);
        }
    }
}

// --- the step ------------------------------------------------------------------------------

void Physics::step() {
    sweepOutDeparted();
    refreshSweep();
    findOverlaps();
    compareWithLastStep();
    reportEvents();
}

void Physics::sweepOutDeparted() {
    if (departed_ == 0) return;
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return c.departed; }),
                    contacts_.end());
    departed_ = 0;
}

void Physics::refreshSweep() {
    std::size_t kept = 0;
    std::size_t settled = 0;  // of those kept, the ones that were in the last step's sweep
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        prefetchAhead(i);
        const SweepEntry& stale = sweep_[i];
        Proxy& proxy = proxies_[stale.proxy];
        if (!proxy.inUse || proxy.generation != stale.generation) continue;
        if (proxy.mask == 0) {  // now for rays only: it leaves the sweep, and its pairs end
            proxy.inSweep = false;
            continue;
        }
        SweepEntry entry = stale;
        entry.layer = proxy.layer;
        entry.mask = proxy.mask;
        const Collider::WorldVolume volume =
            Collider::worldVolumeOf(*proxy.object, proxy.shape, proxy.centre, proxy.extent);
        entry.min = volume.centre - volume.halfExtents;
        entry.max = volume.centre + volume.halfExtents;
        entry.ball = proxy.shape == Collider::Shape::Sphere && volume.round;
        sweep_[kept++] = entry;
        if (i < sortedCount_) settled = kept;
    }
    sweep_.resize(kept);
    if (chooseSweepAxis()) settled = 0;  // a new axis: everything is sorted afresh
    const int axis = sweepAxis_;
    const auto byLowerEdge = [axis](const SweepEntry& a, const SweepEntry& b) { return a.min[axis] < b.min[axis]; };
    // Volumes move little between frames, so last step's order is nearly right for those that
    // were there. Volumes added since (a pooled zombie back in play, a dozen a frame in a tall
    // building) belong anywhere: they are sorted apart and merged in.
    sortNearlySorted(std::span(sweep_).first(settled), byLowerEdge);
    if (settled < kept) {
        const auto added = sweep_.begin() + static_cast<std::ptrdiff_t>(settled);
        std::sort(added, sweep_.end(), byLowerEdge);
        merged_.resize(sweep_.size());
        std::merge(sweep_.begin(), added, added, sweep_.end(), merged_.begin(), byLowerEdge);
        sweep_.swap(merged_);
    }
    sortedCount_ = sweep_.size();
}

bool Physics::chooseSweepAxis() {
    if (sweep_.empty()) return false;
    glm::vec3 low = sweep_.front().min;
    glm::vec3 high = sweep_.front().min;
    for (const SweepEntry& entry : sweep_) {
        low = glm::min(low, entry.min);
        high = glm::max(high, entry.min);
    }
    const glm::vec3 spread = high - low;
    int widest = spread.x > spread.y ? 0 : 1;
    if (spread.z > spread[widest]) widest = 2;
    // Only a much wider axis takes over, so that volumes spread about evenly do not make the
    // sweep change its mind from frame to frame.
    if (widest == sweepAxis_ || spread[widest] <= 2.0f * spread[sweepAxis_]) return false;
    sweepAxis_ = widest;
    return true;
}

void Physics::prefetchAhead(std::size_t current) const {
    // Entries from `current` on are still those of the last step (the sweep is compacted behind
    // the refresh), and a slot given up since holds no object: that one is simply skipped.
    const auto proxyAt = [this](std::size_t entry) -> const Proxy* {
        return entry < sweep_.size() ? &proxies_[sweep_[entry].proxy] : nullptr;
    };
    if (const Proxy* proxy = proxyAt(current + 16)) prefetch(proxy);
    if (const Proxy* proxy = proxyAt(current + 8); proxy && proxy->object) proxy->object->prefetchPlacement();
    if (const Proxy* proxy = proxyAt(current + 4); proxy && proxy->object)
        if (const SceneObject* parent = proxy->object->parent()) parent->prefetchPlacement();
}

void Physics::findOverlaps() {
    overlapping_.clear();
    const std::size_t count = sweep_.size();
    const int axis = sweepAxis_;
    for (std::size_t i = 0; i < count; ++i) {
        const SweepEntry& a = sweep_[i];
        for (std::size_t j = i + 1; j < count && sweep_[j].min[axis] <= a.max[axis]; ++j) {
            const SweepEntry& b = sweep_[j];
            if (!(a.layer & b.mask) || !(b.layer & a.mask) || !boxesMeet(a, b)) continue;
            const Proxy& pa = proxies_[a.proxy];
            const Proxy& pb = proxies_[b.proxy];
            if (pa.owner.index != pb.owner.index && shapesMeet(a, b)) overlapping_.push_back(makeContact(a, b));
        }
    }
    // The sweep finds the pairs in much the same order every step.
    sortNearlySorted(std::span(overlapping_), [](const Contact& a, const Contact& b) { return a < b; });
}

bool Physics::boxesMeet(const SweepEntry& a, const SweepEntry& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}

bool Physics::shapesMeet(const SweepEntry& a, const SweepEntry& b) {
    // A stretched sphere meets others as its box: a little generous at its rims, never larger
    // than what it stands for.
    const bool aIsBall = a.ball;
    const bool bIsBall = b.ball;
    if (!aIsBall && !bIsBall) return true;  // boxes are their bounds
    const auto centreOf = [](const SweepEntry& e) { return 0.5f * (e.min + e.max); };
    const auto radiusOf = [](const SweepEntry& e) { return 0.5f * (e.max.x - e.min.x); };
    if (aIsBall && bIsBall) {
        const glm::vec3 delta = centreOf(a) - centreOf(b);
        const float reach = radiusOf(a) + radiusOf(b);
        return glm::dot(delta, delta) <= reach * reach;
    }
    const SweepEntry& ball = aIsBall ? a : b;
    const SweepEntry& box = aIsBall ? b : a;
    const glm::vec3 centre = centreOf(ball);
    const glm::vec3 nearest = glm::clamp(centre, box.min, box.max);
    const glm::vec3 delta = centre - nearest;
    const float radius = radiusOf(ball);
    return glm::dot(delta, delta) <= radius * radius;
}

Physics::Contact Physics::makeContact(const SweepEntry& first, const SweepEntry& second) const {
    const bool inOrder = first.proxy < second.proxy;
    const SweepEntry& a = inOrder ? first : second;
    const SweepEntry& b = inOrder ? second : first;
    Contact contact;
    contact.keyA = keyOf(a.proxy, a.generation);
    contact.keyB = keyOf(b.proxy, b.generation);
    contact.colliderA = proxies_[a.proxy].collider;
    contact.colliderB = proxies_[b.proxy].collider;
    contact.ownerA = proxies_[a.proxy].owner;
    contact.ownerB = proxies_[b.proxy].owner;
    return contact;
}

void Physics::compareWithLastStep() {
    ended_.clear();
    std::size_t last = 0;
    for (Contact& now : overlapping_) {
        while (last < contacts_.size() && contacts_[last] < now) ended_.push_back(contacts_[last++]);
        if (last < contacts_.size() && !(now < contacts_[last])) {
            now.enteredA = contacts_[last].enteredA;
            now.enteredB = contacts_[last].enteredB;
            ++last;
        } else {
            now.fresh = true;
        }
    }
    ended_.insert(ended_.end(), contacts_.begin() + static_cast<std::ptrdiff_t>(last), contacts_.end());
    countContacts(contacts_, -1);
    contacts_.swap(overlapping_);
    countContacts(contacts_, +1);
}

void Physics::countContacts(const std::vector<Contact>& contacts, int delta) {
    for (const Contact& contact : contacts) {
        contact.colliderA->contacts_ += static_cast<std::uint32_t>(delta);
        contact.colliderB->contacts_ += static_cast<std::uint32_t>(delta);
    }
}

// --- reporting -----------------------------------------------------------------------------

void Physics::reportEvents() {
    // Nothing is added to or erased from these lists while reporting (departed pairs are only
    // marked), so walking them by index and handing out references is safe whatever the
    // callbacks do.
    reporting_ = true;
    for (nextEnded_ = 0; nextEnded_ < ended_.size(); ++nextEnded_) {
        const Contact& ended = ended_[nextEnded_];
        exitSide_ = Side::A;
        tell(ended, Side::A, Report::Exit);
        exitSide_ = Side::B;
        tell(ended, Side::B, Report::Exit);
    }
    nextEnded_ = ended_.size();
    for (std::size_t i = 0; i < contacts_.size(); ++i)
        if (contacts_[i].fresh) reportEnter(i);
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        if (contacts_[i].fresh || contacts_[i].departed) continue;
        const Contact& staying = contacts_[i];
        tell(staying, Side::A, Report::Stay);
        tell(staying, Side::B, Report::Stay);
    }
    reporting_ = false;
}

void Physics::reportEnter(std::size_t index) {
    // Each side is marked before it is told, so that a partner destroyed from inside the
    // Enter still gives that side its Exit.
    for (const Side side : {Side::A, Side::B}) {
        Contact& contact = contacts_[index];
        if (contact.departed || !isRegistered(contact.keyA) || !isRegistered(contact.keyB)) return;
        (side == Side::A ? contact.enteredA : contact.enteredB) = true;
        tell(contact, side, Report::Enter);
    }
}

bool Physics::isRegistered(std::uint64_t key) const {
    const auto index = static_cast<std::uint32_t>(key >> 32);
    const auto generation = static_cast<std::uint32_t>(key);
    return index < proxies_.size() && proxies_[index].inUse && proxies_[index].generation == generation;
}

void Physics::tell(const Contact& contact, Side receiver, Report report) {
    const bool sideA = receiver == Side::A;
    if (!(sideA ? contact.enteredA : contact.enteredB)) return;  // never told of the Enter
    const ObjectId self = sideA ? contact.ownerA : contact.ownerB;
    const ObjectId otherOwner = sideA ? contact.ownerB : contact.ownerA;
    Collider& own = *(sideA ? contact.colliderA : contact.colliderB);
    Collider& other = *(sideA ? contact.colliderB : contact.colliderA);
    // Any call may destroy either object or turn off either collider. All of that goes through
    // a removal, so the check is repeated only after one. While both colliders are registered
    // both objects exist; an Exit may name a collider that is off, so it checks the objects.
    std::uint64_t checkedAt = removals_ - 1;
    SceneObject* object = nullptr;
    for (std::size_t i = 0;; ++i) {
        if (checkedAt != removals_) {
            checkedAt = removals_;
            if (report == Report::Exit) {
                if (!scene_.isAlive(self) || !scene_.isAlive(otherOwner)) return;
            } else if (!isRegistered(contact.keyA) || !isRegistered(contact.keyB)) {
                return;
            }
            object = &own.object();
        }
        const auto& components = object->components();
        if (i >= components.size()) return;
        Component& component = *components[i];
        if (!component.live_) continue;
        switch (report) {
            case Report::Enter: component.onTriggerEnter(other); break;
            case Report::Stay: component.onTriggerStay(other); break;
            case Report::Exit: component.onTriggerExit(other); break;
        }
    }
}

// --- rays ----------------------------------------------------------------------------------

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, float margin) const {
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return std::nullopt;
    const glm::vec3 direction = ray.direction / length;
    const glm::vec3 grown(margin > 0.0f ? margin : 0.0f);
    const auto enter = [&](const Proxy& proxy, const Collider::WorldVolume& volume, const glm::vec3& growth) {
        const glm::vec3 half = volume.halfExtents + growth;
        return proxy.collider->shape() == Collider::Shape::Sphere
                   ? enterEllipsoid(ray.origin, direction, volume.centre, half)
                   : enterBox(ray.origin, direction, volume.centre - half, volume.centre + half);
    };
    const auto offer = [&](std::optional<RaycastHit>& best, const Proxy& proxy, std::optional<float> distance) {
        if (!distance || *distance > maxDistance || (best && *distance >= best->distance)) return;
        best = RaycastHit{proxy.collider, ray.origin + direction * *distance, *distance};
    };
    std::optional<RaycastHit> nearest;
    std::optional<RaycastHit> beside;  // the nearest met only within the margin
    for (const Proxy& proxy : proxies_) {
        if (!proxy.inUse || !proxy.collider->rayTarget) continue;
        const Collider::WorldVolume volume = proxy.collider->worldVolume();
        const std::optional<float> distance = enter(proxy, volume, glm::vec3(0.0f));
        if (distance && *distance <= maxDistance) {
            offer(nearest, proxy, distance);
        } else if (!nearest && grown.x > 0.0f) {
            offer(beside, proxy, enter(proxy, volume, grown));
        }
    }
    return nearest ? nearest : beside;
}

}  // namespace engine
