/*
 * Takes a snapshot of what the screen shows, as flat lists of widgets and figures, and answers
 * questions about it. Look walks the overlay first and the world second, because opaque widgets
 * decide which parts of the world are hidden. In the world, each drawn shape is traced up through
 * its parents to an object of a known kind, and the shapes that share that object are merged into
 * one figure. Memory keeps the kinds found between looks. The queries read the snapshot alone and
 * may return pointers into its lists, so it must outlive them.
 */
#include "sim/Perception.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <glm/geometric.hpp>

#include "actors/Cop.hpp"
#include "bonuses/Bonus.hpp"
#include "core/IZombie.hpp"
#include "core/Utils.hpp"
#include "events/RunningMan.hpp"
#include "floors/LockedRoom.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/DrawList.hpp"
#include "platform/drawing/Shape.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Graphic.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Overlay.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "siege/Van.hpp"

namespace game {
namespace {

using Kind = Perception::Kind;

// What a thing in the world is, told by what it looks like: the object that carries the whole
// figure, and its kind.
struct Thing {
    // Also the key under which the parts are merged: two shapes with the same root belong to one
    // figure.
    const engine::SceneObject* root = nullptr;
    Kind kind = Kind::Zombie;
};

// The order of the tests settles an object that fits several: names come before components. Known
// keeps the answer for as long as the object lives, so a test added here should rest on something
// that does not change meanwhile.
std::optional<Kind> kindOf(const engine::SceneObject& object) {
    const std::string& name = object.name();
    if (name == "UpgradeButton") return Kind::UpgradePlate;
    if (name == "UnlockButton") return Kind::Unlock;
    if (name == "TrainingHand") return Kind::Hand;
    if (name == "StreetMarkings") return Kind::Street;
    if (object.getComponent<Bonus>()) return Kind::Bonus;
    if (const auto* zombie = object.getComponent<IZombie>())
        return zombie->EventZombie() ? Kind::EventZombie : Kind::Zombie;
    if (object.getComponent<RunningMan>()) return Kind::Civilian;
    if (object.getComponent<Cop>()) return Kind::Cop;
    if (object.getComponent<Van>()) return Kind::Van;
    if (object.getComponent<LockedRoom>()) return Kind::LockedFloor;
    return std::nullopt;
}

// A plate shows one of two looks; the bright one is the one that can be bought.
bool drawnBright(const engine::SceneObject& shapeObject, const engine::SceneObject& root) {
    // The walk stops short of the root, so the name has to be on the shape's own object or on one
    // between the two.
    for (const engine::SceneObject* at = &shapeObject; at && at != &root; at = at->parent())
        if (at->name() == "UpgradeAvailable" || at->name() == "Available") return true;
    return false;
}

// The thing `object` is part of: the nearest of it and its parents that looks like something,
// each one's look kept in `memory`.
std::optional<Thing> thingOf(const engine::SceneObject& object, Perception::Memory::Known& memory);

// A figure in the making. `sum` and `parts` count the pictures only, not the words, and give the
// average centre once all shapes have been passed.
struct Seen {
    Perception::Figure figure;
    glm::vec2 sum{0.0f};
    int parts = 0;
};

engine::Rect around(glm::vec2 center, float radius) {
    return {center.x - radius, center.y - radius, 2.0f * radius, 2.0f * radius};
}

engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
    const glm::vec2 low = glm::min(a.min(), b.min());
    const glm::vec2 high = glm::max(a.max(), b.max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Both corners are clamped, so a box wholly outside shrinks to nothing: one from x = -30 to -10
// becomes 0 to 0. lookAtWorld drops figures with such a box.
engine::Rect cut(const engine::Rect& rect, glm::vec2 screen) {
    const glm::vec2 low = glm::clamp(rect.min(), glm::vec2(0.0f), screen);
    const glm::vec2 high = glm::clamp(rect.max(), glm::vec2(0.0f), screen);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Relies on `sight.screen` and `sight.widgets` being filled already: the first sets the view and
// the second is what `hidden` searches. Without a main camera no figures are added.
void lookAtWorld(engine::Scene& scene, Perception& sight, Perception::Memory::Known& memory) {
    const engine::Camera* camera = engine::Camera::main(scene);
    if (!camera) return;
    const engine::CameraView view = camera->view(sight.screen);
    // The camera's local z axis is compared with straight down; a dot product above 0.7 means the
    // two are within about 45 degrees of each other.
    sight.topDown =
        glm::dot(camera->object().rotation() * glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(0.0f, -1.0f, 0.0f)) > 0.7f;
    std::unordered_map<const engine::SceneObject*, Seen> seen;
    const engine::Rect screen{0.0f, 0.0f, sight.screen.x, sight.screen.y};
    for (engine::Shape* shape : scene.system<engine::DrawList>().shapes()) {
        const engine::SceneObject& object = shape->object();
        // Most of what is drawn is part of nothing to look at (walls, paving, scenery): it is
        // passed over before its place in the world is worked out.
        const auto thing = thingOf(object, memory);
        if (!thing) continue;
        const engine::Placement placement{object.position(), object.rotation(), object.lossyScale()};
        if (!shape->isVisibleIn(view, placement)) continue;
        const glm::vec3 projected = view.worldToScreen(placement.position);
        const glm::vec2 center{projected.x, projected.y};
        // Pictures face the camera: only their stretch across the view counts.
        const float stretch = std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
        // World size becomes pixels here: a radius of 0.5 stretched by 2 at 40 pixels per unit
        // gives 40, so a box of 80 by 80. It comes from a bounding radius, hence it may be larger
        // than the picture.
        const engine::Rect part = around(center, shape->boundingRadius() * stretch * view.pixelsPerUnit());
        // What a solid panel of the HUD lies over is not seen: the bands hide the floors that
        // scroll under them, plates and prices included.
        if (!part.overlaps(screen) || sight.hidden(center)) continue;
        // The first shape to get this far creates the entry, and later ones of the same root add
        // to it.
        auto [entry, added] = seen.try_emplace(thing->root);
        Seen& figure = entry->second;
        if (added) figure.figure.kind = thing->kind;
        // One bright part is enough to light the whole figure. This stands before the branch for
        // text, which ends the pass, so that bright words count too.
        if (drawnBright(object, *thing->root)) figure.figure.lit = true;
        if (const auto* text = dynamic_cast<const engine::WorldText*>(shape)) {
            // Words keep their own place for pressPoint but leave the box, the top and the aim
            // alone, so a floating text cannot pull the aim away from the body.
            if (!text->text.empty()) figure.figure.words.push_back({text->text, center});
            continue;
        }
        if (thing->kind == Kind::EventZombie && object.name() == "Dot") figure.figure.sight = center;
        // The first picture sets the top and the box outright; comparing with their initial values
        // would draw the corner of the screen into the figure.
        figure.figure.top = figure.parts == 0 ? center.y : std::max(figure.figure.top, center.y);
        figure.figure.box = figure.parts == 0 ? part : unite(figure.figure.box, part);
        figure.sum += center;
        ++figure.parts;
    }
    for (auto& [root, figure] : seen) {
        if (figure.parts == 0) continue;  // words alone: a reward left floating
        figure.figure.box = cut(figure.figure.box, sight.screen);
        // The aim is the mean of the picture centres: (100, 200) and (110, 220) give (105, 210).
        // It is not clamped as the box is, so for a figure at the edge it can lie off the screen;
        // onScreen tells.
        figure.figure.aim = figure.sum / static_cast<float>(figure.parts);
        if (figure.figure.box.width > 0.0f && figure.figure.box.height > 0.0f)
            sight.figures.push_back(std::move(figure.figure));
    }
    // The map's order is the heap's: put them in an order that repeats from run to run.
    std::sort(sight.figures.begin(), sight.figures.end(), [](const Perception::Figure& a, const Perception::Figure& b) {
        if (a.kind != b.kind) return a.kind < b.kind;
        if (a.aim.y != b.aim.y) return a.aim.y < b.aim.y;
        return a.aim.x < b.aim.x;
    });
}

// The words written anywhere inside an element: a button's label and notes.
void gatherWords(const engine::SceneObject& object, std::string& words) {
    // An inactive object silences everything below it. The texts are joined in tree order with one
    // space between, so "BUY" and "x10" become "BUY x10", the form in which Perception::button
    // compares them.
    if (!object.activeSelf()) return;
    if (const auto* text = object.getComponent<engine::Text>(); text && text->enabled() && !text->text.empty()) {
        if (!words.empty()) words += ' ';
        words += text->text;
    }
    for (const engine::SceneObject* child : object.children()) gatherWords(*child, words);
}

bool isHand(const engine::SceneObject& object) {
    const std::string& name = object.name();
    // Any name ending in "Hand" counts. The length is tested first because `size() - 4` would wrap
    // round for a shorter name and make `compare` throw.
    return name.size() >= 4 && name.compare(name.size() - 4, 4, "Hand") == 0;
}

// Adds a widget before its children and siblings in their order, so deeper and later ones stand
// further back in the list. button and showing search from the back and depend on this order.
void lookAtOverlay(const engine::SceneObject& parent, const engine::Widget::Layout& layout, Perception& sight) {
    for (const engine::SceneObject* child : parent.children()) {
        if (!child->activeSelf()) continue;
        const engine::Widget::Layout own = engine::Widget::layoutIn(*child, layout);
        Perception::Widget widget;
        widget.rect = own.rect();
        bool drawn = false;
        for (const auto& component : child->components()) {
            const auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
            if (!graphic || !graphic->enabled()) continue;
            drawn = true;
            if (graphic->raycastTarget) widget.stopsPresses = true;
            // One image that is full and as good as solid makes the widget opaque. A half-filled
            // bar or a translucent shade does not, as the world can still be seen through it.
            if (const auto* image = dynamic_cast<const engine::Image*>(graphic))
                widget.opaque = widget.opaque || (image->color.a >= 0.99f && image->fillAmount >= 1.0f);
        }
        if (const auto* button = child->getComponent<engine::Button>(); button && button->enabled()) {
            widget.button = true;
            // A button that cannot be used at the moment is still listed, unlit, and still stops
            // presses.
            widget.lit = button->interactable;
            widget.stopsPresses = true;
            gatherWords(*child, widget.words);
        } else if (const auto* text = child->getComponent<engine::Text>(); text && text->enabled()) {
            widget.words = text->text;
        }
        widget.hand = isHand(*child);
        // A mere container is not listed, but its children are visited all the same, laid out
        // within its own rectangle.
        if (drawn || widget.button || widget.hand) sight.widgets.push_back(std::move(widget));
        lookAtOverlay(*child, own, sight);
    }
}

bool contains(std::string_view words, std::string_view part) { return words.find(part) != std::string_view::npos; }

}  // namespace

// Remembers the kind of each object, "nothing to look at" included, so that the scenery, which is
// the bulk of what is drawn, is not tested again at each look.
struct Perception::Memory::Known {
    struct Look {
        std::uint32_t generation = 0;
        bool seen = false;
        std::optional<Kind> kind;
    };
    // One entry per slot of the scene's objects: a slot reused by a new object has a new
    // generation and is looked at afresh.
    std::vector<Look> bySlot;

    std::optional<Kind> kindOf(const engine::SceneObject& object) {
        const engine::ObjectId id = object.id();
        // Grows to at least twice the size, so that rising indices do not resize it each time:
        // with 8 entries, index 10 gives 16 and index 40 gives 41. The reference below is taken
        // afterwards, since resizing may move the entries.
        if (id.index >= bySlot.size()) bySlot.resize(std::max<std::size_t>(id.index + 1, 2 * bySlot.size()));
        Look& look = bySlot[id.index];
        // `seen` tells an entry never filled from one whose generation happens to be 0. The call
        // is qualified because this method hides the free function of the same name.
        if (!look.seen || look.generation != id.generation) look = {id.generation, true, game::kindOf(object)};
        return look.kind;
    }
};

namespace {

std::optional<Thing> thingOf(const engine::SceneObject& object, Perception::Memory::Known& memory) {
    // The nearest match wins: an "UnlockButton" somewhere below a LockedRoom is an Unlock, not
    // part of the LockedFloor.
    for (const engine::SceneObject* at = &object; at; at = at->parent())
        if (const auto kind = memory.kindOf(*at)) return Thing{at, *kind};
    return std::nullopt;
}

}  // namespace

Perception::Memory::Memory() : known_(std::make_unique<Known>()) {}

// Defined here, where Known is complete, because the unique_ptr has to be able to delete it.
Perception::Memory::~Memory() = default;

// An entry knows only its slot and generation, not the scene it came from. After this each object
// is tested afresh.
void Perception::Memory::forget() { known_->bySlot.clear(); }

bool Perception::Figure::says(std::string_view word) const {
    return std::any_of(words.begin(), words.end(), [word](const Word& w) { return contains(w.text, word); });
}

// The word must match in full, unlike in `says`, which is content with a part. The place of the
// label is preferred to the aim, which is the average of all the figure's pictures and may fall
// beside it.
glm::vec2 Perception::Figure::pressPoint() const {
    for (const Word& word : words)
        if (word.text == "UPGRADE" || word.text == "UNLOCK") return word.at;
    return aim;
}

// Starts with an empty memory, so each object is tested anew; for repeated looks the other
// overload saves that work.
Perception Perception::Look(engine::Scene& scene) {
    Memory fresh;
    return Look(scene, fresh);
}

Perception Perception::Look(engine::Scene& scene, Memory& memory) {
    Perception sight;
    sight.time = scene.time().unscaledTime();
    engine::DrawList& list = scene.system<engine::DrawList>();
    sight.screen = glm::vec2(list.screenSize());
    sight.figures.reserve(64);
    sight.widgets.reserve(256);
    // The overlay first, since its solid panels decide what of the world can be seen.
    for (const engine::Overlay* overlay : list.overlays())
        if (!overlay->isNested()) lookAtOverlay(overlay->object(), overlay->rootLayout(), sight);
    lookAtWorld(scene, sight, *memory.known_);
    return sight;
}

// Returns null if no button fits. Unlit buttons are found as well, so a caller about to press has
// to look at `lit`.
const Perception::Widget* Perception::button(std::string_view label) const {
    // A button that says just that, before one that says it among other words.
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
        if (widget->button && widget->words == label) return &*widget;
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
        if (widget->button && contains(widget->words, label)) return &*widget;
    return nullptr;
}

const Perception::Widget* Perception::showing(std::string_view words) const {
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
        if (contains(widget->words, words)) return &*widget;
    return nullptr;
}

// Takes the first text outside a button that starts with "$ " and whose rest reads as a number; a
// text that cannot be read is passed over and the search goes on.
std::optional<double> Perception::money() const {
    for (const Widget& widget : widgets)
        if (!widget.button && widget.words.rfind("$ ", 0) == 0)
            if (const auto amount = Utils::NumberFromString(widget.words.substr(2))) return amount;
    return std::nullopt;
}

bool Perception::covered(glm::vec2 point) const {
    return std::any_of(widgets.begin(), widgets.end(),
                       [point](const Widget& widget) { return widget.stopsPresses && widget.rect.contains(point); });
}

// Used while the figures are still being gathered, so it may depend on the widgets only.
bool Perception::hidden(glm::vec2 point) const {
    return std::any_of(widgets.begin(), widgets.end(),
                       [point](const Widget& widget) { return widget.opaque && widget.rect.contains(point); });
}

// A positive margin narrows the area on all sides: on a screen 1280 wide, a margin of 10 accepts x
// from 10 to 1270, both included.
bool Perception::onScreen(glm::vec2 point, float margin) const {
    return point.x >= margin && point.y >= margin && point.x <= screen.x - margin && point.y <= screen.y - margin;
}

// Keeps the order of `figures`, by height and then from left to right within a kind, so the same
// sight gives the same list.
std::vector<const Perception::Figure*> Perception::all(Kind kind) const {
    std::vector<const Figure*> found;
    for (const Figure& figure : figures)
        if (figure.kind == kind) found.push_back(&figure);
    return found;
}

}  // namespace game
