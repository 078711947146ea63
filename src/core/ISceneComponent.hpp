#pragma once

namespace engine {
class SceneObject;
}

namespace game {

/// Something that lives on a scene object and can say which one.
class ISceneComponent {
public:
    virtual ~ISceneComponent() = default;
    /// The scene object that carries this component.
    virtual engine::SceneObject& SceneObject() const = 0;
};

}  // namespace game
