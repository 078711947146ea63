#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/scene/ObjectArena.hpp"
#include "platform/scene/RoutineScheduler.hpp"

namespace engine {

class Collider;
class Scene;
class SceneObject;

/// Behaviour attached to a scene object. The scene calls the hooks:
/// - onCreate: once, the first time the object is active in the hierarchy;
/// - onEnable / onDisable: whenever the component becomes active-and-enabled or stops being so
///   (deactivation and destruction included);
/// - start: once, before its first update;
/// - update: every frame while active and enabled, in creation order, with the frame time;
/// - onTriggerEnter / Stay / Exit: contacts of a collider on the same object with another one;
/// - onApplicationPause / Focus / Quit: what the window and the desktop tell the game;
/// - onDestroy: once, when the object is destroyed (only if onCreate ran).
/// All routines of a component stop when its object is deactivated or it is disabled.
class Component : public ArenaAllocated {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// True when the component is enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// True between onEnable and onDisable: enabled, on an active object, and told so.
    bool isLive() const { return live_; }

    /// True for a look (see `markAsLook`): frames that nobody draws skip its update.
    bool isLook() const { return look_; }

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    /// Only a live component can start one (otherwise a warning is logged and the handle is empty).
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    /// Calls `call` after `delaySeconds` of game time, unless this component's object has been
    /// destroyed by then (a delayed call never reaches a component that is gone).
    void invoke(float delaySeconds, std::function<void()> call);

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    /// A component without an update of its own says so by reaching this one, and the scene
    /// stops calling it.
    virtual void update(float /*deltaTime*/) { hasUpdate_ = false; }
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}
    virtual void onDestroy() {}

    /// For a component that knows it has nothing to do for a while (an animator looping one
    /// clip): the scene stops calling its update until it resumes them. Activity is untouched:
    /// routines, contacts and every other hook go on, and an inactive component that resumes
    /// is updated again once it is live.
    void pauseUpdates();
    void resumeUpdates();
    bool updatesPaused() const { return updatesPaused_; }

    /// For a component whose update changes only what is drawn (a figure's pose, a spray of
    /// dots, which of a building's looks are switched on) and sets nothing that the game reads:
    /// frames that nobody draws skip its update (see `Scene::setDrawn`). Every other hook runs
    /// as before. A look that remembers what earlier frames showed (a trail) must settle within
    /// a second of drawn frames.
    void markAsLook();

private:
    friend class SceneObject;
    friend class Scene;
    friend class RoutineScheduler;
    friend class Physics;

    void activate();
    void deactivate();

    SceneObject* object_ = nullptr;
    std::uint32_t firstRoutine_ = 0xffffffffu;  // intrusive list of this component's routines
    static constexpr std::size_t notUpdated = static_cast<std::size_t>(-1);
    std::size_t updateIndex_ = 0;  // place in the scene's update order, or notUpdated
    bool hasUpdate_ = true;        // false once the base update ran: no update of its own
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable has run and onDisable has not
    bool updatesPaused_ = false;
    bool look_ = false;
};

}  // namespace engine
