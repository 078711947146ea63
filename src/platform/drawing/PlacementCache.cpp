/*
 * Works out where objects stand in the world by joining local transforms along the chain of
 * parents. `of` combines an object's own transform with its parent's `World`, which `worldOf`
 * finds by recursion up to the root and keeps by slot, stamped with the current frame.
 */
#include "platform/drawing/PlacementCache.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/SceneObject.hpp"

namespace engine {

PlacementCache::Affine PlacementCache::Affine::local(const glm::vec3& position, const glm::quat& rotation,
                                                     const glm::vec3& scale) {
    // Scaling the columns of the rotation applies the scale first, then the turn, then the offset.
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z, position};
}

Placement PlacementCache::of(const SceneObject& object) {
    const Transform& local = object.local();
    const SceneObject* parent = object.parent();
    if (!parent) return {local.position, local.rotation, local.scale};
    // The object itself needs no matrix of its own: only its parent's.
    const World& above = worldOf(*parent);
    return {above.localToWorld.point(local.position), above.rotation * local.rotation, above.scale * local.scale};
}

const PlacementCache::World& PlacementCache::worldOf(const SceneObject& object) {
    const std::size_t slot = object.id().index;
    // An older stamp means a stale entry; new slots hold 0, which `frame_`, starting at 1, does
    // not match.
    if (slot < worlds_.size() && worlds_[slot].frame == frame_) return worlds_[slot];
    const Transform& local = object.local();
    World world;
    world.localToWorld = Affine::local(local.position, local.rotation, local.scale);
    world.rotation = local.rotation;
    world.scale = local.scale;
    if (const SceneObject* parent = object.parent()) {
        // This reference points into `worlds_`, so it must be used up before the resize below can
        // move the array.
        const World& above = worldOf(*parent);
        world.localToWorld = above.localToWorld.then(world.localToWorld);
        world.rotation = above.rotation * world.rotation;
        world.scale = above.scale * world.scale;
    }
    world.frame = frame_;
    if (slot >= worlds_.size()) worlds_.resize(slot + 1);  // the scene has grown: grows with it, not each frame
    return worlds_[slot] = world;
}

}  // namespace engine
