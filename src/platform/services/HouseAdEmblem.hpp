#pragma once

namespace engine {

class Scene;
class Widget;
struct HouseAdCard;

/// The picture at the top of a house ad's card. The ads are the program's, so is their picture:
/// the program hands the service one of these, and the card hands it the box it stands in.
class HouseAdEmblem {
public:
    virtual ~HouseAdEmblem() = default;

    /// Builds the picture under `box`, an element of the card (hidden and shown with it).
    virtual void build(Scene& scene, Widget& box) = 0;
    /// Colours the picture for `card`, each time a card is shown.
    virtual void dress(const HouseAdCard& card) = 0;
};

}  // namespace engine
