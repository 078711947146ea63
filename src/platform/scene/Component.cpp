/*
 * Turns a component's enabled flag and its object's active state into one live state, and runs the
 * creation, enable and disable hooks as that state changes. Routines and delayed calls are handed
 * to the scene, with this component or its object's id as their owner.
 */
#include "platform/scene/Component.hpp"

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace engine {

Scene& Component::scene() const { return object_->scene(); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Under an inactive object only the flag changes; activate() reads it later.
    if (!object_->activeInHierarchy()) return;
    if (enabled)
        activate();
    else
        deactivate();
}

void Component::activate() {
    if (!created_) {
        // Set before the hook, so a nested activate() cannot run onCreate twice.
        created_ = true;
        onCreate();
    }
    // onCreate may have disabled the component or deactivated its object.
    if (enabled_ && !live_ && object_->activeInHierarchy()) {
        live_ = true;
        object_->scene().setUpdateLive(*this, true);
        onEnable();
    }
}

void Component::deactivate() {
    if (!live_) return;
    // Cleared first, so a nested deactivate() returns at once.
    live_ = false;
    object_->scene().setUpdateLive(*this, false);
    stopAllRoutines();
    onDisable();
}

void Component::pauseUpdates() {
    if (updatesPaused_) return;
    updatesPaused_ = true;
    object_->scene().setUpdateLive(*this, live_);
}

void Component::resumeUpdates() {
    if (!updatesPaused_) return;
    updatesPaused_ = false;
    object_->scene().setUpdateLive(*this, live_);
}

void Component::markAsLook() {
    if (look_) return;
    look_ = true;
    // Without an object yet, only the flag is kept.
    if (object_) object_->scene().setUpdateLook(*this);
}

RoutineHandle Component::startRoutine(Routine routine) { return scene().routines().start(std::move(routine), *this); }

void Component::stopRoutine(RoutineHandle handle) { scene().routines().stop(handle); }

void Component::stopAllRoutines() { scene().routines().stopAll(*this); }

void Component::invoke(float delaySeconds, std::function<void()> call) {
    Scene& owner = scene();
    const ObjectId id = object().id();
    owner.invoke(delaySeconds, [&owner, id, call = std::move(call)] {
        // Tests the object only: disabling the component does not cancel the call.
        if (owner.isAlive(id)) call();
    });
}

}  // namespace engine
