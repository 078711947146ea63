#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>

#include "platform/base/Color.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/Fonts.hpp"
#include "platform/drawing/HeadlessSurface.hpp"
#include "platform/drawing/Pixels.hpp"
#include "platform/drawing/Renderer.hpp"
#include "platform/overlay/Overlay.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace engine {
// Readable colours in failure messages.
inline void PrintTo(const Color& c, std::ostream* out) {
    const auto b = c.toBytes();
    *out << "rgba(" << int(b[0]) << ", " << int(b[1]) << ", " << int(b[2]) << ", " << int(b[3]) << ")";
}
}  // namespace engine

namespace drawing_test {

/// The DejaVu faces, opened once for the whole test run.
inline engine::Fonts& sharedFonts() {
    static engine::Fonts fonts;
    return fonts;
}

/// The colour of the pixel under a screen point (origin bottom-left, y up).
inline engine::Color at(const engine::Pixels& frame, glm::vec2 screenPoint) {
    return frame.at(static_cast<int>(std::floor(screenPoint.x)),
                    frame.height() - 1 - static_cast<int>(std::floor(screenPoint.y)));
}

/// A real scene drawn headless by SDL's software renderer, read back pixel by pixel.
/// Where the side camera of `DrawingTest` (orthographic size 5 on the 540 x 960 layout, so 96
/// pixels a world unit) shows the world origin, and where it shows a world point near it.
inline const glm::vec2 screenCenter{270.0f, 480.0f};
inline constexpr float pixelsPerUnit = 96.0f;
inline glm::vec2 screenOf(glm::vec2 world) { return screenCenter + pixelsPerUnit * world; }

class DrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    explicit DrawingTest(glm::ivec2 screen = engine::layoutSize) : surface(screen), renderer(surface, sharedFonts()) {
        renderer.background = background;
    }

    /// Draws the scene and reads the frame back.
    engine::Pixels frame() {
        renderer.draw(scene);
        return renderer.readPixels();
    }

    /// A camera seeing the building from the side: 10 world units tall, centred on `center`.
    engine::Camera& sideCamera(glm::vec3 center = {0.0f, 0.0f, 0.0f}) {
        engine::SceneObject& object = scene.createObject("camera");
        object.setPosition(center + glm::vec3(0.0f, 0.0f, -10.0f));
        auto& camera = object.addComponent<engine::Camera>();
        camera.orthographicSize = 5.0f;
        return camera;
    }

    /// An overlay root and an element below it anchored at the screen's lower-left corner.
    engine::SceneObject& overlayRoot() {
        engine::SceneObject& root = scene.createObject("overlay");
        root.addComponent<engine::Overlay>();
        return root;
    }
    engine::SceneObject& element(engine::SceneObject& parent, const char* name, engine::Rect rect) {
        engine::SceneObject& object = scene.createObject(name, &parent);
        auto& widget = object.addComponent<engine::Widget>();
        widget.setAnchor({0.0f, 0.0f});
        widget.pivot = {0.0f, 0.0f};
        widget.offset = rect.min();
        widget.size = rect.size();
        return object;
    }

    static constexpr engine::Color background = engine::Color::fromBytes(10, 20, 30);

    engine::Scene scene;
    engine::HeadlessSurface surface;
    engine::Renderer renderer;
};

}  // namespace drawing_test
