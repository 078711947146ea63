#pragma once
#include <memory>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Template.hpp"

namespace game {

class ILane;
class Lane;
class Settings;

/// Stacks the floors of the building, each with its balance values, and keeps the locked floor
/// on top of the highest one. Its scene object is the parent of every floor.
class LaneGenerator : public engine::Component {
public:
    static inline LaneGenerator* Instance = nullptr;
    /// Every floor, bottom first; index i is the floor with Floor() == i.
    static const std::vector<ILane*>& Lanes() { return _lanes; }
    int LaneAmount() const { return _laneAmount; }

    /// Builds the starting floors of a new game.
    void StartGameField();
    /// Builds the next floor on top and moves the locked floor above it.
    void GenerateLane();

    // Designer values, set by the scene before the object wakes.
    engine::Template<Lane> _laneTemplate;
    engine::Template<engine::SceneObject> _lockedLaneTemplate;
    std::shared_ptr<const Settings> _settings;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline std::vector<ILane*> _lanes;
    engine::ObjectHandle _lockedLane;
    int _laneAmount = 0;
};

}  // namespace game
