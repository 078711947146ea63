/*
 * Sells the next floor of the building. Each frame update takes the next floor's index from the
 * generator's list, compares money and level with what that floor needs, and passes the one answer
 * to the room's two looks, the button and the lesson's hint; the table of coming floors is
 * rewritten only on a change. Unlock repeats the same test at the press, then takes the money and
 * has LaneGenerator build, which also replaces this room.
 */
#include "floors/LockedRoom.hpp"

#include <string>

#include "analytics/FacebookManager.hpp"
#include "core/Balance.hpp"
#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "core/TrainingSteps.hpp"
#include "core/Utils.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/overlay/WorldButton.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tutorial/TrainingManager.hpp"

namespace game {

namespace {

void show(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void setText(engine::WorldText* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void LockedRoom::onCreate() { _settings = SceneContext::Of(scene()).Balance(); }

float LockedRoom::PriceOf(int floor) const { return balance::FloorPrice(*_settings, floor); }

void LockedRoom::update(float) {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    const int nextFloor = NextFloor();
    const int levelsTillNewLane = game->LevelsTillNewLane();
    const bool ready = IsReadyToUnlock(nextFloor, levelsTillNewLane);
    show(_parts.available, ready);
    show(_parts.unavailable, !ready);
    if (_unlockButton) _unlockButton->interactable = ready;
    CheckTraining(ready);
    ShowComingFloors(nextFloor, balance::LevelForFloor(*_settings, game->LevelsPerLane, nextFloor),
                     game->LevelsPerLane);
}

// The number of floors built is also the zero-based index of the next: with three built it returns
// 3, shown as Floor 4. Without a generator it is 0.
int LockedRoom::NextFloor() const {
    const LaneGenerator* generator = LaneGenerator::Instance(scene());
    return generator ? static_cast<int>(generator->Lanes().size()) : 0;
}

bool LockedRoom::IsReadyToUnlock(int nextFloor, int levelsTillNewLane) const {
    // Money equal to the price is enough, and zero levels left counts as reached.
    return GameManager::Money(scene()) >= PriceOf(nextFloor) && levelsTillNewLane <= 0;
}

void LockedRoom::CheckTraining(bool _isReadyToUnlock) {
    const bool stepDone = GameManager::IsTrainingStepDone(scene(), TrainingSteps::NewFloor);
    // The offer is repeated each frame with the current answer, so it turns false once the money
    // falls short or Unlock has marked the step done.
    TrainingManager::OfferHint(scene(), _isReadyToUnlock && !stepDone, _parts.trainingHand.get(),
                               _parts.trainingOverlay.get());
}

void LockedRoom::ShowComingFloors(int nextFloor, int level, int levelsPerLane) {
    const NumberNotation notation = SceneContext::Of(scene()).notation;
    // The shown values start at -1, so a new room fills its table on its first pass. Notation is
    // compared too, because a switch of number style changes the price texts while floor and level
    // stay the same.
    if (nextFloor == _shownNextFloor && level == _shownLevel && levelsPerLane == _shownLevelsPerLane &&
        notation == _shownNotation)
        return;
    _shownNotation = notation;
    _shownNextFloor = nextFloor;
    _shownLevel = level;
    _shownLevelsPerLane = levelsPerLane;
    // Rows climb by levelsPerLane: from level 5 with 3 levels per floor they read Level 5, Level
    // 8, Level 11.
    for (std::size_t j = 0; j < _parts.levelTexts.size(); ++j)
        setText(_parts.levelTexts[j], "Level " + std::to_string(level + static_cast<int>(j) * levelsPerLane));
    for (std::size_t j = 0; j < _parts.priceTexts.size(); ++j)
        setText(_parts.priceTexts[j], Utils::MoneyText(scene(), PriceOf(nextFloor + static_cast<int>(j))));
    for (std::size_t j = 0; j < _parts.floorTexts.size(); ++j)
        setText(_parts.floorTexts[j], "Floor " + std::to_string(nextFloor + static_cast<int>(j) + 1));
}

void LockedRoom::Unlock() {
    GameManager* game = GameManager::Instance(scene());
    const int nextFloor = NextFloor();
    // The button is usable only while the floor can be bought, but it was made so at the last
    // frame: a second press before this floor gives way, or money spent since, must not buy a
    // floor on credit.
    if (!game || !IsReadyToUnlock(nextFloor, game->LevelsTillNewLane())) return;
    game->MarkTrainingStepDone(static_cast<int>(TrainingSteps::NewFloor));
    // The price must be taken before GenerateLane lengthens the list, and for the same index that
    // was just tested.
    game->ChangeMoneyAmount(-PriceOf(nextFloor));
    LaneGenerator* generator = LaneGenerator::Instance(scene());
    if (!generator) return;
    generator->GenerateLane();
    FacebookManager::OpenLane(scene());
}

}  // namespace game
