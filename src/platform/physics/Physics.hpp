#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Collider.hpp"
#include "platform/physics/Ray.hpp"
#include "platform/scene/ObjectId.hpp"

namespace engine {

class Component;
class Scene;
class SceneObject;

/// Trigger volumes and rays of one scene.
///
/// Each step (frame step 2) finds the pairs of enabled colliders on different objects that
/// overlap and tells every live component of both objects, with the other collider:
/// - onTriggerEnter in the first step the pair overlaps (that step gives no Stay),
/// - onTriggerStay in every later step it still overlaps,
/// - onTriggerExit in the first step it no longer overlaps, or in the next step after one of
///   the two colliders was disabled or its object deactivated. When a collider's object is
///   destroyed its partners get their Exit at once, during the destruction, because the
///   collider cannot be named afterwards.
/// An Exit only ever follows an Enter given to the same side. Within a step all Exits come
/// first, then the Enters, then the Stays, so that a zombie that leaves one cop and touches
/// another in the same step ends up in the state of the new contact. A collider disabled and
/// enabled again between two steps (a pooled zombie reused in place) counts as a new volume:
/// its partners hear Exit, then Enter.
///
/// Callbacks may disable, enable, create and destroy colliders and objects: the step reports
/// from a list made before the first call and checks before each call that both sides still
/// exist. Volumes touching at a single point overlap.
///
/// The broad phase sweeps along the axis over which the volumes lie widest apart: y for a
/// building whose floors are stacked along y, x or z for a room seen from above, where every
/// volume stands at about the same height. Only volumes whose extents meet along that axis are
/// tested. The sweep order is kept from step to step, so re-sorting is close to linear (a
/// change of axis sorts once afresh), and no step allocates once the lists have grown to size.
class Physics {
public:
    explicit Physics(Scene& scene);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// Computes this frame's contacts and reports enter, stay and leave (frame step 2).
    void step();

    /// The nearest enabled ray target (see Collider::rayTarget) that `ray` meets within
    /// `maxDistance` world units of its origin, if any. Volumes are taken where they are now, not where the last step
    /// saw them.
    ///
    /// With a `margin` (world units), a ray that meets no volume takes the nearest one it passes
    /// within `margin` of instead (each volume grown by it on every side): a finger that lands
    /// just beside a small target still gets it, but never one that misses a volume exactly
    /// under it. The hit point is then where the ray enters the grown volume.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, float margin = 0.0f) const;

    /// Number of enabled colliders.
    std::size_t colliderCount() const { return proxies_.size() - freeProxies_.size(); }
    /// Number of overlapping pairs found by the last step (minus those destroyed since).
    std::size_t contactCount() const { return contacts_.size() - departed_; }

private:
    friend class Collider;

    static constexpr std::uint32_t none = 0xffffffffu;

    // One enabled collider, with copies of what the contact step reads of it each frame, so
    // that the step reads one line here and the object's placement, not the collider too.
    // Slots are reused; the generation tells a reused slot apart.
    struct alignas(64) Proxy {
        Collider* collider = nullptr;
        const SceneObject* object = nullptr;
        ObjectId owner{};  // volumes of one object never pair
        std::uint32_t generation = 1;
        std::uint32_t layer = 0;
        std::uint32_t mask = 0;
        Collider::Shape shape = Collider::Shape::Sphere;
        bool inUse = false;
        bool inSweep = false;  // has an entry in the sweep (volumes for rays only have none)
        glm::vec3 centre{0.0f};
        glm::vec3 extent{0.0f};  // see Collider::worldVolumeOf
    };
    // A collider in sweep order with its bounds of this step; small, for the sweep's inner loop.
    struct SweepEntry {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        std::uint32_t proxy = none;
        std::uint32_t generation = 0;
        std::uint32_t layer = 0;  // copies of the collider's, read where the pairs are found
        std::uint32_t mask = 0;
        bool ball = false;  // a sphere under an even scale; any other volume meets others as its box
    };
    // A pair that overlaps. Sides are ordered by key; a key is proxy slot and generation.
    struct Contact {
        std::uint64_t keyA = 0;
        std::uint64_t keyB = 0;
        Collider* colliderA = nullptr;
        Collider* colliderB = nullptr;
        ObjectId ownerA{};
        ObjectId ownerB{};
        bool enteredA = false;  // side A's components have had their Enter
        bool enteredB = false;
        bool fresh = false;     // first found in the last step
        bool departed = false;  // one side was destroyed; swept out at the next step

        bool operator<(const Contact& other) const {
            return keyA != other.keyA ? keyA < other.keyA : keyB < other.keyB;
        }
    };
    enum class Report : std::uint8_t { Enter, Stay, Exit };
    enum class Side : std::uint8_t { A, B };

    void add(Collider& collider);
    /// Copies the collider's shape and layers again.
    void reshape(const Collider& collider);
    void remove(Collider& collider);
    void forget(Collider& collider);

    void sweepOutDeparted();
    void refreshSweep();
    /// Picks the sweep's axis for this step from the spread of the volumes; true when it changed.
    bool chooseSweepAxis();
    /// Proxies and their objects lie scattered over memory, a cache miss or two each: asks for
    /// the proxy 16 entries ahead of `current`, its object 8 ahead and that object's parent 4
    /// ahead, so that they have arrived when the refresh reaches them.
    void prefetchAhead(std::size_t current) const;
    void findOverlaps();
    void compareWithLastStep();
    void reportEvents();
    void reportEnter(std::size_t contact);
    void tell(const Contact& contact, Side receiver, Report report);
    bool isRegistered(std::uint64_t key) const;
    Contact makeContact(const SweepEntry& first, const SweepEntry& second) const;
    static void countContacts(const std::vector<Contact>& contacts, int delta);
    static bool boxesMeet(const SweepEntry& a, const SweepEntry& b);
    static bool shapesMeet(const SweepEntry& a, const SweepEntry& b);
    static std::uint64_t keyOf(std::uint32_t proxy, std::uint32_t generation) {
        return (static_cast<std::uint64_t>(proxy) << 32) | generation;
    }

    Scene& scene_;
    std::vector<Proxy> proxies_;
    std::vector<std::uint32_t> freeProxies_;
    std::vector<SweepEntry> sweep_;     // every enabled collider that meets others, by lower bound along the axis
    std::vector<SweepEntry> merged_;    // the sweep with the volumes added since the last step merged in
    std::size_t sortedCount_ = 0;       // the sweep's entries that the last step put in order
    std::vector<Contact> contacts_;     // pairs overlapping after the last step, sorted
    std::vector<Contact> overlapping_;  // pairs found in this step, sorted
    std::vector<Contact> ended_;        // pairs that stopped overlapping in this step
    std::size_t departed_ = 0;          // entries of contacts_ marked departed
    std::size_t nextEnded_ = 0;         // the ended pair being reported
    Side exitSide_ = Side::A;           // and which of its sides is being told
    bool reporting_ = false;
    int sweepAxis_ = 1;  // x, y or z: the sweep's order is by the volumes' lower bounds along it
    // Counts removals: while it has not moved, nothing that a report names can have gone.
    std::uint64_t removals_ = 0;
};

}  // namespace engine
