#pragma once
#include <cstddef>
#include <cstdint>

namespace game {

/// The seven lessons of the tutorial, in the order of the saved step list.
enum class TrainingSteps : std::int32_t {
    LaneUpgrade1 = 0,  ///< open the upgrade popup of a floor whose upgrade is affordable
    LaneUpgrade2 = 1,  ///< buy an upgrade in the popup
    RunningMan = 2,    ///< tap an event zombie so that the sniper fires
    Boss = 3,          ///< press the boss button once the boss room is open
    NewFloor = 4,      ///< buy the next floor
    LevelUp = 5,       ///< press the level-up button
    TapToShoot = 6,    ///< tap a floor so that its cop fires
};

inline constexpr std::size_t TrainingStepsCount = 7;

}  // namespace game
