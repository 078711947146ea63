#pragma once
#include <string>

#include "platform/scene/Component.hpp"

namespace engine {
class SceneObject;
class WorldText;
}  // namespace engine

namespace game {

class BossRoom;

/// Makes an event of the van: a banner across the room as it is called ("THE VAN IS COMING!"),
/// as it stops in its bay ("EVERYBODY IN!") and as it leaves with the squad ("SQUAD OUT!"),
/// each popping in and gone after a moment, and its red and blue lights washing over the
/// room's edges while it is there.
class VanAlert : public engine::Component {
public:
    static constexpr float bannerSeconds = 2.2f;

    /// `banner` is the node of the banner (its plate and `text`), `glow` the node of the lights
    /// over the room's edges; both hidden until a van comes, and outliving this component.
    VanAlert(const BossRoom& room, engine::SceneObject& banner, engine::WorldText& text, engine::SceneObject& glow);

    /// What the banner says now, empty while it is hidden: for the tests.
    std::string Shown() const;

protected:
    void onEnable() override;
    void update(float deltaTime) override;

private:
    void announce(const char* text);

    const BossRoom* room_;
    engine::SceneObject* banner_;
    engine::WorldText* text_;
    engine::SceneObject* glow_;
    int stage_ = 0;  // 0 no van, 1 called, 2 stopped, 3 gone with the squad
    float shownFor_ = 0.0f;
};

}  // namespace game
