#pragma once
#include "scenery/PropSpawner.hpp"

namespace game {

/// A spawner whose kind of decoration never shows the same variant twice in a row: the last
/// variant any spawner of its kind placed (kept per scene) is passed over for the next one, so
/// two neighbouring floors never wear the same back wall, nor two windows in turn the same frame.
/// A spot that places nothing leaves the last variant as it was.
class AlternatingSpawner : public PropSpawner {
public:
    void Spawn() override;

protected:
    /// The last variant placed by a spawner of this kind in this scene (-1: none yet).
    virtual int& LastPlaced() = 0;
};

}  // namespace game
