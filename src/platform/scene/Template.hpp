#pragma once
#include <functional>
#include <string>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace engine {

/// A named recipe that builds a fresh object tree with its components wired, and hands back
/// the root's component of type T (`Template<Lane>` makes a floor). Copies are made by running
/// the recipe again; nothing is cloned.
///
/// The recipe builds under an inactive root, so no component sees onCreate or onEnable before
/// the whole tree exists and its fields are set; the root is then placed and activated.
template <class T>
class Template {
public:
    /// Builds the tree on `root` and returns the root's T.
    using Recipe = std::function<T&(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Recipe recipe, bool activeOnCreate = true)
        : name_(std::move(name)), recipe_(std::move(recipe)), activeOnCreate_(activeOnCreate) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(recipe_); }

    /// A fresh copy under `parent` (nullptr: the root), at the parent's origin.
    T& instantiate(Scene& scene, SceneObject* parent = nullptr) const {
        return build(scene, parent, [](SceneObject&) {});
    }

    /// A fresh copy under `parent`, at a world position and rotation.
    T& instantiate(Scene& scene, const glm::vec3& worldPosition, const glm::quat& worldRotation,
                   SceneObject* parent = nullptr) const {
        return build(scene, parent, [&](SceneObject& root) {
            root.setPosition(worldPosition);
            root.setRotation(worldRotation);
        });
    }

private:
    template <class Place>
    T& build(Scene& scene, SceneObject* parent, Place place) const {
        SceneObject& root = scene.createObject(name_, parent);
        root.setActive(false);
        T& result = recipe_(root);
        place(root);
        if (activeOnCreate_) root.setActive(true);
        return result;
    }

    std::string name_;
    Recipe recipe_;
    bool activeOnCreate_ = true;
};

/// Recipe helper for templates whose root needs no particular component.
inline SceneObject& rootOf(SceneObject& root) { return root; }

}  // namespace engine
