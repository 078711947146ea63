/*
 * Assembles a small playable building in code: templates for zombies, cops, bullets, floors and
 * locked floors, with silent clips and bare animation states. The constructor seeds the random
 * numbers and sets up the sleeping game state; Build then hands the scene its balance and creates
 * the spawners and the floor generator, and AddFloor calls Build itself when a test has not. Step,
 * Run and RunUntil play the result in fixed frames. Spawners and managers are added to inactive
 * objects, and those that must run are woken only after their fields are filled.
 */
#include "support/FloorFixture.hpp"

#include <cmath>
#include <cstdint>

#include "ads/AdManager.hpp"
#include "core/EventsManager.hpp"
#include "core/SceneContext.hpp"
#include "core/TrainingSteps.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/AnimatorController.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/Random.hpp"
#include "platform/drawing/ParticleBurst.hpp"
#include "platform/drawing/Trail.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/overlay/WorldButton.hpp"
#include "platform/physics/Collider.hpp"
#include "sounds/AudioManager.hpp"
#include "support/ShippedAssets.hpp"
#include "tutorial/TrainingManager.hpp"
#include "ui/UIManager.hpp"

namespace test {

using engine::SceneObject;
using game::EventsManager;
using game::EventsType;
using game::HandlerOf;

namespace {

// A fixed seed, so that each test draws the same random numbers on every run.
constexpr std::uint32_t kSeed = 20240611;

// The world layout of a floor, in its local space.
const glm::vec3 kCopPlace{-3.0f, 0.0f, 0.0f};
const glm::vec3 kGunpointPlace{0.0f, 0.95f, 0.5f};
// Zombies come from 3.7 and the cop stands at -3, which leaves 6.7 units between them along x.
const glm::vec3 kZombieParentPlace{3.7f, 0.0f, 0.0f};
// Shared by cops and zombies. Centred 0.8 above the feet with a radius of 0.35, it spans heights
// from 0.45 to 1.15, so the gunpoint's height of 0.95 lies within it.
const engine::Collider::Sphere kBodyVolume{0.35f, {0.0f, 0.8f, 0.0f}};

// Only the length of the clip matters: the sample count is the seconds times the default rate,
// with any fraction cut off, and each sample is zero.
std::shared_ptr<const engine::AudioClip> silence(const char* name, float seconds) {
    const auto samples = static_cast<std::size_t>(seconds * engine::AudioClip::kDefaultSampleRate);
    return std::make_shared<const engine::AudioClip>(name, std::vector<std::int16_t>(samples, 0));
}

// Melee switches between Walk and Attack, while Dead leads to Death from whichever state is
// playing. Death neither loops nor has a transition out. Its length is a parameter because the end
// of that clip is what triggers OnDied in ZombieTemplate.
std::shared_ptr<const engine::AnimatorController> zombieController(float deathSeconds) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addBool("Dead")
        .addBool("Melee")
        .addState("Walk", {"Walk", 1.0f, true})
        .addState("Attack", {"Attack", 0.8f, true})
        .addState("Death", {"Death", deathSeconds, false})
        .addTransitionFromAnyState("Death", {{"Dead", true}})
        .addTransition("Walk", "Attack", {{"Melee", true}})
        .addTransition("Attack", "Walk", {{"Melee", false}});
    return controller;
}

// Fire is entered from Idle alone and falls back to Idle when its 0.2 s clip ends. IsRunning leads
// to Run from any state, so it can cut a shot short; clearing it returns the cop to Idle, not to
// Fire.
std::shared_ptr<const engine::AnimatorController> copController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addBool("IsRunning")
        .addTrigger("Shoot")
        .addState("Idle", {"Idle", 1.0f, true})
        .addState("Fire", {"Fire", 0.2f, false})
        .addState("Run", {"Run", 0.6f, true})
        .addTransitionFromAnyState("Run", {{"IsRunning", true}})
        .addTransition("Run", "Idle", {{"IsRunning", false}})
        .addTransition("Idle", "Fire", {{"Shoot", true}})
        .addTransitionAtEnd("Fire", "Idle");
    return controller;
}

// The place is in the parent's space, so a part keeps its spot on whichever floor it is built.
SceneObject& child(SceneObject& parent, const char* name, glm::vec3 place = glm::vec3(0.0f), bool active = true) {
    SceneObject& object = parent.scene().createObject(name, &parent);
    object.setLocalPosition(place);
    object.setActive(active);
    return object;
}

engine::WorldText& label(SceneObject& parent, const char* name, glm::vec3 place) {
    return child(parent, name, place).addComponent<engine::WorldText>();
}

// Makes numbered children, such as Body0 and Body1 for a count of 2, all inactive at the parent's
// origin. Their order in the list follows their number.
std::vector<SceneObject*> parts(SceneObject& parent, const char* kind, int count) {
    std::vector<SceneObject*> list;
    for (int i = 0; i < count; ++i) {
        const std::string name = std::string(kind) + std::to_string(i);
        list.push_back(&child(parent, name.c_str(), glm::vec3(0.0f), false));
    }
    return list;
}

game::Cop& buildCop(SceneObject& root, int partsPerList, float shotSeconds) {
    // Both statics are made on the first call and shared by all cops after it, so the first
    // shotSeconds fixes the clip's length for the whole run. The callers here all pass
    // kShotClipSeconds; a second length would need its own clip.
    static const auto controller = copController();
    static const auto shot = silence("shot", shotSeconds);
    root.setTag("Cop");
    auto& cop = root.addComponent<game::Cop>();
    root.addComponent<engine::Collider>(kBodyVolume);
    root.addComponent<engine::Animator>(controller);
    cop._audioSource = &root.addComponent<engine::AudioSource>(shot);
    cop._parts.gunpoint = &child(root, "Gunpoint", kGunpointPlace);
    cop._parts.bodies = parts(root, "Body", partsPerList);
    cop._parts.heads = parts(root, "Head", partsPerList);
    cop._parts.guns = parts(root, "Gun", partsPerList);
    cop._parts.glasses = parts(root, "Glasses", partsPerList);
    return cop;
}

template <class T, class... Args>
T& sleepingComponent(engine::Scene& scene, const char* name, Args&&... args) {
    // The object is put to sleep before the component is added, so the component does not start
    // with its fields still unset. The caller fills them and then activates the object, or leaves
    // it asleep as the constructor does with the GameManager.
    SceneObject& object = scene.createObject(name);
    object.setActive(false);
    return object.addComponent<T>(std::forward<Args>(args)...);
}

}  // namespace

// --- bus recorder ------------------------------------------------------------------------------

BusRecorder::BusRecorder(engine::Scene& scene) {
    // The handlers are bound to this recorder, and the connections are kept as its members so that
    // the listening lasts as long as it does.
    EventsManager& bus = EventsManager::Of(scene);
    connections_.push_back(bus.AddListener(EventsType::ZombieDied, HandlerOf<&BusRecorder::OnZombieDied>(this)));
    connections_.push_back(bus.AddListener(EventsType::CopShot, HandlerOf<&BusRecorder::OnCopShot>(this)));
    connections_.push_back(bus.AddListener(EventsType::CopClicked, HandlerOf<&BusRecorder::OnCopClicked>(this)));
    connections_.push_back(bus.AddListener(EventsType::CopIsKilled, HandlerOf<&BusRecorder::OnCopIsKilled>(this)));
    connections_.push_back(bus.AddListener(EventsType::CopInPosition, HandlerOf<&BusRecorder::OnCopInPosition>(this)));
}

// --- fixture -----------------------------------------------------------------------------------

FloorFixture::FloorFixture() : store(dir / "savegame.db") {
    scene.random().setSeed(kSeed);
    testing_support::giveAssets(scene);  // the shipped data until Build sets the test's balance
    // The game state, asleep: it answers questions but runs nothing of its own.
    gameManager = &sleepingComponent<game::GameManager>(scene, "GameManager", store, clock);
    gameManager->TrainingStages().assign(game::TrainingStepsCount, false);
    gameManager->SetWelcomeOver(true);
    game::SceneContext::Of(scene).Claim(*gameManager);
}

FloorFixture::~FloorFixture() = default;

// The floor numbers these tests are written for, whatever the designer ships: two shots a
// zombie, a shot a second, four zombies a floor.
const nlohmann::json& testBalance() {
    // Built on the first call and shared. Keys missing here keep their shipped value in
    // SettingsWith.
    static const nlohmann::json balance = {
        {"ZombiesAmount", 4},  {"ZombiesHP", 10},     {"ZombiesReward", 4}, {"CopDamage", 5},      {"UpgradeCost", 50},
        {"CopAttackDelay", 1}, {"NewLanePrice", 600}, {"EXPForLevel", 400}, {"LevelUpReward", 25},
    };
    return balance;
}

// Three layers, the later one winning: the shipped settings, the test balance, then the changes.
// Passing {"CopDamage", 10} gives 10 in place of the balance's 5, whatever the shipped value is,
// while the other keys stay as the first two layers left them.
std::shared_ptr<const game::Settings> FloorFixture::SettingsWith(const nlohmann::json& changes) {
    nlohmann::json asset = testing_support::shippedFolder().json("Settings");
    for (const auto& [key, value] : testBalance().items()) asset[key] = value;
    for (const auto& [key, value] : changes.items()) asset[key] = value;
    return std::make_shared<const game::Settings>(game::Settings::FromJson(asset, "Settings (test variant)"));
}

void FloorFixture::Build(std::shared_ptr<const game::Settings> balance) {
    // A null balance selects the test balance with no changes.
    settings = balance ? std::move(balance) : SettingsWith({});
    // Replaces the shipped data given in the constructor, and does so before the spawners and the
    // generator exist, so that they start with the balance under test.
    testing_support::giveAssets(scene, settings);

    spawner = &sleepingComponent<game::ZombieSpawner>(scene, "ZombieSpawner");
    // Pushed in order, so a template's index in the list is the number in its name.
    for (int type = 0; type < kZombieTemplates; ++type) spawner->_zombieTemplates.push_back(ZombieTemplate(type));
    spawner->object().setActive(true);

    bullets = &sleepingComponent<game::BulletSpawner>(scene, "BulletSpawner");
    bullets->_bulletTemplate = BulletTemplate();
    bullets->object().setActive(true);

    generator = &sleepingComponent<game::LaneGenerator>(scene, "LaneGenerator");
    generator->_laneTemplate = FloorTemplate();
    generator->_lockedLaneTemplate = LockedFloorTemplate();
    generator->object().setActive(true);
}

game::Lane& FloorFixture::AddFloor() {
    // A test that wants its own balance must call Build before its first floor; otherwise the
    // default one is built here.
    if (!generator) Build();
    generator->GenerateLane();
    // The new floor is the last one: after the first call the amount is 1 and the index 0.
    return FloorAt(generator->LaneAmount() - 1);
}

game::Lane& FloorFixture::FloorAt(int index) {
    // An index outside the list throws, a negative one too, since it becomes a huge unsigned
    // number. The cast relies on the entry being a game::Lane.
    return *static_cast<game::Lane*>(game::LaneGenerator::Instance(scene)->Lanes().at(static_cast<std::size_t>(index)));
}

void FloorFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) scene.step(kFrame);
}

void FloorFixture::Run(float seconds) {
    // The margin keeps rounding in the summed frame times from playing one frame too many.
    const double end = scene.time().time() + seconds - 1e-6;
    while (scene.time().time() < end) scene.step(kFrame);
}

bool FloorFixture::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    const double end = scene.time().time() + maxSeconds;
    // The condition is looked at after each step, so at least one frame is played even when it
    // holds from the start, given a positive maxSeconds.
    while (scene.time().time() < end) {
        scene.step(kFrame);
        if (done()) return true;
    }
    return false;
}

// ChangeMoneyAmount takes a difference, not a total: going from 50 to 600 passes 550, and going
// back passes -550.
void FloorFixture::SetMoney(float amount) { gameManager->ChangeMoneyAmount(amount - gameManager->Money()); }

// Build creates no AudioManager, so a test about sounds calls this first. The source is set before
// the object wakes.
void FloorFixture::EnableSoundEffects() {
    auto& audio = sleepingComponent<game::AudioManager>(scene, "AudioManager");
    audio._sounds = &audio.object().addComponent<engine::AudioSource>();
    audio.object().setActive(true);
}

// The caller must know that the zombie is a game::Zombie, for the result of the cast is used
// without a check.
game::Zombie& FloorFixture::AsZombie(game::IZombie* zombie) { return *dynamic_cast<game::Zombie*>(zombie); }

// --- templates ---------------------------------------------------------------------------------

engine::Template<game::Zombie> FloorFixture::ZombieTemplate(int type) const {
    const std::string name = "Zombie" + std::to_string(type);
    return engine::Template<game::Zombie>(name, [](SceneObject& root) -> game::Zombie& {
        // The controller and the sound are shared by zombies of every type; the type changes
        // nothing but the template's name.
        static const auto controller = zombieController(kDeathClipSeconds);
        static const auto deathSound = silence("zombie death", 0.4f);
        root.setTag("Zombie");
        auto& zombie = root.addComponent<game::Zombie>();
        root.addComponent<engine::Collider>(kBodyVolume);
        auto& animator = root.addComponent<engine::Animator>(controller);
        // The end of the death clip hands the zombie back: the scene's one wiring of OnDied.
        animator.setEndCall("Death", [&zombie] { zombie.OnDied(); });
        zombie._audioSource = &root.addComponent<engine::AudioSource>(deathSound);
        zombie._blood = &child(root, "Blood", {0.0f, 0.9f, 0.0f}).addComponent<engine::ParticleBurst>();
        zombie._deathReward = &label(root, "Reward", {0.0f, 1.8f, 0.0f});
        return zombie;
    });
}

engine::Template<game::Cop> FloorFixture::CopTemplate() const {
    // Uses the same builder as the cop inside FloorTemplate, so a cop made alone and one on a
    // floor have the same parts.
    return engine::Template<game::Cop>(
        "Cop", [](SceneObject& root) -> game::Cop& { return buildCop(root, kPartsPerList, kShotClipSeconds); });
}

engine::Template<game::Bullet> FloorFixture::BulletTemplate() const {
    return engine::Template<game::Bullet>("Bullet", [](SceneObject& root) -> game::Bullet& {
        auto& bullet = root.addComponent<game::Bullet>();
        bullet._trail = &root.addComponent<engine::Trail>();
        return bullet;
    });
}

engine::Template<game::Lane> FloorFixture::FloorTemplate() const {
    return engine::Template<game::Lane>("Floor", [](SceneObject& root) -> game::Lane& {
        root.setTag("Lane");
        auto& lane = root.addComponent<game::Lane>();
        lane._parts.zombieParent = &child(root, "ZombieParent", kZombieParentPlace);
        // The cop is a child of the floor, so kCopPlace is relative to it and he moves along with
        // it.
        lane._cop = &buildCop(child(root, "Cop", kCopPlace), kPartsPerList, kShotClipSeconds);
        lane._parts.nameplate = &label(root, "Nameplate", {-3.0f, 2.15f, 0.0f});
        lane._parts.rankText = &label(root, "UpgradePlate", {-1.5f, 2.15f, 0.0f});
        // Both marks begin active at the same spot, whereas the camera, the hand and the overlay
        // below begin hidden.
        lane._parts.upgradeAvailable = &child(root, "UpgradeAvailable", {-0.5f, 2.15f, 0.0f});
        lane._parts.upgradeNonavailable = &child(root, "UpgradeNonavailable", {-0.5f, 2.15f, 0.0f});
        lane._parts.copCamera = &child(root, "CopCamera", {-3.0f, 1.0f, -4.0f}, false);
        lane._parts.trainingHand = &child(root, "TrainingHand", {-0.5f, 1.8f, 0.0f}, false);
        lane._parts.trainingOverlay = &child(root, "TrainingOverlay", {0.0f, 1.25f, -0.1f}, false);
        return lane;
    });
}

engine::Template<game::LockedRoom> FloorFixture::LockedFloorTemplate() const {
    return engine::Template<game::LockedRoom>("LockedFloor", [](SceneObject& root) -> game::LockedRoom& {
        auto& room = root.addComponent<game::LockedRoom>();
        for (int j = 0; j < 3; ++j) {
            // Three columns at x = -2, 0 and 2, each with a floor, a level and a price text one
            // below the other.
            const float x = -2.0f + 2.0f * static_cast<float>(j);
            room._parts.floorTexts.push_back(&label(root, "FloorText", {x, 1.8f, 0.0f}));
            room._parts.levelTexts.push_back(&label(root, "LevelText", {x, 1.4f, 0.0f}));
            room._parts.priceTexts.push_back(&label(root, "PriceText", {x, 1.0f, 0.0f}));
        }
        room._parts.available = &child(root, "Available", {0.0f, 0.4f, 0.0f});
        room._parts.unavailable = &child(root, "Unavailable", {0.0f, 0.4f, 0.0f});
        room._unlockButton = &child(root, "UnlockButton", {0.0f, 0.4f, 0.0f}).addComponent<engine::WorldButton>();
        // Connects the click to Unlock, so a test can open the floor through its button. The
        // handler keeps a reference to the room, whose object is the button's parent.
        room._unlockButton->onClick.add([&room] { room.Unlock(); });
        room._parts.trainingHand = &child(root, "TrainingHand", {0.0f, 0.8f, 0.0f}, false);
        room._parts.trainingOverlay = &child(root, "TrainingOverlay", {0.0f, 1.25f, -0.1f}, false);
        return room;
    });
}

}  // namespace test
