/*
 * Sets up an overlay root in the scene inherited from FloorFixture, so that widgets and labels
 * have a parent to hang on.
 */
#include "support/WidgetFixture.hpp"

#include "platform/overlay/Overlay.hpp"
#include "platform/overlay/Text.hpp"

namespace test {

WidgetFixture::WidgetFixture() {
    overlay = &scene.createObject("Overlay");
    overlay->addComponent<engine::Overlay>();
}

engine::Text& WidgetFixture::AddText(const char* name, engine::SceneObject& parent) {
    return scene.createObject(name, &parent).addComponent<engine::Text>();
}

}  // namespace test
