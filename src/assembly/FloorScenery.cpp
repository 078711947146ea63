#include "assembly/FloorScenery.hpp"

#include <initializer_list>
#include <utility>

#include "culling/CulledAfterFirstFrame.hpp"
#include "figures/BackWallFigure.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/FurnitureFigure.hpp"
#include "figures/ShapeKit.hpp"
#include "figures/WindowFigure.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "scenery/BackWallSpawner.hpp"
#include "scenery/PropSpawner.hpp"
#include "scenery/WindowSpawner.hpp"

namespace game {

namespace {

using Kind = FurnitureFigure::Kind;
using Decoration = FloorScenery::Decoration;

// How often each spot is dressed: most floors show a back wall and windows, fewer a piece of
// furniture at each place, so that floors differ in how full they are too.
constexpr float kBackWallChance = 0.75f;
constexpr float kWindowChance = 0.85f;
constexpr float kWideChance = 0.7f;
constexpr float kNarrowChance = 0.55f;
constexpr float kSmallChance = 0.5f;

// A decoration drawn by `draw` into a kit at `order`.
template <class Draw>
Decoration decoration(const char* name, int order, Draw draw) {
    return {name, [order, draw](engine::SceneObject& root) -> engine::SceneObject& {
                ShapeKit kit(root.scene(), root, order);
                draw(kit);
                return root;
            }};
}

// One decoration for each named kind of a figure, each drawn by `build(kit, kind)`.
template <class Kind>
std::vector<Decoration> decorations(std::initializer_list<std::pair<const char*, Kind>> kinds,
                                    void (*build)(ShapeKit&, Kind), int order) {
    std::vector<Decoration> list;
    for (const auto& entry : kinds) {
        const Kind kind = entry.second;
        list.push_back(decoration(entry.first, order, [build, kind](ShapeKit& kit) { build(kit, kind); }));
    }
    return list;
}

std::vector<Decoration> furniture(std::initializer_list<std::pair<const char*, Kind>> kinds) {
    return decorations(kinds, &FurnitureFigure::build, draw_order::roomFurniture);
}

template <class Spawner>
void addSpot(engine::Scene& scene, engine::SceneObject& parent, const char* name, float x,
             const std::vector<Decoration>& props, float chance) {
    engine::SceneObject& spot = scene.createObject(name, &parent);
    spot.setLocalPosition({x, 0.0f, 0.0f});
    auto& spawner = spot.addComponent<Spawner>();
    spawner._props = props;
    spawner._chanceToSpawn = chance;
}

}  // namespace

FloorScenery::FloorScenery(float floorSpacing) : _floorSpacing(floorSpacing) {
    using Wall = BackWallFigure::Kind;
    _backWalls = decorations<Wall>({{"Stripes", Wall::Stripes},
                                    {"Wainscot", Wall::Wainscot},
                                    {"Bricks", Wall::Bricks},
                                    {"Tiles", Wall::Tiles},
                                    {"NoticeBoard", Wall::NoticeBoard},
                                    {"Damage", Wall::Damage},
                                    {"Pictures", Wall::Pictures}},
                                   &BackWallFigure::build, draw_order::roomWallpaper);
    using Window = WindowFigure::Kind;
    _windows = decorations<Window>({{"PanedWindow", Window::Paned},
                                    {"ArchedWindow", Window::Arched},
                                    {"BlindsWindow", Window::Blinds},
                                    {"CurtainedWindow", Window::Curtains},
                                    {"BoardedWindow", Window::Boarded},
                                    {"LitBlindWindow", Window::LitBlind},
                                    {"TwinWindow", Window::Twin}},
                                   &WindowFigure::build, draw_order::roomDecor);
    _wide = furniture({{"Desk", Kind::Desk},
                       {"Bookshelf", Kind::Bookshelf},
                       {"Sofa", Kind::Sofa},
                       {"FilingCabinets", Kind::FilingCabinets},
                       {"VendingMachine", Kind::VendingMachine},
                       {"MeetingTable", Kind::MeetingTable},
                       {"Photocopier", Kind::Photocopier},
                       {"Barricade", Kind::Barricade}});
    _narrow = furniture({{"WaterCooler", Kind::WaterCooler},
                         {"TallPlant", Kind::TallPlant},
                         {"FloorLamp", Kind::FloorLamp},
                         {"CoatRack", Kind::CoatRack}});
    _byTheDoor = furniture({{"Crates", Kind::Crates},
                            {"Bin", Kind::Bin},
                            {"SmallPlant", Kind::SmallPlant},
                            {"FireExtinguisher", Kind::FireExtinguisher},
                            {"Bucket", Kind::Bucket}});
    // The corner is narrow, between the outer wall and the cop.
    _inTheCorner = furniture({{"Bin", Kind::Bin},
                              {"SmallPlant", Kind::SmallPlant},
                              {"FireExtinguisher", Kind::FireExtinguisher},
                              {"Bucket", Kind::Bucket}});
}

void FloorScenery::addSpawners(engine::Scene& scene, engine::SceneObject& floorRoot) const {
    engine::SceneObject& scenery = scene.createObject("Scenery", &floorRoot);
    // They act in this order, so the back wall and the windows follow those of the floor below.
    addSpot<BackWallSpawner>(scene, scenery, "BackWallSpot", 0.0f, _backWalls, kBackWallChance);
    addSpot<WindowSpawner>(scene, scenery, "WindowSpot", 0.45f, _windows, kWindowChance);
    addSpot<WindowSpawner>(scene, scenery, "WindowSpot", 2.2f, _windows, kWindowChance);
    addSpot<PropSpawner>(scene, scenery, "CornerSpot", -3.62f, _inTheCorner, kSmallChance);
    addSpot<PropSpawner>(scene, scenery, "WideSpot", -1.75f, _wide, kWideChance);
    addSpot<PropSpawner>(scene, scenery, "NarrowSpot", 1.3f, _narrow, kNarrowChance);
    addSpot<PropSpawner>(scene, scenery, "DoorSpot", 2.75f, _byTheDoor, kSmallChance);
    // Once they have acted, what they placed is culled with the floor, from the slab below the
    // floorboards to the ceiling.
    scenery.addComponent<CulledAfterFirstFrame>(0.3f, _floorSpacing + 0.3f);
}

}  // namespace game
