#pragma once
#include "platform/services/HouseAdCard.hpp"

namespace engine {

class Button;
class Image;
class Scene;
class SceneObject;
class Text;

/// The full-screen card of a house ad, built from overlay widgets in its own overlay above every
/// other one: an "AD" badge with the countdown, SKIP, an emblem of a building, the card's title,
/// tagline, body and footer, a bar that fills as the ad runs, and CLOSE once it has run out. The
/// backdrop takes every press, so nothing behind the card can be tapped. Hidden until shown.
class HouseAdCardView {
public:
    /// The card's overlay sorts above the game's own (the HUD, its popups, the welcome picture).
    static constexpr int sortingOrder = 100;

    /// Builds the card, hidden, under `parent` as an object named "HouseAdCard".
    HouseAdCardView(Scene& scene, SceneObject& parent);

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
    Image* emblem_[3] = {};   // the building's walls, in the accent colour
    Image* windows_[12] = {};  // its lit windows, in the ink colour
    Button* skip_ = nullptr;
    Button* close_ = nullptr;
    int shownSeconds_ = -1;  // the whole seconds on the badge, so its text changes once a second
};

}  // namespace engine
