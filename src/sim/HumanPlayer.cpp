#include "sim/HumanPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "core/Utils.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/Scene.hpp"

namespace game {
namespace {

using Kind = Perception::Kind;
using Figure = Perception::Figure;
using Widget = Perception::Widget;

constexpr float kTwoPi = 6.28318530718f;
// How near a lesson's hand its target lies: a button just above the fingertip, a figure a
// little farther (the street zombie's hand points at its sight).
constexpr float kHandReach = 60.0f;
// How far a figure may move between two looks and still be taken for the same one.
constexpr float kSameFigure = 80.0f;
// The press lands a frame or two after the finger is sent.
constexpr double kTapDelay = 2.0 / 60.0;

float distanceTo(const engine::Rect& rect, glm::vec2 point) {
    const glm::vec2 nearest = glm::clamp(point, rect.min(), rect.max());
    return glm::distance(nearest, point);
}

// The price an upgrade popup shows ("1.2K $").
std::optional<double> priceShown(const Perception& seen) {
    for (const Widget& widget : seen.widgets) {
        const std::string& words = widget.words;
        if (!widget.button && words.size() > 2 && words.compare(words.size() - 2, 2, " $") == 0)
            return Utils::NumberFromString(words);
    }
    return std::nullopt;
}

// Where a press on a figure does something: a plate around its word (the locked floor's lit look
// spans its whole room), a cop, an icon or a street zombie over its drawing. Floors' zombies and
// the rest take a finger for nothing.
engine::Rect pressArea(const Figure& figure) {
    switch (figure.kind) {
        case Kind::UpgradePlate:
        case Kind::Unlock: {
            const glm::vec2 at = figure.pressPoint();
            return {at.x - 90.0f, at.y - 45.0f, 180.0f, 90.0f};
        }
        case Kind::Cop:
        case Kind::Bonus:
        case Kind::EventZombie: return figure.box;
        default: return {};
    }
}

bool isTaught(Kind kind) {
    return kind == Kind::UpgradePlate || kind == Kind::Unlock || kind == Kind::EventZombie || kind == Kind::Bonus;
}

// The road itself in view, not a corner of the paving: where the chases run.
bool atTheStreet(const Perception& seen) {
    constexpr float kRoadInView = 40.0f;
    return std::any_of(seen.figures.begin(), seen.figures.end(),
                       [](const Figure& f) { return f.kind == Kind::Street && f.top >= kRoadInView; });
}

}  // namespace

HumanPlayer::Intent HumanPlayer::tapAt(glm::vec2 point) { return Intent{point, std::nullopt}; }

HumanPlayer::HumanPlayer(std::uint32_t seed, bool fightsSieges)
    : random_(seed ^ 0x9E3779B9u), fightsSieges_(fightsSieges) {}

void HumanPlayer::act(engine::Scene& scene) {
    now_ = scene.time().unscaledTime();
    if (!looks_.empty() && now_ < looks_.back().time) {  // a new session: the game was opened again
        looks_.clear();
        memory_.forget();
        nextLook_ = 0.0;
        fingerUpAt_ = -1.0;
        lastLookUp_ = now_;
    }
    engine::Input& input = scene.system<engine::Input>();
    finger_.follow(input);
    if (now_ + 1e-9 >= nextLook_) {
        looks_.push_back(Perception::Look(scene, memory_));
        nextLook_ = now_ + lookSeconds;
    }
    while (looks_.size() > 2 && looks_[1].time < now_ - reactionSeconds - motionSeconds - lookSeconds)
        looks_.pop_front();
    if (finger_.busy(input)) {
        fingerUpAt_ = now_;
        return;
    }
    const Perception* seen = lookToActOn();
    if (!seen) return;
    const auto intent = decide(*seen, lookBefore(*seen));
    if (intent) perform(scene, *intent, *seen);
}

// The newest look old enough to have reached the hand, taken after the last gesture ended.
const Perception* HumanPlayer::lookToActOn() const {
    for (auto look = looks_.rbegin(); look != looks_.rend(); ++look) {
        if (look->time <= fingerUpAt_) return nullptr;
        if (look->time <= now_ - reactionSeconds + 1e-9) return &*look;
    }
    return nullptr;
}

// The look a little before `look`: far enough back that a zombie's swinging limbs do not pass
// for its motion.
const Perception* HumanPlayer::lookBefore(const Perception& look) const {
    const Perception* before = nullptr;
    for (const Perception& earlier : looks_) {
        if (earlier.time >= look.time) break;
        if (earlier.time <= look.time - motionSeconds + 1e-9 || !before) before = &earlier;
    }
    return before;
}

std::optional<HumanPlayer::Intent> HumanPlayer::decide(const Perception& seen, const Perception* before) {
    if (auto intent = followHand(seen)) return intent;
    if (auto intent = answerPopup(seen)) return intent;
    if (seen.topDown) return fightSiege(seen, before);
    return playBuilding(seen, before);
}

// A lesson's hand points up at what to press: the button or the figure nearest its fingertip.
std::optional<HumanPlayer::Intent> HumanPlayer::followHand(const Perception& seen) const {
    std::vector<glm::vec2> tips;
    for (const Widget& widget : seen.widgets)
        if (widget.hand)
            tips.push_back({widget.rect.x + 0.35f * widget.rect.width, widget.rect.y + widget.rect.height});
    for (const Figure& figure : seen.figures)
        if (figure.kind == Kind::Hand) tips.push_back({figure.box.center().x, figure.box.y + figure.box.height});
    for (const glm::vec2 tip : tips) {
        std::optional<glm::vec2> target;
        const Widget* button = nullptr;
        float nearest = kHandReach;
        for (const Widget& widget : seen.widgets)
            if (widget.button && distanceTo(widget.rect, tip) < nearest) {
                nearest = distanceTo(widget.rect, tip);
                target = widget.rect.center();
                button = &widget;
            }
        // The siege's lesson is left alone by one who never goes in: its hand stays unheeded.
        if (!fightsSieges_ && button && button->words.find("Ready!") != std::string::npos) continue;
        // Of the world's things, only those a lesson teaches to press, and above the fingertip;
        // a button counts from its edge, a figure from its middle, so a figure may lie a reach farther.
        for (const Figure& figure : seen.figures) {
            if (!isTaught(figure.kind)) continue;
            const glm::vec2 point = figure.pressPoint();
            const float distance = glm::distance(point, tip) - kHandReach;
            if (point.y >= tip.y - 10.0f && distance < nearest) {
                nearest = distance;
                target = point;
            }
        }
        // Nothing to press by the tip: what lies just above it (a floor to tap).
        const glm::vec2 point = target ? *target : tip + glm::vec2(0.0f, 30.0f);
        const bool overlayTarget = target && seen.covered(*target);
        if (overlayTarget || reachable(seen, point)) return tapAt(point);
    }
    return std::nullopt;
}

// The popups a player meets, each answered the way a player would.
std::optional<HumanPlayer::Intent> HumanPlayer::answerPopup(const Perception& seen) {
    const auto press = [](const Widget* widget) -> std::optional<Intent> {
        if (!widget || !widget->lit) return std::nullopt;
        return tapAt(widget->rect.center());
    };
    if (seen.showing("WELCOME BACK"))
        if (auto intent = press(seen.button("OK"))) return intent;
    if (auto intent = press(seen.button("GREAT!"))) return intent;
    if (auto intent = press(seen.button("FIGHT"))) {
        retriedThisFight_ = false;
        return intent;
    }
    if (auto intent = press(seen.button("BACK TO BUILDING"))) return intent;
    if (!retriedThisFight_)
        if (auto intent = press(seen.button("RETRY"))) {
            retriedThisFight_ = true;
            return intent;
        }
    if (auto intent = press(seen.button("LEAVE"))) return intent;
    if (seen.button("WATCH AD")) {
        if (auto intent = press(seen.button("TAKE"))) {
            ++bonusesTaken_;
            return intent;
        }
        return press(seen.button("\u2715"));  // only the video on offer: no, thanks
    }
    const Widget* upgrade = seen.button("UPGRADE");
    const Widget* cancel = seen.button("CANCEL");
    if (upgrade && cancel) {
        const auto price = priceShown(seen);
        const auto money = seen.money();
        if (price && money && *money >= *price && ranksThisVisit_ < ranksAVisit) {
            ++ranksThisVisit_;
            return tapAt(upgrade->rect.center());
        }
        ranksThisVisit_ = 0;
        return press(cancel);
    }
    return press(seen.button("\u2715"));
}

// In the room, seen from above: the zombie nearest to one of the cops goes first.
std::optional<HumanPlayer::Intent> HumanPlayer::fightSiege(const Perception& seen, const Perception* before) const {
    const std::vector<const Figure*> cops = seen.all(Kind::Cop);
    const glm::vec2 middle = 0.5f * seen.screen;
    const Figure* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Figure* zombie : seen.all(Kind::Zombie)) {
        if (!reachable(seen, zombie->aim)) continue;
        float danger = cops.empty() ? glm::distance(zombie->aim, middle) : std::numeric_limits<float>::max();
        for (const Figure* cop : cops) danger = std::min(danger, glm::distance(zombie->aim, cop->aim));
        if (danger < best) {
            best = danger;
            target = zombie;
        }
    }
    if (!target) return std::nullopt;
    return tapAt(lead(*target, target->aim, seen, before));
}

std::optional<HumanPlayer::Intent> HumanPlayer::playBuilding(const Perception& seen, const Perception* before) {
    const auto press = [](const Widget* widget) -> std::optional<Intent> {
        if (!widget || !widget->lit) return std::nullopt;
        return tapAt(widget->rect.center());
    };
    if (fightsSieges_)
        if (auto intent = press(seen.button("Ready!"))) return intent;
    if (auto intent = press(seen.button("LVL"))) return intent;
    for (const Figure* icon : seen.all(Kind::Bonus)) {
        const glm::vec2 point = lead(*icon, icon->aim, seen, before);
        if (reachable(seen, point)) return tapAt(point);
    }
    // The street's zombies: the one nearest the running man first, as he is the one in danger.
    std::vector<const Figure*> zombies = seen.all(Kind::EventZombie);
    if (const auto civilians = seen.all(Kind::Civilian); !civilians.empty()) {
        const glm::vec2 runner = civilians.front()->aim;
        std::sort(zombies.begin(), zombies.end(), [runner](const Figure* a, const Figure* b) {
            return glm::distance(a->aim, runner) < glm::distance(b->aim, runner);
        });
    }
    // Its sight, else whatever part of it the HUD leaves in view (the floor buttons hide a corner
    // of the street).
    for (const Figure* zombie : zombies) {
        const engine::Rect& box = zombie->box;
        const glm::vec2 parts[] = {zombie->sight.value_or(zombie->aim),
                                   zombie->aim,
                                   {box.x + 0.3f * box.width, zombie->aim.y},
                                   {zombie->aim.x, box.y + 0.75f * box.height}};
        for (const glm::vec2 part : parts) {
            const glm::vec2 point = lead(*zombie, part, seen, before);
            if (reachable(seen, point)) return tapAt(point);
        }
    }
    if (seen.showing("HELP! A CIVILIAN IS CHASED") && errand_ != Errand::LookDown) startErrand(Errand::LookDown);
    for (const Figure* unlock : seen.all(Kind::Unlock))
        if (unlock->lit && unlockInTheClear(seen, *unlock)) return tapAt(unlock->pressPoint());
    // With the next floor paid for, a player goes up to buy it and leaves the plates on the way.
    const bool top = topInTheClear(seen);
    remember(seen);
    if (!top && errand_ == Errand::None && nextFloorPaid(seen) && timeToLookUp(seen)) startErrand(Errand::LookUp);
    const bool goingForTheFloor = errand_ == Errand::LookUp && nextFloorPaid(seen);
    // A lit plate: the highest in view, the newest floor that pays the most.
    std::vector<const Figure*> plates = seen.all(Kind::UpgradePlate);
    std::sort(plates.begin(), plates.end(), [](const Figure* a, const Figure* b) { return a->aim.y > b->aim.y; });
    for (const Figure* plate : plates)
        if (!goingForTheFloor && plate->lit && reachable(seen, plate->pressPoint())) return tapAt(plate->pressPoint());

    // Nothing to do here: now and then a look up the building, until its UNLOCK is in the clear
    // (the HUD's top band hides it at first) or the building goes no higher; else back down to
    // the street.
    if (errand_ == Errand::None) {
        if (!top && timeToLookUp(seen))
            startErrand(Errand::LookUp);
        else if (!atTheStreet(seen))
            startErrand(Errand::LookDown);
    }
    if (errand_ == Errand::LookUp) {
        if (!top && !viewStopped(seen) && now_ - lastHeadway_ < errandSeconds) return scroll(seen, true);
        startErrand(Errand::LookDown);
        lastLookUp_ = now_;
    }
    if (errand_ == Errand::LookDown) {
        if (!atTheStreet(seen) && !viewStopped(seen) && now_ - lastHeadway_ < errandSeconds) return scroll(seen, false);
        errand_ = Errand::None;
    }
    return std::nullopt;
}

void HumanPlayer::startErrand(Errand errand) {
    errand_ = errand;
    lastHeadway_ = now_;
    viewMark_.reset();
}

// What the locked floor's rows said when last seen: the next floor's price and level (the
// lowest of each, as the rows go up from the next floor).
void HumanPlayer::remember(const Perception& seen) {
    for (const Figure* locked : seen.all(Kind::LockedFloor)) {
        std::optional<double> price;
        std::optional<double> level;
        for (const Perception::Word& word : locked->words) {
            const auto amount = Utils::NumberFromString(word.text);
            if (!amount) continue;
            if (word.text.rfind("$", 0) == 0) price = std::min(price.value_or(*amount), *amount);
            if (word.text.rfind("Level", 0) == 0) level = std::min(level.value_or(*amount), *amount);
        }
        if (price && level) nextFloor_ = NextFloor{*price, *level};
    }
}

// Whether the money and the level shown pay for the next floor, as its rows said when last seen.
bool HumanPlayer::nextFloorPaid(const Perception& seen) const {
    if (!nextFloor_) return false;
    const auto money = seen.money();
    const Widget* level = seen.button("LVL");
    const auto shownLevel = level ? Utils::NumberFromString(level->words) : std::nullopt;
    return money && shownLevel && *money >= nextFloor_->price && *shownLevel >= nextFloor_->level;
}

// A look up the building: once the next floor is paid for, and now and then for the upper
// floors' plates (more often while the next floor's price is not known).
bool HumanPlayer::timeToLookUp(const Perception& seen) const {
    const double since = now_ - lastLookUp_;
    if (!nextFloor_) return since > idleBeforeLookingAround;
    return (nextFloorPaid(seen) && since > idleBeforeLookingAround) || since > lookAroundSeconds;
}

// The button's word in view and clear of the HUD: a sliver of the locked floor's lit room
// showing under the top band is no button to press, and the building's top is not yet seen.
bool HumanPlayer::unlockInTheClear(const Perception& seen, const Figure& unlock) const {
    return unlock.says("UNLOCK") && reachable(seen, unlock.pressPoint());
}

bool HumanPlayer::topInTheClear(const Perception& seen) const {
    return std::any_of(seen.figures.begin(), seen.figures.end(),
                       [&](const Figure& f) { return f.kind == Kind::Unlock && unlockInTheClear(seen, f); });
}

// Whether the last stroke left the building where it was: the camera is at its end. Told by the
// figure lowest on the screen, which a stroke moves with the rest.
bool HumanPlayer::viewStopped(const Perception& seen) {
    const Figure* mark = nullptr;
    for (const Figure& figure : seen.figures)
        if (figure.kind == Kind::Street || figure.kind == Kind::LockedFloor || figure.kind == Kind::UpgradePlate)
            if (!mark || figure.aim.y < mark->aim.y) mark = &figure;
    if (!mark) return false;
    const bool stopped = viewMark_ && std::abs(mark->aim.y - *viewMark_) < 2.0f;
    if (!stopped) lastHeadway_ = now_;
    viewMark_ = mark->aim.y;
    return stopped;
}

// A stroke of the thumb over a part of the building with nothing to press under it: down the
// screen to see higher floors, up it to come back down.
std::optional<HumanPlayer::Intent> HumanPlayer::scroll(const Perception& seen, bool up) const {
    for (const float fy : {0.7f, 0.62f, 0.54f})
        for (const float fx : {0.5f, 0.2f, 0.8f}) {
            const glm::vec2 from{fx * seen.screen.x, (up ? fy : 1.0f - fy) * seen.screen.y};
            const bool onSomething =
                std::any_of(seen.figures.begin(), seen.figures.end(),
                            [from](const Figure& figure) { return pressArea(figure).contains(from); });
            if (!onSomething && !seen.covered(from)) return Intent{from, up};
        }
    return std::nullopt;
}

glm::vec2 HumanPlayer::lead(const Figure& figure, glm::vec2 point, const Perception& seen,
                            const Perception* before) const {
    if (!before || seen.time <= before->time) return point;
    const Figure* earlier = nullptr;
    float nearest = kSameFigure;
    for (const Figure& other : before->figures)
        if (other.kind == figure.kind && glm::distance(other.aim, figure.aim) < nearest) {
            nearest = glm::distance(other.aim, figure.aim);
            earlier = &other;
        }
    if (!earlier) return point;
    const glm::vec2 velocity = (figure.aim - earlier->aim) / static_cast<float>(seen.time - before->time);
    return point + velocity * static_cast<float>(now_ - seen.time + kTapDelay);
}

bool HumanPlayer::reachable(const Perception& seen, glm::vec2 point) const {
    return seen.onScreen(point, 12.0f) && !seen.covered(point);
}

void HumanPlayer::perform(engine::Scene& scene, const Intent& intent, const Perception& seen) {
    engine::Input& input = scene.system<engine::Input>();
    Gesture gesture{now_, seen.time, intent.point, intent.point, intent.scrollUp.has_value()};
    if (intent.scrollUp) {
        finger_.scroll(input, intent.point, *intent.scrollUp);
    } else {
        // A normal error on each axis (Box-Muller), from the run's own generator.
        const float radius = std::sqrt(-2.0f * std::log(std::max(random_.value(), 1e-7f)));
        const float angle = kTwoPi * random_.value();
        gesture.landed += aimErrorPixels * radius * glm::vec2(std::cos(angle), std::sin(angle));
        finger_.tap(input, gesture.landed);
    }
    // A tap breaks off a look up or down (a plate bought on the way, a popup answered): the view
    // stood still for it, which says nothing about the building's end.
    if (!intent.scrollUp) viewMark_.reset();
    fingerUpAt_ = now_;
    history_.push_back(gesture);
    if (history_.size() > historySize) history_.pop_front();
}

}  // namespace game
