#pragma once
#include "core/TrainingSteps.hpp"

namespace test {

/// The two upgrade lessons as the game state numbers its steps (IsTrainingStepDone,
/// MarkTrainingStepDone).
inline constexpr int LaneUpgrade1 = static_cast<int>(game::TrainingSteps::LaneUpgrade1);
inline constexpr int LaneUpgrade2 = static_cast<int>(game::TrainingSteps::LaneUpgrade2);

}  // namespace test
