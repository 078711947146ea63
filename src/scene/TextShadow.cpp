#include "scene/TextShadow.hpp"

#include "platform/WorldText.hpp"

namespace game {

void TextShadow::follow() {
    // Compared first: a copy only when the text has changed, and then into the room it already has.
    if (shadow_->text != source_->text) shadow_->text = source_->text;
}

}  // namespace game
