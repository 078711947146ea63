#pragma once
#include "platform/scene/ObjectId.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace engine {

class SceneObject;

/// A reference to a scene object, or to one of its components, that may outlive it.
/// It reads as empty once the object has been destroyed; it never dangles.
/// Handles must not outlive the scene they point into. An object that goes back to a pool is
/// not destroyed: a handle to it still reads, so code that aims at pooled objects (a bullet at a
/// zombie) checks that the target is still active and still the one it aimed at.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    /// Wraps a live object or component (nullptr gives an empty handle).
    Handle(T* target) {
        if (target) {
            const SceneObject& owner = ownerOf(*target);
            scene_ = &owner.scene();
            id_ = owner.id();
            target_ = target;
        }
    }
    Handle(T& target) : Handle(&target) {}

    /// The target, or nullptr once it has been destroyed.
    T* get() const { return scene_ && scene_->isAlive(id_) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Handle(); }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    static const SceneObject& ownerOf(const SceneObject& object) { return object; }
    template <class C>
    static const SceneObject& ownerOf(const C& component) {
        return component.object();
    }

    const Scene* scene_ = nullptr;
    ObjectId id_{};
    T* target_ = nullptr;
};

using ObjectHandle = Handle<SceneObject>;

}  // namespace engine
