#pragma once
#include "core/SceneContext.hpp"
#include "platform/base/Log.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

/// The rule of the game's managers: a scene has one of each. The first `Manager` component
/// made in a scene becomes its instance; a second one writes its warning (if it has one) and
/// removes its own object, staying inert until that is gone at the end of the frame.
///
/// `Manager` derives from `engine::Component` and from `SingleInstance<Manager, ...>`; it calls
/// `ClaimInstance` in onCreate and `ReleaseInstance` in onDestroy. The instance also stands for
/// the `Interfaces` it implements for lower subsystems (the HUD is the game state's `IHud`).
template <class Manager, class... Interfaces>
class SingleInstance {
public:
    /// The scene's manager, or nullptr while it has none.
    static Manager* Instance(engine::Scene& scene) { return SceneContext::Of(scene).Instance<Manager>(); }

protected:
    /// True when this component is now the scene's manager.
    bool ClaimInstance(const char* warning = nullptr) {
        Manager& self = static_cast<Manager&>(*this);
        SceneContext& context = SceneContext::Of(self.scene());
        if (context.Claim(self)) {
            (context.Claim(static_cast<Interfaces&>(self)), ...);
            return true;
        }
        if (warning) engine::Log::warning("{}", warning);
        self.scene().destroy(self.object());
        return false;
    }
    void ReleaseInstance() {
        Manager& self = static_cast<Manager&>(*this);
        SceneContext& context = SceneContext::Of(self.scene());
        if (context.Instance<Manager>() != &self) return;
        context.Release(self);
        (context.Release(static_cast<Interfaces&>(self)), ...);
    }
    bool IsTheInstance() const {
        const Manager& self = static_cast<const Manager&>(*this);
        return Instance(self.scene()) == &self;
    }
};

}  // namespace game
