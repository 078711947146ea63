#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/ObjectArena.hpp"
#include "platform/scene/ObjectId.hpp"
#include "platform/scene/Prefetch.hpp"
#include "platform/scene/Transform.hpp"

namespace engine {

class Scene;

/// An object of the scene: a name, a tag, an active flag, a place in the hierarchy,
/// a placement relative to its parent, and the components that give it behaviour.
/// Scene objects are made and destroyed only through their `Scene`.
class SceneObject : public ArenaAllocated {
public:
    using ChildList = std::vector<SceneObject*, ArenaAllocator<SceneObject*>>;
    using ComponentList = std::vector<std::unique_ptr<Component>, ArenaAllocator<std::unique_ptr<Component>>>;

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Scene& scene() const { return *scene_; }
    ObjectId id() const { return id_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }

    // --- activity ---------------------------------------------------------------------------
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every parent active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Its destruction has been asked for (it goes at the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }
    /// Activating runs onCreate/onEnable down the hierarchy; deactivating runs onDisable
    /// and stops the routines of every component that goes inactive.
    void setActive(bool active);

    // --- hierarchy --------------------------------------------------------------------------
    SceneObject* parent() const { return parent_; }
    const ChildList& children() const { return children_; }
    /// Moves the object under `parent` (nullptr: the scene root). With `keepWorldPlacement`
    /// the object stays where it is in the world; otherwise its local values are kept.
    void setParent(SceneObject* parent, bool keepWorldPlacement = false);
    /// Position among its siblings; later siblings draw on top in the overlay.
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    /// The direct child of that name, or nullptr.
    SceneObject* findChild(const std::string& name) const;
    /// The first object of that name below this one (depth first), or nullptr.
    SceneObject* findDescendant(const std::string& name) const;
    bool isDescendantOf(const SceneObject& ancestor) const;
    /// Asks for the memory that a walk up the hierarchy reads of this object (placement, parent,
    /// activity) ahead of the walk: see Prefetch.hpp.
    void prefetchPlacement() const {
        prefetchBytes(this, static_cast<std::size_t>(reinterpret_cast<const char*>(&destroyRequested_) -
                                                     reinterpret_cast<const char*>(this)));
    }

    // --- placement --------------------------------------------------------------------------
    const Transform& local() const { return local_; }
    glm::vec3 localPosition() const { return local_.position; }
    void setLocalPosition(const glm::vec3& position) { local_.position = position; }
    glm::quat localRotation() const { return local_.rotation; }
    void setLocalRotation(const glm::quat& rotation) { local_.rotation = rotation; }
    glm::vec3 localScale() const { return local_.scale; }
    void setLocalScale(const glm::vec3& scale) { local_.scale = scale; }

    /// The matrix that takes this object's local points into world space.
    glm::mat4 localToWorld() const;
    glm::vec3 position() const;
    void setPosition(const glm::vec3& worldPosition);
    /// Moves the object by `worldOffset`, a step in world space.
    void translate(const glm::vec3& worldOffset);
    /// The point of this object's local space that lies at `worldPoint`.
    glm::vec3 worldToLocal(const glm::vec3& worldPoint) const;
    /// The vector of this object's local space that is `worldVector` in the world.
    glm::vec3 worldToLocalVector(const glm::vec3& worldVector) const;
    glm::quat rotation() const;
    void setRotation(const glm::quat& worldRotation);
    /// World scale, ignoring any skew from rotated parents.
    glm::vec3 lossyScale() const;
    glm::vec3 forward() const { return rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 right() const { return rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
    glm::vec3 up() const { return rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }
    /// Turns the object so that its forward axis points at `worldPoint`.
    void lookAt(const glm::vec3& worldPoint, const glm::vec3& up = {0.0f, 1.0f, 0.0f});

    // --- components -------------------------------------------------------------------------
    /// Adds a component built from `args`. On an active object it is created and enabled at once.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        attach(std::move(component));
        return result;
    }
    /// The first component of type T on this object, or nullptr.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    /// The first component of type T on this object or the nearest parent that has one.
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* typed = o->getComponent<T>()) return typed;
        return nullptr;
    }
    /// The first component of type T on this object or below it (depth first, inactive included).
    template <class T>
    T* getComponentInChildren() const {
        if (auto* typed = getComponent<T>()) return typed;
        for (const SceneObject* child : children_)
            if (auto* typed = child->getComponentInChildren<T>()) return typed;
        return nullptr;
    }
    /// Appends every component of type T on this object and below it to `out`.
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
        for (const SceneObject* child : children_) child->getComponentsInChildren(out);
    }
    const ComponentList& components() const { return components_; }

private:
    friend class Scene;
    SceneObject(Scene& scene, ObjectId id, std::string name);

    void attach(std::unique_ptr<Component> component);
    void refreshActivity(bool parentActiveInHierarchy);
    /// True when neither this object nor any parent is turned or scaled.
    bool chainIsPlain() const;
    glm::vec3 turnedWorldToLocalVector(const glm::vec3& worldVector) const;
    void detachFromParent();

    // What a walk up the hierarchy reads (every world position of every moving thing, every
    // frame) comes first, so that it mostly lies in one cache line of each parent. (Aligning the
    // objects to cache lines as well costs more than it saves: a building of a thousand floors
    // grows by a fifth in memory and its frame slows down.)
    Transform local_;
    SceneObject* parent_ = nullptr;
    Scene* scene_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    ObjectId id_;
    ComponentList components_;
    ChildList children_;
    std::uint32_t childrenVersion_ = 0;  // changes whenever children_ does
    std::string name_;
    std::string tag_;
};

}  // namespace engine
