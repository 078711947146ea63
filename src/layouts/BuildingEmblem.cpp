/*
 * Draws a small building out of plain overlay panels and recolours it to match a house ad card.
 * The build step lays out the walls and windows from a table of blocks, all in white, and
 * remembers each image; the dress step then only changes colours. Because the shapes stay put,
 * dressing can be repeated for card after card.
 */
#include "layouts/BuildingEmblem.hpp"

#include "layouts/OverlayLayout.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/services/HouseAdCard.hpp"

namespace game {
namespace {

// One block of the building, pixels: its foot's centre from the box's bottom centre, its size,
// and the grid of windows above its 20-pixel plinth.
struct Block {
    glm::vec2 at;
    glm::vec2 size;
    // Columns and rows divide the wall's size, so both must be above zero.
    int columns;
    int rows;
};

// The blocks touch without overlapping: the wings end at x -70 and 70, where the tower's sides
// are.
constexpr Block kBlocks[] = {
    {{0.0f, 0.0f}, {140.0f, 250.0f}, 2, 4},    // the tower
    {{-110.0f, 0.0f}, {80.0f, 130.0f}, 1, 2},  // its wings
    {{110.0f, 0.0f}, {80.0f, 130.0f}, 1, 2},
};
constexpr float kPlinth = 20.0f;

}  // namespace

void BuildingEmblem::build(engine::Scene& scene, engine::Widget& box) {
    const OverlayLayout emblem(scene, box.object());
    for (const Block& block : kBlocks) {
        engine::Image& wall = emblem.panel("Wall", Place::at({0.5f, 0.0f}, {0.5f, 0.0f}, block.at, block.size),
                                           {engine::Color::white(), 8.0f});
        wall.raycastTarget = false;  // the card's backdrop takes the presses
        walls_.push_back(&wall);
        const OverlayLayout panes = emblem.under(wall.object());
        // The cell of one window. For the tower that is 140 / 2 = 70 by (250 - 20) / 4 = 57.5.
        const glm::vec2 span{block.size.x / static_cast<float>(block.columns),
                             (block.size.y - kPlinth) / static_cast<float>(block.rows)};
        for (int row = 0; row < block.rows; ++row)
            for (int column = 0; column < block.columns; ++column) {
                // The half steps give the cell's centre, measured from the wall's bottom left: the
                // tower's first window is at (35, 48.75).
                const glm::vec2 at{span.x * (static_cast<float>(column) + 0.5f),
                                   kPlinth + span.y * (static_cast<float>(row) + 0.5f)};
                engine::Image& pane =
                    panes.panel("Window", Place::at({0.0f, 0.0f}, {0.5f, 0.5f}, at, {span.x * 0.5f, span.y * 0.55f}),
                                {engine::Color::white(), 4.0f});
                pane.raycastTarget = false;
                windows_.push_back(&pane);
            }
    }
}

void BuildingEmblem::dress(const engine::HouseAdCard& card) {
    for (engine::Image* wall : walls_) wall->color = card.accent;
    for (engine::Image* pane : windows_) pane->color = card.ink;
}

}  // namespace game
