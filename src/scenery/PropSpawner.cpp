#include "scenery/PropSpawner.hpp"

#include "platform/scene/SceneObject.hpp"
#include "scenery/SceneryState.hpp"

namespace game {

void PropSpawner::start() { Spawn(); }

void PropSpawner::Spawn() {
    const int index = DrawIndex();
    if (_props.empty()) return;
    if (DrawChance()) Place(index);
}

engine::Random& PropSpawner::Random() const { return SceneryState::Of(scene()).Generator(); }

int PropSpawner::DrawIndex() const { return Random().range(0, static_cast<int>(_props.size())); }

bool PropSpawner::DrawChance() const {
    // The draw can come out at exactly 1, so a spot meant to be always dressed says so apart.
    const float draw = Random().value();
    return draw < _chanceToSpawn || _chanceToSpawn >= 1.0f;
}

void PropSpawner::Place(int index) {
    _placed = &_props[static_cast<std::size_t>(index)].instantiate(scene(), &object());
}

}  // namespace game
