#include "platform/scene/SceneObject.hpp"

#include <algorithm>

#include "platform/scene/Scene.hpp"

namespace engine {

SceneObject::SceneObject(Scene& scene, ObjectId id, std::string name)
    : scene_(&scene), id_(id), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.object_ = this;
    components_.push_back(std::move(component));
    scene_->registerComponent(added);
    if (activeInHierarchy_) added.activate();
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActivity(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::refreshActivity(bool parentActiveInHierarchy) {
    const bool nowActive = parentActiveInHierarchy && activeSelf_;
    if (nowActive == activeInHierarchy_) return;
    activeInHierarchy_ = nowActive;
    // Hooks may add components or children: walk by index and stop if the activity flips back.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == nowActive; ++i) {
        if (nowActive)
            components_[i]->activate();
        else
            components_[i]->deactivate();
    }
    // A child may reorder or move its siblings from its hooks (a popup bringing itself to the
    // front): start over then, so none is skipped. Children already done return at once.
    for (std::size_t i = 0; i < children_.size() && activeInHierarchy_ == nowActive; ++i) {
        const std::uint32_t before = childrenVersion_;
        children_[i]->refreshActivity(activeInHierarchy_);
        if (childrenVersion_ != before) i = static_cast<std::size_t>(-1);
    }
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->isDescendantOf(*this)) return;  // no cycles
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    detachFromParent();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        ++parent_->childrenVersion_;
    } else {
        scene_->addRoot(*this);
    }
    if (keepWorldPlacement) {
        setPosition(worldPosition);
        setRotation(worldRotation);
    }
    refreshActivity(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::detachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        ++parent_->childrenVersion_;
    } else {
        scene_->removeRoot(*this);
    }
    parent_ = nullptr;
}

int SceneObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::setSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    if (parent_) ++parent_->childrenVersion_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void SceneObject::setAsLastSibling() { setSiblingIndex(1 << 30); }

SceneObject* SceneObject::findChild(const std::string& name) const {
    for (SceneObject* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

SceneObject* SceneObject::findDescendant(const std::string& name) const {
    for (SceneObject* child : children_) {
        if (child->name_ == name) return child;
        if (SceneObject* found = child->findDescendant(name)) return found;
    }
    return nullptr;
}

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

glm::mat4 SceneObject::localToWorld() const {
    return parent_ ? parent_->localToWorld() * local_.matrix() : local_.matrix();
}

glm::vec3 SceneObject::position() const {
    // The point goes up through each parent's scale, rotation and offset, as its matrix would
    // take it, without building the matrices: this runs for thousands of objects a frame.
    glm::vec3 point = local_.position;
    for (const SceneObject* node = parent_; node; node = node->parent_) {
        const Transform& t = node->local_;
        if (t.scale != glm::vec3(1.0f)) point *= t.scale;
        if (t.rotation.w != 1.0f) point = t.rotation * point;  // most nodes are unturned
        point += t.position;
    }
    return point;
}

void SceneObject::setPosition(const glm::vec3& worldPosition) {
    local_.position = parent_ ? parent_->worldToLocal(worldPosition) : worldPosition;
}

void SceneObject::translate(const glm::vec3& worldOffset) {
    local_.position += parent_ ? parent_->worldToLocalVector(worldOffset) : worldOffset;
}

glm::vec3 SceneObject::worldToLocalVector(const glm::vec3& worldVector) const {
    // Most chains (a walking zombie's, a bullet's) are neither turned nor scaled anywhere, and
    // then the vector is the same in every space: one loop up the chain tells, instead of a
    // recursion that would find nothing to do at each level.
    if (chainIsPlain()) return worldVector;
    return turnedWorldToLocalVector(worldVector);
}

bool SceneObject::chainIsPlain() const {
    for (const SceneObject* node = this; node; node = node->parent_)
        if (node->local_.rotation.w != 1.0f || node->local_.scale != glm::vec3(1.0f)) return false;
    return true;
}

glm::vec3 SceneObject::turnedWorldToLocalVector(const glm::vec3& worldVector) const {
    glm::vec3 vector = parent_ ? parent_->turnedWorldToLocalVector(worldVector) : worldVector;
    if (local_.rotation.w != 1.0f) vector = glm::inverse(local_.rotation) * vector;
    if (local_.scale != glm::vec3(1.0f)) vector /= local_.scale;
    return vector;
}

glm::vec3 SceneObject::worldToLocal(const glm::vec3& worldPoint) const {
    // The inverse of each parent's offset, rotation and scale, from the root down: the same as
    // inverting the whole local-to-world matrix, without building and inverting 4 x 4 matrices
    // (a walking zombie places itself this way every frame).
    glm::vec3 point = parent_ ? parent_->worldToLocal(worldPoint) : worldPoint;
    point -= local_.position;
    if (local_.rotation.w != 1.0f) point = glm::inverse(local_.rotation) * point;  // most nodes are unturned
    if (local_.scale != glm::vec3(1.0f)) point /= local_.scale;
    return point;
}

glm::quat SceneObject::rotation() const {
    glm::quat turn = local_.rotation;
    for (const SceneObject* node = parent_; node; node = node->parent_)
        if (node->local_.rotation.w != 1.0f) turn = node->local_.rotation * turn;  // most nodes are unturned
    return turn;
}

void SceneObject::setRotation(const glm::quat& worldRotation) {
    local_.rotation = parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation;
}

glm::vec3 SceneObject::lossyScale() const { return parent_ ? parent_->lossyScale() * local_.scale : local_.scale; }

void SceneObject::lookAt(const glm::vec3& worldPoint, const glm::vec3& up) {
    const glm::vec3 direction = worldPoint - position();
    if (glm::length(direction) < 1e-6f) return;
    setRotation(lookRotation(direction, up));
}

}  // namespace engine
