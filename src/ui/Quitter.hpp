#pragma once
#include <cstdint>

#include "platform/scene/Component.hpp"

namespace game {

/// The quit popup's behaviour: the game is saved as soon as it is shown, and the back key (or
/// its quit button) then ends the application.
class Quitter : public engine::Component {
public:
    /// The quit button.
    void AppQuit();

protected:
    void onEnable() override;
    void update(float deltaTime) override;

private:
    std::uint64_t _shownInFrame = 0;
};

}  // namespace game
