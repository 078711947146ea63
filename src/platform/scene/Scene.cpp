#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <atomic>
#include <limits>

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/SlotAllocation.hpp"

namespace engine {

Scene::Scene() {
    updateOrder_.reserve(1024);
    liveWords_.reserve(1024 / 64);
    lookWords_.reserve(1024 / 64);
}

Scene::Scene(Random& random) : Scene() { random_ = &random; }

Scene::~Scene() {
    // Components see onDisable and onDestroy as if every root were destroyed, before
    // the services they use go away.
    while (!roots_.empty()) destroyNow(*roots_.back());
    // One at a time from the back: a system that looks for another as it goes finds it or nothing.
    while (!systems_.empty()) systems_.pop_back();
}

void Scene::step(float realSeconds) {
    time_.advance(realSeconds);
    updateCursor_ = 0;                    // no update of this frame has run yet
    runStage(FrameStage::Input);          // 1. input, and the overlay takes its presses
    runStage(FrameStage::Contacts);       // 2. trigger contacts
    updateComponents(time_.deltaTime());  // 3. component updates
    routines_.resumeReady();              // 4. routines
    runStage(FrameStage::Animations);     // 5. value animations
    runDelayedCalls();                    // 6. delayed calls and destroys
    destroyRequested();
}

void Scene::runEachFrame(FrameStage stage, std::function<void(float deltaTime)> frameStep) {
    frameSteps_[static_cast<std::size_t>(stage)].push_back(std::move(frameStep));
}

void Scene::runStage(FrameStage stage) {
    auto& steps = frameSteps_[static_cast<std::size_t>(stage)];
    // By index: a step may make a system that adds its own step, which then runs in this frame.
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i](time_.deltaTime());
}

std::size_t Scene::nextSystemIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

// --- objects -------------------------------------------------------------------------------

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    const std::uint32_t index = takeSlot(slots_, freeSlots_);
    Slot& slot = slots_[index];
    slot.object.reset(new SceneObject(*this, ObjectId{index, slot.generation}, std::move(name)));
    SceneObject& object = *slot.object;
    ++liveObjects_;
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
        ++parent->childrenVersion_;
        object.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(&object);
    }
    return object;
}

bool Scene::isAlive(ObjectId id) const {
    return id.index < slots_.size() && slots_[id.index].generation == id.generation && slots_[id.index].object;
}

SceneObject* Scene::find(ObjectId id) const { return isAlive(id) ? slots_[id.index].object.get() : nullptr; }

SceneObject* Scene::findRoot(const std::string& name) const {
    for (SceneObject* root : roots_)
        if (root->name() == name) return root;
    return nullptr;
}

SceneObject* Scene::findAnywhere(const std::string& name) const {
    if (SceneObject* root = findRoot(name)) return root;
    for (SceneObject* root : roots_)
        if (SceneObject* found = root->findDescendant(name)) return found;
    return nullptr;
}

void Scene::destroy(SceneObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyQueue_.push_back(object.id());
}

void Scene::destroy(SceneObject& object, float delaySeconds) {
    const ObjectId id = object.id();
    invoke(delaySeconds, [this, id] {
        if (SceneObject* target = find(id)) destroy(*target);
    });
}

void Scene::destroyImmediate(SceneObject& object) { destroyNow(object); }

void Scene::destroyRequested() {
    // Destroying may request more destroys (onDestroy hooks): drain until quiet.
    while (!destroyQueue_.empty()) {
        destroying_.swap(destroyQueue_);
        for (ObjectId id : destroying_)
            if (SceneObject* object = find(id)) destroyNow(*object);
        destroying_.clear();
    }
}

void Scene::destroyNow(SceneObject& object) {
    // Going inactive first gives every live component its onDisable and stops its routines.
    if (object.activeInHierarchy_) {
        object.activeSelf_ = false;
        object.refreshActivity(false);
    }
    object.detachFromParent();
    releaseTree(object);
}

void Scene::releaseTree(SceneObject& object) {
    while (!object.children_.empty()) {
        SceneObject* child = object.children_.back();
        object.children_.pop_back();
        ++object.childrenVersion_;
        child->parent_ = nullptr;
        releaseTree(*child);
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        routines_.stopAll(c);
        if (c.created_) c.onDestroy();
        dropFromUpdates(c);
    }
    const ObjectId id = object.id_;
    Slot& slot = slots_[id.index];
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    std::unique_ptr<SceneObject> doomed = std::move(slot.object);
    freeSlots_.push_back(id.index);
    --liveObjects_;
    doomed.reset();
}

void Scene::addRoot(SceneObject& object) { roots_.push_back(&object); }

void Scene::removeRoot(SceneObject& object) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
}

void Scene::registerComponent(Component& component) {
    component.updateIndex_ = updateOrder_.size();
    updateOrder_.push_back(&component);
    if (liveWords_.size() * 64 < updateOrder_.size()) {
        liveWords_.push_back(0);
        lookWords_.push_back(0);
    }
    markLive(component.updateIndex_, component.live_);
    markLook(component.updateIndex_, component.look_);
}

namespace {

void setFlag(std::vector<std::uint64_t>& words, std::size_t entry, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << (entry % 64);
    if (on)
        words[entry / 64] |= bit;
    else
        words[entry / 64] &= ~bit;
}

}  // namespace

void Scene::markLook(std::size_t entry, bool look) { setFlag(lookWords_, entry, look); }

void Scene::markLive(std::size_t entry, bool live) { setFlag(liveWords_, entry, live); }

void Scene::setUpdateLook(Component& component) {
    if (component.updateIndex_ != Component::notUpdated) markLook(component.updateIndex_, component.look_);
}

void Scene::dropFromUpdates(Component& component) {
    if (component.updateIndex_ == Component::notUpdated) return;
    updateOrder_[component.updateIndex_] = nullptr;
    markLive(component.updateIndex_, false);
    component.updateIndex_ = Component::notUpdated;
    ++updateOrderHoles_;
}

void Scene::setUpdateLive(Component& component, bool live) {
    if (component.updateIndex_ != Component::notUpdated)
        markLive(component.updateIndex_, live && !component.updatesPaused_);
}

bool Scene::updatePassed(const Component& component) const {
    return updateCursor_ == kAllPassed || component.updateIndex_ < updateCursor_;
}

void Scene::compactUpdateOrder() {
    // In place: an entry moves down only, to a place whose own flag has been read already.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < updateOrder_.size(); ++i) {
        Component* component = updateOrder_[i];
        if (!component) continue;
        component->updateIndex_ = kept;
        markLive(kept, (liveWords_[i / 64] >> (i % 64)) & 1u);
        markLook(kept, component->look_);
        updateOrder_[kept++] = component;
    }
    updateOrder_.resize(kept);
    liveWords_.resize((kept + 63) / 64);
    lookWords_.resize(liveWords_.size());
    if (kept % 64 != 0) liveWords_.back() &= (std::uint64_t{1} << (kept % 64)) - 1;  // no flags past the end
    updateOrderHoles_ = 0;
}

// --- the frame -----------------------------------------------------------------------------

void Scene::updateComponents(float deltaTime) {
    // Components made during this step get their first update next frame.
    const std::size_t count = updateOrder_.size();
    std::size_t updates = 0;
    for (std::size_t i = nextLive(0, count); i < count; i = nextLive(i + 1, count)) {
        updateCursor_ = i + 1;
        ++updates;
        updateOne(*updateOrder_[i], deltaTime);
    }
    updateCursor_ = kAllPassed;
    updatesLastFrame_ = updates;
    // Holes cost a skipped byte each; closing them moves the whole list, so it waits until
    // they are an eighth of it (new zombies of a tall building make a few every second).
    if (updateOrderHoles_ * 8 > updateOrder_.size()) compactUpdateOrder();
}

void Scene::updateOne(Component& component, float deltaTime) {
    if (!component.started_) {
        component.started_ = true;
        component.start();
        if (!component.live_) return;
    }
    component.update(deltaTime);
    // Most components (every shape) have nothing to do each frame: after their first update
    // they leave the list, so a building of thousands of shapes costs nothing here.
    if (!component.hasUpdate_) dropFromUpdates(component);
}

void Scene::updateLooks() {
    // Looks made or woken by these updates (a culled figure switched back on) pose themselves
    // when enabled; the list may grow meanwhile, so it is walked as it stood.
    const std::size_t count = updateOrder_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updateOrder_[i];
        if (component && component->look_ && component->live_ && !component->updatesPaused_)
            updateOne(*component, 0.0f);
    }
}

void Scene::invoke(float delaySeconds, std::function<void()> call) {
    const double dueTime = time_.time() + static_cast<double>(delaySeconds);
    nextDueTime_ = std::min(nextDueTime_, dueTime);
    delayedCalls_.push_back({dueTime, std::move(call)});
}

void Scene::runDelayedCalls() {
    if (delayedCalls_.empty() || time_.time() + kTimeTolerance < nextDueTime_) return;
    const double now = time_.time() + kTimeTolerance;
    // Split by hand, keeping both sides in the order the calls were made: no temporary buffer.
    std::size_t kept = 0;
    nextDueTime_ = std::numeric_limits<double>::infinity();
    for (DelayedCall& pending : delayedCalls_) {
        if (pending.dueTime <= now) {
            dueCalls_.push_back(std::move(pending));
        } else {
            nextDueTime_ = std::min(nextDueTime_, pending.dueTime);
            delayedCalls_[kept++] = std::move(pending);
        }
    }
    delayedCalls_.resize(kept);
    for (DelayedCall& due : dueCalls_) due.call();  // may add further delayed calls
    dueCalls_.clear();
}

// --- application notices -------------------------------------------------------------------

template <class Notice>
void Scene::notifyLive(Notice notice) {
    const std::size_t count = updateOrder_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = updateOrder_[i]; c && c->live_) notice(*c);
}

void Scene::notifyApplicationPause(bool paused) {
    notifyLive([paused](Component& c) { c.onApplicationPause(paused); });
}

void Scene::notifyApplicationFocus(bool focused) {
    notifyLive([focused](Component& c) { c.onApplicationFocus(focused); });
}

void Scene::notifyApplicationQuit() {
    notifyLive([](Component& c) { c.onApplicationQuit(); });
}

}  // namespace engine
