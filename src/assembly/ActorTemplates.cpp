#include "assembly/ActorTemplates.hpp"

#include <string>

#include "actors/Bullet.hpp"
#include "actors/Cop.hpp"
#include "actors/Zombie.hpp"
#include "assembly/FloorScenery.hpp"
#include "bonuses/Bonus.hpp"
#include "core/Palette.hpp"
#include "core/Settings.hpp"
#include "culling/CulledLook.hpp"
#include "events/EventZombie.hpp"
#include "events/RunningMan.hpp"
#include "figures/BonusFigure.hpp"
#include "figures/BulletFigure.hpp"
#include "figures/CivilianFigure.hpp"
#include "figures/CopFigure.hpp"
#include "figures/EventZombieFigure.hpp"
#include "figures/FloorFigure.hpp"
#include "figures/LockedFloorFigure.hpp"
#include "figures/TopDownCopFigure.hpp"
#include "figures/TopDownZombieFigure.hpp"
#include "figures/VanFigure.hpp"
#include "figures/ZombieFigure.hpp"
#include "floors/Lane.hpp"
#include "floors/LockedRoom.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/drawing/ParticleBurst.hpp"
#include "platform/overlay/WorldButton.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/SceneObject.hpp"
#include "siege/Van.hpp"
#include "sounds/GameSounds.hpp"

namespace game {
namespace {

using engine::SceneObject;

// Cops and zombies touch through spheres at chest height: a zombie that reaches the cop stops
// and fights.
constexpr float kActorRadius = 0.35f;
constexpr glm::vec3 kActorChest{0.0f, 0.8f, 0.0f};
constexpr int kComingFloorsShown = 3;

// Contact layers: cops and zombies meet each other and everything else (the van, the event
// triggers), but not their own kind, so a crowd of zombies costs the contact step nothing.
// Tap areas are for rays only.
constexpr std::uint32_t kCopLayer = 1u << 1;
constexpr std::uint32_t kZombieLayer = 1u << 2;
constexpr std::uint32_t kCivilianLayer = 1u << 6;

// Far floors of a tall building are not drawn nor animated (see OffscreenCulling); figures
// reach from the feet to a little above the head, a floor's look from its slab to its ceiling.
void cullWhenOffscreen(SceneObject* look, float below, float above) {
    if (look) look->addComponent<CulledLook>(below, above);
}

void addActorVolume(SceneObject& actor, std::uint32_t layer) {
    auto& volume = actor.addComponent<engine::Collider>(engine::Collider::Sphere{kActorRadius, kActorChest});
    volume.setLayer(layer);
    volume.setContactMask(~layer);
}

// A volume for taps only, around what is drawn, on the object a tap must find: the actors'
// contact volumes are smaller than their pictures (a ball at the chest), and a tap on a head
// or a leg should count.
template <class Shape>
void addTapVolume(SceneObject& object, const Shape& shape) {
    object.addComponent<engine::Collider>(shape).setContactMask(0);
}

// What every cop carries whichever way he is drawn: the volume zombies touch, the shot sound
// and the Cop with his alternative parts.
template <class Look>
Cop& addCop(SceneObject& root, const Look& look) {
    addActorVolume(root, kCopLayer);
    auto& shot = root.addComponent<engine::AudioSource>(GameSounds::shared().CopShot(), 0.55f);
    Cop& cop = root.addComponent<Cop>();
    cop._parts = static_cast<const CopParts&>(look);
    cop._audioSource = &shot;
    return cop;
}

Cop& dressCop(engine::Scene& scene, SceneObject& root) {
    root.setTag("Cop");
    const CopFigure look = CopFigure::build(scene, root);
    cullWhenOffscreen(look.figure, 0.2f, 2.0f);
    Cop& cop = addCop(root, look);
    // A tap on the cop opens his floor's upgrade popup.
    root.addComponent<engine::WorldButton>().onClick.add([&cop] { cop.CopClicked(); });
    return cop;
}

// A cop of the boss room's squad, seen from above. Taps in the room are the sniper's, so he
// has no tap control.
Cop& buildRoomCop(SceneObject& root) {
    const TopDownCopFigure look = TopDownCopFigure::build(root.scene(), root);
    Cop& cop = addCop(root, look);
    root.getComponent<engine::Collider>()->setSphere(
        {TopDownCopFigure::bodyRadius, {0.0f, TopDownCopFigure::chestHeight, 0.0f}});
    return cop;
}

Lane& buildFloor(SceneObject& root, const std::shared_ptr<const Settings>& settings, const FloorScenery& scenery) {
    engine::Scene& scene = root.scene();
    const FloorFigure look = FloorFigure::build(scene, root, settings->LaneSpacing());
    scenery.addSpawners(scene, root);
    look.tapVolume->setContactMask(0);  // taps find the floor by ray
    for (const char* part : {"Room", "Shell", "Labels"})
        cullWhenOffscreen(root.findChild(part), 0.3f, settings->LaneSpacing() + 0.3f);
    Cop& cop = dressCop(scene, *look.copRoot);
    Lane& lane = root.addComponent<Lane>();
    lane._parts = static_cast<const LaneParts&>(look);
    lane._cop = &cop;
    look.upgradeButton->addComponent<engine::WorldButton>().onClick.add([&lane] { lane.UpgradeOnClick(); });
    return lane;
}

LockedRoom& buildLockedFloor(SceneObject& root, const std::shared_ptr<const Settings>& settings) {
    const LockedFloorFigure look =
        LockedFloorFigure::build(root.scene(), root, kComingFloorsShown, settings->LaneSpacing());
    LockedRoom& room = root.addComponent<LockedRoom>();
    room._parts = static_cast<const LockedRoomParts&>(look);
    // The room makes its button pressable only while the next floor can be bought.
    room._unlockButton = &look.unlockButton->addComponent<engine::WorldButton>();
    room._unlockButton->onClick.add([&room] { room.Unlock(); });
    return room;
}

// What every zombie carries whichever way it is drawn: the volume cops and the van touch, its
// death groan and the Zombie, handed back to its pool when the death clip has played through.
template <class ZombieClass = Zombie, class Look>
ZombieClass& addZombie(SceneObject& root, const Look& look, int index) {
    addActorVolume(root, kZombieLayer);
    const auto& deaths = GameSounds::shared().ZombieDeath();
    auto& groan = root.addComponent<engine::AudioSource>(deaths[static_cast<std::size_t>(index) % deaths.size()], 0.7f);
    ZombieClass& zombie = root.addComponent<ZombieClass>();
    zombie._blood = look.blood;
    zombie._audioSource = &groan;
    zombie._bloodDots = ZombieFigure::bloodPerHit;
    look.animator->setEndCall(ZombieFigure::deathState, [&zombie] { zombie.OnDied(); });
    return zombie;
}

// A zombie seen from the side, as the floors and the street show it: tagged for taps, culled
// off screen (its figure up to `figureHeight`, its blood) and paying through its reward text.
template <class ZombieClass>
ZombieClass& addSideViewZombie(SceneObject& root, const ZombieFigure& look, int index, float figureHeight) {
    root.setTag("Zombie");
    cullWhenOffscreen(look.figure, 0.5f, figureHeight);
    cullWhenOffscreen(look.blood ? &look.blood->object() : nullptr, 1.5f, 1.5f);
    ZombieClass& zombie = addZombie<ZombieClass>(root, look, index);
    zombie._deathReward = look.rewardText;
    return zombie;
}

Zombie& buildZombie(SceneObject& root, ZombieKind kind, int index) {
    return addSideViewZombie<Zombie>(root, ZombieFigure::build(root.scene(), root, kind), index, 2.2f);
}

// The same kind as the boss room's camera sees it, from above; room zombies pay nothing, so
// no reward rises.
Zombie& buildRoomZombie(SceneObject& root, ZombieKind kind, int index) {
    const TopDownZombieFigure look = TopDownZombieFigure::build(root.scene(), root, kind);
    Zombie& zombie = addZombie(root, look, index);
    root.getComponent<engine::Collider>()->setSphere(
        {TopDownZombieFigure::bodyRadius, {0.0f, TopDownZombieFigure::chestHeight, 0.0f}});
    addTapVolume(root, engine::Collider::Sphere{TopDownZombieFigure::outlineRadius(kind), kActorChest});
    return zombie;
}

// One template per kind, mildest first, each built by `build`.
template <class Build>
std::vector<engine::Template<Zombie>> zombieKinds(const char* name, Build build) {
    std::vector<engine::Template<Zombie>> templates;
    for (int index = 0; index < zombieKindCount; ++index) {
        const auto kind = static_cast<ZombieKind>(index);
        templates.emplace_back(name + std::to_string(index),
                               [kind, index, build](SceneObject& root) -> Zombie& { return build(root, kind, index); });
    }
    return templates;
}

// A zombie of the street, the sniper's target: the floors' kinds marked as such, with a wider
// volume than theirs (taps find it more easily) that also meets the street's markers.
constexpr float kEventZombieRadius = 0.55f;
constexpr ZombieKind kEventZombieKinds[] = {ZombieKind::Shambler, ZombieKind::HoodieRunner, ZombieKind::HardHat};

EventZombie& buildEventZombie(SceneObject& root, ZombieKind kind, int index) {
    EventZombie& zombie =
        addSideViewZombie<EventZombie>(root, EventZombieFigure::build(root.scene(), root, kind), index, 2.5f);
    root.getComponent<engine::Collider>()->setSphere({kEventZombieRadius, {0.0f, 0.9f, 0.0f}});
    // Taps take the whole glow it wears, head to feet.
    const glm::vec2 glow = EventZombieFigure::glowCentre;
    addTapVolume(root, engine::Collider::Box{{2.0f * EventZombieFigure::glowRadii, 0.6f}, {glow, 0.0f}});
    zombie._isEventZombie = true;
    return zombie;
}

// The civilian's volume meets only the markers. It is thin across the street and tall in its
// depth (see civilianVolumeDepth), and rays pass through it.
RunningMan& buildCivilian(SceneObject& root, CivilianKind kind) {
    const CivilianFigure look = CivilianFigure::build(root.scene(), root, kind);
    cullWhenOffscreen(look.figure, 0.2f, 2.0f);
    auto& volume = root.addComponent<engine::Collider>(
        engine::Collider::Box{{0.3f, 1.0f, 2.0f * ActorTemplates::civilianVolumeDepth}, {0.0f, 0.8f, 0.0f}});
    volume.setLayer(kCivilianLayer);
    volume.setContactMask(ActorTemplates::streetMarkerLayer);
    volume.rayTarget = false;  // a tap on him has nothing to do; one on a zombie at his heels is the sniper's
    return root.addComponent<RunningMan>();
}

Bullet& buildBullet(SceneObject& root) {
    const BulletFigure look = BulletFigure::build(root.scene(), root);
    Bullet& bullet = root.addComponent<Bullet>();
    bullet._trail = look.trail;
    return bullet;
}

// A bonus icon: its look, its tap areas (for rays only, tagged "Bonus": the badge with its halo
// and the parachute's canopy) and the falling Bonus. `start` is where it appears under its
// parent, in pixels: just under the top edge of the screen, behind the HUD's top bar. The parent
// is flat in pixels and deep in world units, so the badge's ball is a disc of its own size on the
// screen and reaches back past the camera: an icon is nearer than anything it is drawn over.
engine::Template<Bonus> bonusIcon(const char* name, engine::Color accent, const char* symbol, const char* caption,
                                  glm::vec2 start) {
    return {name, [=](SceneObject& root) -> Bonus& {
                root.setTag("Bonus");
                root.setLocalPosition({start, 0.0f});
                BonusFigure::build(root.scene(), root, accent, symbol, caption);
                addTapVolume(root, engine::Collider::Sphere{BonusFigure::haloRadius});
                SceneObject& canopy = root.scene().createObject("CanopyTapArea", &root);
                canopy.setTag("Bonus");
                const float below = BonusFigure::haloRadius - 6.0f;  // down to the strings, over the halo's top
                addTapVolume(canopy, engine::Collider::Box{
                                         {2.0f * BonusFigure::canopyRadius, BonusFigure::canopyTop - below, 1.0f},
                                         {0.0f, 0.5f * (BonusFigure::canopyTop + below), 0.0f}});
                Bonus& bonus = root.addComponent<Bonus>();
                bonus._rectHeight = BonusFigure::height;
                return bonus;
            }};
}

}  // namespace

engine::Template<Lane> ActorTemplates::floor(std::shared_ptr<const Settings> settings) {
    auto scenery = std::make_shared<const FloorScenery>(settings->LaneSpacing());
    return {"Floor", [settings, scenery](SceneObject& root) -> Lane& { return buildFloor(root, settings, *scenery); }};
}

engine::Template<LockedRoom> ActorTemplates::lockedFloor(std::shared_ptr<const Settings> settings) {
    return {"LockedFloor", [settings](SceneObject& root) -> LockedRoom& { return buildLockedFloor(root, settings); }};
}

std::vector<engine::Template<Zombie>> ActorTemplates::zombies() { return zombieKinds("Zombie", buildZombie); }

std::vector<engine::Template<Zombie>> ActorTemplates::roomZombies() {
    return zombieKinds("RoomZombie", buildRoomZombie);
}

engine::Template<Cop> ActorTemplates::roomCop() { return {"RoomCop", buildRoomCop}; }

engine::Template<Van> ActorTemplates::van() {
    return {"Van", [](SceneObject& root) -> Van& {
                root.setTag("Van");
                VanFigure::build(root.scene(), root);
                // Square, so that it covers the van whichever way it drives (volumes stay upright).
                const float side = VanFigure::length - 0.4f;
                auto& volume =
                    root.addComponent<engine::Collider>(engine::Collider::Box{{side, 2.0f, side}, {0.0f, 1.0f, 0.0f}});
                volume.setLayer(vanLayer);
                volume.setContactMask(kCopLayer | kZombieLayer | markerLayer);
                return root.addComponent<Van>();
            }};
}

std::vector<engine::Template<RunningMan>> ActorTemplates::civilians() {
    std::vector<engine::Template<RunningMan>> templates;
    for (int index = 0; index < civilianKindCount; ++index) {
        const auto kind = static_cast<CivilianKind>(index);
        templates.emplace_back("Civilian" + std::to_string(index),
                               [kind](SceneObject& root) -> RunningMan& { return buildCivilian(root, kind); });
    }
    return templates;
}

std::vector<engine::Template<EventZombie>> ActorTemplates::eventZombies() {
    std::vector<engine::Template<EventZombie>> templates;
    int index = 0;
    for (const ZombieKind kind : kEventZombieKinds) {
        templates.emplace_back("EventZombie" + std::to_string(index), [kind, index](SceneObject& root) -> EventZombie& {
            return buildEventZombie(root, kind, index);
        });
        ++index;
    }
    return templates;
}

engine::Template<Bullet> ActorTemplates::bullet() {
    return {"Bullet", [](SceneObject& root) -> Bullet& { return buildBullet(root); }};
}

}  // namespace game

namespace game {

engine::Template<Bonus> ActorTemplates::doubleDamageBonus() {
    return bonusIcon("DoubleDamageBonus", palette::DoubleDamageRed, "\u26A1", "x2", {-120.0f, -20.0f});
}

engine::Template<Bonus> ActorTemplates::doubleIncomeBonus() {
    return bonusIcon("DoubleIncomeBonus", palette::DoubleIncomeGreen, "$", "x2", {120.0f, -20.0f});
}

engine::Template<Bonus> ActorTemplates::instantMoneyBonus() {
    return bonusIcon("InstantMoneyBonus", palette::InstantMoneyGold, "$$", "NOW", {0.0f, 0.0f});
}

}  // namespace game
