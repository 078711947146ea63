#include "scenery/AlternatingSpawner.hpp"

namespace game {

void AlternatingSpawner::Spawn() {
    int index = DrawIndex();
    if (_props.empty()) return;  // before the wrap, which would divide by the count
    int& last = LastPlaced();
    if (index == last) index = (index + 1) % static_cast<int>(_props.size());
    if (!DrawChance()) return;
    Place(index);
    last = index;
}

}  // namespace game
