#pragma once
#include "figures/FigureAnimation.hpp"
#include "figures/FigureLimb.hpp"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class FigureFacing;

/// Poses a cop's picture from his animator each frame: a slow breath while idle, the gun's kick
/// and the muzzle flash while the shot plays, the legs' stride while running.
class CopFigureAnimation : public FigureAnimation {
public:
    /// Every object must outlive this component (they are the cop's own parts).
    CopFigureAnimation(const engine::Animator& animator, const FigureFacing& facing, engine::SceneObject& pose,
                       engine::SceneObject& aim, engine::SceneObject& muzzleFlash, FigureLimb farLeg,
                       FigureLimb nearLeg);

protected:
    void onEnable() override { update(0.0f); }
    void update(float deltaTime) override;

private:
    void stand(float phase, float facing);
    void shoot(float t);
    void run(float phase, float facing);
    void showFlash(bool shown);

    const engine::Animator* animator_;
    const FigureFacing* facing_;
    engine::SceneObject* pose_;
    engine::SceneObject* aim_;
    engine::SceneObject* flash_;
    FigureLimb farLeg_;
    FigureLimb nearLeg_;
    bool flashShown_ = false;
};

}  // namespace game
