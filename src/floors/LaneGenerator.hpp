#pragma once
#include <memory>
#include <vector>

#include "core/IBuilding.hpp"
#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Handle.hpp"
#include "platform/scene/Template.hpp"

namespace game {

class ILane;
class Lane;
class LockedRoom;
class Settings;

/// Stacks the floors of the building, each with its balance values, and keeps the locked floor
/// on top of the highest one. Its scene object is the parent of every floor.
class LaneGenerator : public engine::Component, public IBuilding, public SingleInstance<LaneGenerator, IBuilding> {
public:
    /// Every floor, bottom first; index i is the floor with Floor() == i. Emptied when the
    /// generator goes, together with its floors.
    const std::vector<ILane*>& Lanes() const override { return _lanes; }
    /// Floors built so far: also the zero-based index of the next one.
    int LaneAmount() const { return _laneAmount; }
    /// The locked floor on top, or nullptr before the first floor.
    engine::SceneObject* LockedLane() const { return _lockedLane.get(); }

    /// Builds the starting floors of a new game (NumberOfStartingLanes of them).
    void StartGameField() override;
    /// Builds the next floor one LaneSpacing above the last, with its values grown per floor,
    /// and replaces the locked floor by one a spacing above the new top.
    void GenerateLane() override;
    /// Shows or hides the building (its object is the parent of every floor).
    void SetShown(bool shown) override;

    // Designer values, set by the scene before the object wakes.
    engine::Template<Lane> _laneTemplate;
    engine::Template<LockedRoom> _lockedLaneTemplate;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    // The scene's designer data, taken from its context at creation.
    std::shared_ptr<const Settings> _settings;
    std::vector<ILane*> _lanes;
    engine::ObjectHandle _lockedLane;
    int _laneAmount = 0;
};

}  // namespace game
