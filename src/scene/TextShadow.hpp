#pragma once
#include "platform/Component.hpp"

namespace engine {
class WorldText;
}

namespace game {

/// Keeps a text's shadow saying what the text says: the game writes only into the text itself
/// (a floor's name, the money a kill pays).
class TextShadow : public engine::Component {
public:
    /// Both texts must outlive this component: it sits on the shadow's object, a child of the source's.
    TextShadow(const engine::WorldText& source, engine::WorldText& shadow) : source_(&source), shadow_(&shadow) {}

protected:
    void onEnable() override { follow(); }
    void update(float) override { follow(); }

private:
    void follow();

    const engine::WorldText* source_;
    engine::WorldText* shadow_;
};

}  // namespace game
