#pragma once
#include "assembly/GameContext.hpp"

namespace engine {
class HouseAdService;
class Scene;
enum class HouseAdMode;
}  // namespace engine

namespace game {

/// The designer's scene, laid out in code: the building seen from the side, its camera and
/// the overlay on top.
class GameScene {
public:
    /// The node at the world's origin where the instant-money icons fall past the floors.
    static constexpr const char* bonusSkyName = "BonusSky";

    /// Builds the whole scene into the empty `scene`.
    static void build(engine::Scene& scene, const GameContext& context);
    /// The game's own rewarded-video service in `mode`, with the house ads' cards and the
    /// timings of the build settings of `assets`, made in the empty `scene` before `build` (its
    /// card lies above the whole game).
    static engine::HouseAdService& buildHouseAds(engine::Scene& scene, engine::HouseAdMode mode,
                                                 const GameAssets& assets);
};

}  // namespace game
