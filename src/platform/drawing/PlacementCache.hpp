#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/drawing/Placement.hpp"

namespace engine {

class SceneObject;

/// The world placements of scene objects during one frame, each parent worked out once: the
/// dozen shapes of a floor share their parents' matrices instead of each walking up the hierarchy
/// again. Kept by the objects' slots, so a look-up is an array access, and nothing is allocated
/// once the array has grown to the scene's size. The results are the very values the objects
/// themselves give (`position`, `rotation`, `lossyScale`).
class PlacementCache {
public:
    /// Forgets everything worked out so far: objects may have moved since.
    void beginFrame() { ++frame_; }
    /// Where `object` stands now. Its parents are remembered until the next `beginFrame`, so
    /// nothing may move in between.
    Placement of(const SceneObject& object);

private:
    // The matrix that takes an object's local points into the world, less its last row, which is
    // always (0, 0, 0, 1): the same sums as the full 4 x 4 product, without the ones that add
    // nothing. It is most of the work of a frame with a thousand floors.
    struct Affine {
        glm::vec3 x{1.0f, 0.0f, 0.0f}, y{0.0f, 1.0f, 0.0f}, z{0.0f, 0.0f, 1.0f};  // columns
        glm::vec3 offset{0.0f};

        static Affine local(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);
        glm::vec3 point(const glm::vec3& p) const { return (x * p.x + y * p.y) + (z * p.z + offset); }
        glm::vec3 direction(const glm::vec3& d) const { return (x * d.x + y * d.y) + z * d.z; }
        Affine then(const Affine& inner) const {
            return {direction(inner.x), direction(inner.y), direction(inner.z), direction(inner.offset) + offset};
        }
    };
    struct World {
        Affine localToWorld;
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        std::uint64_t frame = 0;  // when it was worked out; 0: never
    };

    const World& worldOf(const SceneObject& object);

    std::vector<World> worlds_;  // by object slot
    std::uint64_t frame_ = 1;
};

}  // namespace engine
