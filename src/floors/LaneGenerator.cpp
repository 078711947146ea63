#include "floors/LaneGenerator.hpp"

// Skeleton: the building generator is being written; these bodies only keep the program linking.

namespace game {

void LaneGenerator::StartGameField() {}
void LaneGenerator::GenerateLane() {}
void LaneGenerator::onCreate() {
    if (!Instance) Instance = this;
}
void LaneGenerator::onDestroy() {
    if (Instance == this) {
        Instance = nullptr;
        _lanes.clear();
    }
}

}  // namespace game
