#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventsManager.hpp"
#include "core/GameAssets.hpp"
#include "core/NumberNotation.hpp"
#include "platform/scene/Scene.hpp"

namespace game {

/// The state of one run of the game that every subsystem may read: the flags that hold the
/// whole game still or change what a tap does, and the scene's single instances of the
/// managers and of the narrow interfaces through which a lower subsystem calls a higher one.
/// It is made with the scene's first use of it and dropped with the scene, so every scene, and
/// every test, starts from a clean run.
class SceneContext : public engine::SceneSystem {
public:
    explicit SceneContext(engine::Scene&) {}

    /// The context of `scene`'s run.
    static SceneContext& Of(engine::Scene& scene) { return scene.context<SceneContext>(); }

    /// The boss room is shown instead of the building.
    bool isBossFight = false;
    /// A rewarded video plays: the game stands still behind it, except for the periodic save.
    bool IsAdPlaying = false;
    /// A lesson's hint is up: no other lesson may show its hint meanwhile.
    bool IsTrainingInProgress = false;
    /// A popup of the overlay is open (no bonus falls meanwhile).
    bool isPopUpOpen = false;
    /// How every amount on screen is written (the player's setting, loaded with the game).
    NumberNotation notation = NumberNotation::Short;
    /// The run's event bus (`EventsManager::Of(scene)`): another scene's broadcasts never reach it.
    EventsManager bus;
    /// The designer's data the program handed this run (see GameAssets), set before the first
    /// component is made. Components take theirs at creation through the accessors below.
    GameAssets assets;

    /// The run's balance, bonuses and build settings. A scene built without them is a mistake of
    /// whoever built it: it is told at once, by name, rather than played on zeros.
    const std::shared_ptr<const Settings>& Balance() const { return Required(assets.settings, "Settings"); }
    const std::shared_ptr<const Bonuses>& BonusBalance() const { return Required(assets.bonuses, "Bonuses"); }
    const std::shared_ptr<const BuildSettings>& Build() const { return Required(assets.build, "BuildSettings"); }

    /// The scene's single T (a manager, or the one implementation of an interface), or nullptr.
    template <class T>
    T* Instance() const {
        const std::size_t slot = SlotOf<T>();
        return slot < instances_.size() ? static_cast<T*>(instances_[slot]) : nullptr;
    }
    /// Makes `instance` the scene's T unless it already has one; true when it is now.
    template <class T>
    bool Claim(T& instance) {
        const std::size_t slot = SlotOf<T>();
        if (slot >= instances_.size()) instances_.resize(slot + 1, nullptr);
        if (instances_[slot] && instances_[slot] != &instance) return false;
        instances_[slot] = &instance;
        return true;
    }
    /// Forgets `instance` if it is the scene's T.
    template <class T>
    void Release(T& instance) {
        const std::size_t slot = SlotOf<T>();
        if (slot < instances_.size() && instances_[slot] == &instance) instances_[slot] = nullptr;
    }

private:
    template <class T>
    static const std::shared_ptr<const T>& Required(const std::shared_ptr<const T>& asset, const char* name) {
        if (!asset) throw std::logic_error(std::string("The scene was built without the asset \"") + name + "\"");
        return asset;
    }

    // Each type gets its slot number the first time it is asked for: a vector index instead of
    // a type lookup, since floors and zombies ask every frame. Scenes may run on several threads
    // at once (one each), so the numbering is atomic.
    static std::size_t NextSlot() {
        static std::atomic<std::size_t> next{0};
        return next++;
    }
    template <class T>
    static std::size_t SlotOf() {
        return slotOf<T>;
    }
    template <class T>
    static inline const std::size_t slotOf = NextSlot();

    std::vector<void*> instances_;
};

}  // namespace game
