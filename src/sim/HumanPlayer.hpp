#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/base/Random.hpp"
#include "sim/Finger.hpp"
#include "sim/Perception.hpp"

namespace engine {
class Scene;
}

namespace game {

/// The `human` policy: a player who knows only what the screen shows and plays it as a person
/// does. It looks at the frame every `lookSeconds` (Perception), and acts on what a look showed
/// `reactionSeconds` earlier, once that look came after its last gesture ended (it waits to see
/// what its tap did); so it taps at most every `reactionSeconds`, 4 times a second. A tap lands
/// off its mark by a normal error of `aimErrorPixels` on each axis, drawn from the run's seed, and
/// leads a moving target by how far it moved between two looks. It acts only through the input:
/// taps, and drags to scroll the building.
///
/// What it does, the most urgent first: the button a lesson's hand points at; the popups it meets
/// (OK, GREAT!, TAKE, the siege's FIGHT, BACK TO BUILDING, ▶ RETRY once a fight and then LEAVE, an
/// upgrade popup's UPGRADE while the money shown pays the price shown, then CANCEL); in the boss
/// room, the zombie nearest to a cop; on the building, the boss button once it reads "Ready!",
/// the level-up button once it lights, a falling icon, a street zombie (the one nearest the
/// running man first), a lit UNLOCK, a lit UPGRADE plate (the highest in view); with nothing to
/// do in view, every 20 s a look up the building for its top, else back down to the street,
/// which it also scrolls to when the reminder of a chase shows.
class HumanPlayer {
public:
    static constexpr double lookSeconds = 0.05;
    static constexpr double reactionSeconds = 0.25;
    static constexpr float aimErrorPixels = 10.0f;
    /// The two looks a moving target is led from lie this far apart.
    static constexpr double motionSeconds = 0.2;
    /// With nothing to do in view, it looks up the building this long after its last look up
    /// there, once the money pays for the next floor (or while it does not know its price), and
    /// after `lookAroundSeconds` anyway; else it goes back down to the street.
    static constexpr double idleBeforeLookingAround = 20.0;
    static constexpr double lookAroundSeconds = 60.0;
    /// A look up or down that gets no farther in this long is given up (however tall the
    /// building, a look that keeps moving goes on to its end).
    static constexpr double errandSeconds = 30.0;
    /// Ranks bought in one visit to a floor's popup, at most, before it looks elsewhere.
    static constexpr int ranksAVisit = 5;

    /// A gesture it made: when, on what look, where (where it aimed and where the finger landed).
    struct Gesture {
        double time = 0.0;
        double seenAt = 0.0;
        glm::vec2 aimed{0.0f};
        glm::vec2 landed{0.0f};
        bool drag = false;
    };

    /// `fightsSieges` false: a person who leaves the boss room shut, its "Ready!" and the hand
    /// that points at it untouched.
    explicit HumanPlayer(std::uint32_t seed, bool fightsSieges = true);

    /// After a frame: looks when a look is due, and makes at most one gesture.
    void act(engine::Scene& scene);

    int bonusesTaken() const { return bonusesTaken_; }
    int gestures() const { return finger_.gestures(); }
    /// Its latest gestures, oldest first (the last `historySize`).
    const std::deque<Gesture>& history() const { return history_; }
    static constexpr std::size_t historySize = 1024;

private:
    struct Intent {
        glm::vec2 point{0.0f};
        std::optional<bool> scrollUp;  ///< a scroll from `point` (up the building or down), else a tap
    };
    static Intent tapAt(glm::vec2 point);
    enum class Errand { None, LookUp, LookDown };

    const Perception* lookToActOn() const;
    const Perception* lookBefore(const Perception& look) const;
    std::optional<Intent> decide(const Perception& seen, const Perception* before);
    std::optional<Intent> followHand(const Perception& seen) const;
    std::optional<Intent> answerPopup(const Perception& seen);
    std::optional<Intent> fightSiege(const Perception& seen, const Perception* before) const;
    std::optional<Intent> playBuilding(const Perception& seen, const Perception* before);
    std::optional<Intent> scroll(const Perception& seen, bool up) const;
    /// Notes the next floor's price and level from the locked floor's rows, when they show.
    void remember(const Perception& seen);
    bool nextFloorPaid(const Perception& seen) const;
    bool timeToLookUp(const Perception& seen) const;
    void startErrand(Errand errand);
    /// The locked floor's UNLOCK in view and clear of the HUD: the building's top is seen.
    bool topInTheClear(const Perception& seen) const;
    bool unlockInTheClear(const Perception& seen, const Perception::Figure& unlock) const;
    /// Whether the building stood still since the last look at it during an errand.
    bool viewStopped(const Perception& seen);
    /// Where to tap `point` of a figure now: where it was seen, moved on by the figure's motion
    /// since the look before.
    glm::vec2 lead(const Perception::Figure& figure, glm::vec2 point, const Perception& seen,
                   const Perception* before) const;
    bool reachable(const Perception& seen, glm::vec2 point) const;
    void perform(engine::Scene& scene, const Intent& intent, const Perception& seen);

    engine::Random random_;
    Finger finger_;
    std::deque<Perception> looks_;
    Perception::Memory memory_;  // what the objects seen are, from one look to the next
    double now_ = 0.0;
    double nextLook_ = 0.0;
    double fingerUpAt_ = -1.0;  // when its last gesture ended
    double lastLookUp_ = 0.0;   // when it last looked up the building
    Errand errand_ = Errand::None;
    double lastHeadway_ = 0.0;       // when the errand's view last moved on
    std::optional<float> viewMark_;  // where the building stood at the errand's last look
    struct NextFloor {
        double price = 0.0;
        double level = 0.0;
    };
    std::optional<NextFloor> nextFloor_;  // as the locked floor's rows said when last seen
    int ranksThisVisit_ = 0;
    bool fightsSieges_ = true;
    bool retriedThisFight_ = false;
    int bonusesTaken_ = 0;
    std::deque<Gesture> history_;
};

}  // namespace game
