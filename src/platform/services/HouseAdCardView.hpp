#pragma once
#include <memory>

#include <glm/vec2.hpp>

#include "platform/services/HouseAdCard.hpp"
#include "platform/services/HouseAdEmblem.hpp"

namespace engine {

class Button;
class Image;
class Scene;
class SceneObject;
class Text;

/// The full-screen card of a house ad, built from overlay widgets in its own overlay above every
/// other one: an "AD" badge with the countdown, SKIP, the program's emblem, the card's title,
/// tagline, body and footer, a bar that fills as the ad runs, and CLOSE once it has run out. The
/// backdrop takes every press, so nothing behind the card can be tapped. Hidden until shown.
class HouseAdCardView {
public:
    /// The card's overlay sorts above the game's own (the HUD, its popups, the welcome picture).
    static constexpr int sortingOrder = 100;
    /// The emblem's box, pixels, centred across the card near its top.
    static constexpr glm::vec2 emblemSize{300.0f, 250.0f};

    /// Builds the card, hidden, under `parent` as an object named "HouseAdCard"; `emblem` (none:
    /// the box stays empty) draws the picture in the box named "Emblem".
    HouseAdCardView(Scene& scene, SceneObject& parent, std::unique_ptr<HouseAdEmblem> emblem = nullptr);
    ~HouseAdCardView();

    /// Shows `card` at the start of its countdown, `adSeconds` long.
    void show(const HouseAdCard& card, float adSeconds);
    /// The countdown at `secondsLeft` (of `adSeconds`): the badge's text and the bar.
    void showCountdown(float secondsLeft, float adSeconds);
    /// The countdown has run out: the reward is earned, CLOSE replaces SKIP.
    void showWatched();
    /// The video stopped: the countdown stands, and neither SKIP nor CLOSE is offered.
    void showStalled();
    void hide();

    bool isShown() const;
    SceneObject& root() const { return *root_; }
    Button& skip() const { return *skip_; }
    Button& close() const { return *close_; }
    /// The badge's line: "Reward in 3 s", "Reward earned", "Video stopped loading".
    const Text& status() const { return *status_; }

private:
    void dress(const HouseAdCard& card);

    SceneObject* root_ = nullptr;
    Image* backdrop_ = nullptr;
    Image* badge_ = nullptr;
    Text* status_ = nullptr;
    Text* title_ = nullptr;
    Text* tagline_ = nullptr;
    Text* body_ = nullptr;
    Text* footer_ = nullptr;
    Image* bar_ = nullptr;
    std::unique_ptr<HouseAdEmblem> emblem_;
    Button* skip_ = nullptr;
    Button* close_ = nullptr;
    int shownSeconds_ = -1;  // the whole seconds on the badge, so its text changes once a second
};

}  // namespace engine
