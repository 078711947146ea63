#pragma once
#include <string>

#include "platform/scene/Component.hpp"
#include "platform/scene/Routine.hpp"

namespace engine {
class Text;
}

namespace game {

/// A prize's amount on its screen, counted up from nothing ("PRIZE  $ 1.2M"): the number rises
/// over `_riseSeconds` of play and the upgrade chime rings as it lands, so the player sees and
/// hears what came in. The money itself is paid at once; this is its news.
class RisingAmount : public engine::Component {
public:
    /// Counts `_label` up to `amount` ($) behind `_prefix`; nothing to count (0) hides it.
    void Show(float amount);
    /// The amount it counts up to (the last shown).
    float Amount() const { return _amount; }

    engine::Text* _label = nullptr;
    std::string _prefix;
    float _riseSeconds = 0.8f;

protected:
    void onDisable() override;

private:
    engine::Routine RiseRoutine();
    void Write(float value);

    float _amount = 0.0f;
};

}  // namespace game
