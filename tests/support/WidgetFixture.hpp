#pragma once
#include <utility>

#include "platform/scene/SceneObject.hpp"
#include "support/FloorFixture.hpp"

namespace engine {
class Text;
}

namespace test {

/// The floor fight of FloorFixture with an overlay root for the HUD's widgets, and the small
/// steps that widget tests take: a widget on a hidden object, a label.
class WidgetFixture : public FloorFixture {
protected:
    WidgetFixture();

    /// A new T on a hidden object `name` under `parent` (the overlay root when null), so that
    /// the test sets its designer values before showing it, as the scene does.
    template <class T, class... Args>
    T& AddHidden(const char* name, engine::SceneObject* parent = nullptr, Args&&... args) {
        engine::SceneObject& object = scene.createObject(name, parent ? parent : overlay);
        object.setActive(false);
        return object.addComponent<T>(std::forward<Args>(args)...);
    }
    engine::Text& AddText(const char* name, engine::SceneObject& parent);

    engine::SceneObject* overlay = nullptr;
};

}  // namespace test
