#pragma once
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/Handle.hpp"
#include "platform/scene/Template.hpp"

namespace engine {
class Random;
}

namespace game {

/// A spot of a floor where a decoration may stand: on its first frame it places at most one,
/// chosen at random from its candidates, as a child of its own node (the copy keeps the offset
/// its recipe gives it). The decorations are only looks; nothing of the game reads them.
class PropSpawner : public engine::Component {
public:
    using Prop = engine::Template<engine::SceneObject>;

    std::vector<Prop> _props;     ///< the candidates (designer data)
    float _chanceToSpawn = 0.6f;  ///< how likely anything is placed at all

    /// Picks a candidate and, with the chance to spawn, places it.
    virtual void Spawn();

    /// The decoration this spot placed, or nullptr (none yet, or none at all).
    engine::SceneObject* Placed() const { return _placed.get(); }

protected:
    void start() override;

    /// The generator every decoration is drawn with (the scene's scenery generator, seeded from the
    /// saved game's seed).
    engine::Random& Random() const;
    /// A candidate index in [0, count of candidates); 0 when there are none.
    int DrawIndex() const;
    /// Whether this time something is placed.
    bool DrawChance() const;
    void Place(int index);

private:
    engine::ObjectHandle _placed;
};

}  // namespace game
