#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Handle.hpp"

namespace engine {
class Camera;
}

namespace game {

class CulledLook;

/// Switches off the looks of what the building camera cannot see: a figure of a cop or a
/// zombie, the room of a floor (each marked with a CulledLook). A tall building has hundreds of
/// floors and the camera shows half a dozen, so the far ones' shapes, limbs and shadows neither
/// animate nor go to the renderer. Only looks are marked, never the game's pieces: an actor's
/// root with its animator, volume and game component keeps running whatever its look does.
///
/// A quarter of the looks is checked each frame, so a look may come into view up to three
/// frames late; the margin beyond the camera's edges covers that.
class OffscreenCulling : public engine::Component, public SingleInstance<OffscreenCulling> {
public:
    /// `camera` is the building camera; `margin` world units beyond its edges still count as seen.
    explicit OffscreenCulling(engine::Camera& camera, float margin = 1.5f);

    void Register(CulledLook& look);
    void Unregister(CulledLook& look);
    /// Looks it currently keeps track of.
    std::size_t Count() const { return _looks.size(); }

protected:
    void onCreate() override;
    void onDestroy() override;
    void update(float deltaTime) override;

private:
    static constexpr std::size_t kRounds = 4;  // frames over which every look is checked once

    /// The lowest and highest world height the camera sees, margin included.
    bool ViewBand(float& bottom, float& top) const;
    static void Check(CulledLook& look, float bottom, float top);
    /// Looks and their objects lie scattered over the heap: asks for the look 16 places ahead of
    /// `current`, its object 8 ahead and that object's holder 4 ahead, so that a check finds them
    /// in the cache.
    void PrefetchAhead(std::size_t current, std::size_t end) const;

    engine::Handle<engine::Camera> _camera;
    float _margin;
    std::vector<CulledLook*> _looks;
    std::size_t _next = 0;         // where this frame's round starts
    std::uint64_t _lastFrame = 0;  // the frame of its last check
};

}  // namespace game
