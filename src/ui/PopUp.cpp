#include "ui/PopUp.hpp"

#include "core/EventsManager.hpp"
#include "core/SceneContext.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

bool PopUp::isOpen(engine::Scene& scene) { return SceneContext::Of(scene).isPopUpOpen; }

void PopUp::OnPopUpOpen(PopUp* popUp) { object().setActive(popUp == this); }

void PopUp::onEnable() {
    EventsManager& bus = EventsManager::Of(scene());
    _listening = bus.AddListener(EventsType::PopUpOpen, HandlerOf<&PopUp::OnPopUpOpen>(this));
    // Every other open popup hides itself on this broadcast, and its disable clears `isOpen`:
    // so `isOpen` is set only after it.
    bus.Broadcast<PopUp*>(EventsType::PopUpOpen, this);
    SceneContext::Of(scene()).isPopUpOpen = true;
}

void PopUp::onDisable() {
    _listening.Disconnect();
    SceneContext::Of(scene()).isPopUpOpen = false;
}

}  // namespace game
