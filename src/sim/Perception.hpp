#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/base/Rect.hpp"

namespace engine {
class Scene;
}

namespace game {

/// What a player sees of one frame, and nothing more: the figures the main camera draws inside
/// the screen, each told apart at a glance (a zombie, a street zombie with its sight, an icon, a
/// cop, a floor's UPGRADE plate lit or grey, the locked floor's UNLOCK...), with the words drawn
/// on them, and the overlay's shown elements with their rectangles and words. Points are screen
/// pixels, origin bottom-left, y up, as a finger's are. It holds no health, no target, no timer
/// and nothing outside the screen.
class Perception {
public:
    enum class Kind {
        Zombie,       ///< a floor's zombie, or one in the boss room
        EventZombie,  ///< a street zombie, marked by its sight: the sniper's target
        Civilian,     ///< the running man
        Cop,
        Bonus,         ///< a falling icon; its caption says which
        UpgradePlate,  ///< a floor's UPGRADE plate, lit when it can be bought
        Unlock,        ///< the locked floor's UNLOCK plate, lit when the floor can be bought
        LockedFloor,   ///< the locked floor's rows: the next floors' levels and prices
        Van,
        Hand,    ///< a lesson's pointing hand in the world
        Street,  ///< the street's paving at the building's foot
    };

    /// Words drawn in the world, and where.
    struct Word {
        std::string text;
        glm::vec2 at{0.0f};
    };

    struct Figure {
        Kind kind = Kind::Zombie;
        engine::Rect box;                ///< what is drawn of it (its words aside), cut to the screen
        glm::vec2 aim{0.0f};             ///< the middle of its drawn parts: where a tap finds its body
        float top = 0.0f;                ///< the height of its highest part's middle (the street's sidewalk)
        std::optional<glm::vec2> sight;  ///< a street zombie's sight: the ring over its chest
        bool lit = false;                ///< a plate drawn bright
        std::vector<Word> words;         ///< drawn on it: a price, a reward rising, an icon's caption
        /// Where it is pressed: a plate on its word ("UPGRADE", "UNLOCK"), anything else on its body.
        glm::vec2 pressPoint() const;
        bool says(std::string_view word) const;
    };

    struct Widget {
        engine::Rect rect;
        std::string words;          ///< a label's text, or all the words on a button
        bool button = false;        ///< something to press
        bool lit = false;           ///< a button in its own colour, not greyed out
        bool hand = false;          ///< a lesson's pointing hand
        bool stopsPresses = false;  ///< a panel, a backdrop or a button: a tap on it goes no further
        bool opaque = false;        ///< a solid panel: nothing of the world shows through it
    };

    double time = 0.0;     ///< when it was seen: the game's unscaled seconds
    bool topDown = false;  ///< the main camera looks down on a room: the boss siege
    glm::vec2 screen{540.0f, 960.0f};
    std::vector<Figure> figures;
    std::vector<Widget> widgets;  ///< in drawing order: later ones lie on top

    /// What an eye has learnt of the world's objects from one look to the next: what each one
    /// is (a zombie, a cop, a plate, or a part of nothing to look at). Telling that takes a
    /// search of the object's components, and an object stays what it is for as long as it
    /// lives; a new object in a reused slot is told apart by its id. One memory serves one scene.
    class Memory {
    public:
        Memory();
        ~Memory();
        Memory(const Memory&) = delete;
        Memory& operator=(const Memory&) = delete;
        /// Forgets it all: a new scene numbers its objects afresh.
        void forget();

        struct Known;

    private:
        friend class Perception;
        std::unique_ptr<Known> known_;
    };

    /// Looks at `scene` as its renderer would draw it now.
    static Perception Look(engine::Scene& scene);
    /// The same, with what `memory` knows of the objects from earlier looks (and learns now).
    static Perception Look(engine::Scene& scene, Memory& memory);

    /// The topmost shown button whose words contain `label`, or nullptr.
    const Widget* button(std::string_view label) const;
    /// The topmost shown element whose words contain `words`, or nullptr.
    const Widget* showing(std::string_view words) const;
    /// The money of the top bar ("$ 1.5K"), once it shows.
    std::optional<double> money() const;
    /// Whether an element that stops presses lies over `point`: a tap there never reaches the world.
    bool covered(glm::vec2 point) const;
    /// Whether a solid panel lies over `point`: what the world draws there is hidden from the eye.
    bool hidden(glm::vec2 point) const;
    /// Whether `point` is inside the screen, `margin` pixels clear of its edges.
    bool onScreen(glm::vec2 point, float margin = 0.0f) const;
    std::vector<const Figure*> all(Kind kind) const;
};

}  // namespace game
