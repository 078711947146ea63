#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "sim/BotPolicy.hpp"
#include "sim/Finger.hpp"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

class HumanPlayer;
class UIManager;

/// The simulator's player. Between two frames it presses what a player would, and only as a
/// player can: a finger's tap at a screen point, fed to the scene's input, so the game's own
/// routes decide what the tap reaches (the overlay's buttons, the world's plates and icons, the
/// HUD's ray at a zombie). The `human` policy sees only the screen and plays with a person's
/// reaction time, aim and pace (HumanPlayer); the others know from the scene where things are
/// and tap at once, with no error:
///
/// the welcome-back popup's OK and a chase won's GREAT!; when the boss button reads "Ready!"
/// (and the policy fights sieges: greedy-nosiege leaves it be) the button, FIGHT, and in the
/// room a tap on the zombie nearest to a cop whenever the sniper is ready, then BACK TO
/// BUILDING or LEAVE (a policy that retries, first ▶ RETRY); the level-up
/// button once it lights; a bonus popup's TAKE or WATCH AD, a falling icon in reach; the street's
/// event zombies whenever the sniper is ready (the pack first, then the lone one); and the
/// purchase that pays back soonest: its floor's UPGRADE plate, then the popup's UPGRADE (again
/// while that floor stays the best buy) and CANCEL, or the locked floor's UNLOCK, a stroke of the
/// thumb scrolling the plate into view first; with nothing to buy, back down to the street.
class Bot {
public:
    /// `seed` is the run's: the human's aim error draws from it, so that a run repeats.
    explicit Bot(BotPolicy policy, std::uint32_t seed = 0);
    ~Bot();

    /// Plays one moment of `scene`, after a frame: at most the next step of one gesture.
    void act(engine::Scene& scene);
    /// Bonus popups answered with TAKE or WATCH AD so far.
    int bonusesTaken() const;
    /// Taps and drags so far.
    int gestures() const;

private:
    using Press = std::optional<glm::vec2>;

    Press nextPress(engine::Scene& scene);
    std::optional<Press> besiege(engine::Scene& scene, UIManager& ui);
    Press snipe(engine::Scene& scene) const;
    Press snipeStreet(engine::Scene& scene) const;
    Press takeBonus(engine::Scene& scene, UIManager& ui);
    /// The press toward the best purchase; a scroll of the building it starts itself.
    Press buy(engine::Scene& scene, UIManager& ui);

    BotPolicy policy_;
    Finger finger_;
    std::unique_ptr<HumanPlayer> human_;
    int bonusesTaken_ = 0;
    bool retriedThisFight_ = false;
    const engine::SceneObject* chosenIn_ = nullptr;  // the bonus popup whose choice was pressed
};

}  // namespace game
