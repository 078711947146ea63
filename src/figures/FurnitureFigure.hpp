#pragma once

namespace game {

class ShapeKit;

/// The furniture a floor may have, drawn in code, standing on the floorboards at the kit
/// parent's origin. Muted colours: the cops and zombies in front carry the bright ones. Nothing
/// reaches above 1.75, under the labels of the floor's top left.
///
///     wide (about 1.4 across): desk, bookshelf, sofa, filing cabinets, vending machine, meeting
///                              table, photocopier, a barricade of office furniture
///     narrow (about 0.6):       water cooler, tall plant, floor lamp, coat rack
///     small (about 0.4):        crates, bin, small plant, fire extinguisher, bucket
struct FurnitureFigure {
    // clang-format off
    enum class Kind {
        Desk, Bookshelf, Sofa, FilingCabinets, VendingMachine, MeetingTable, Photocopier, Barricade,  // wide
        WaterCooler, TallPlant, FloorLamp, CoatRack,                                                // narrow
        Crates, Bin, SmallPlant, FireExtinguisher, Bucket,                                          // small
    };
    // clang-format on

    static void build(ShapeKit& kit, Kind kind);
};

}  // namespace game
