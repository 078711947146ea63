#include "sim/RunRecorder.hpp"

#include <algorithm>

#include "assembly/GameScene.hpp"
#include "bonuses/Bonus.hpp"
#include "core/GameManager.hpp"
#include "core/ILane.hpp"
#include "core/SceneContext.hpp"
#include "events/RunningManManager.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "siege/BossRoom.hpp"
#include "sounds/AudioManager.hpp"
#include "ui/UIManager.hpp"

namespace game {
namespace {

int ranksOf(const LaneGenerator* building) {
    int ranks = 0;
    if (building)
        for (const ILane* lane : building->Lanes()) ranks += lane->CurrentUpgradeLevel();
    return ranks;
}

// Returns -1 when there is no floor, which noteState tests for before comparing with the money.
float cheapestUpgrade(const LaneGenerator* building) {
    float cheapest = -1.0f;
    if (building)
        for (const ILane* lane : building->Lanes())
            if (cheapest < 0.0f || lane->UpgradeCost() < cheapest) cheapest = lane->UpgradeCost();
    return cheapest;
}

// Only the first call sets the time, so callers may repeat it every frame.
void noteFirst(std::optional<double>& milestone, double time) {
    if (!milestone) milestone = time;
}

bool shown(const engine::SceneObject* object) { return object && object->activeInHierarchy(); }

std::vector<int> ranksOfEach(const LaneGenerator& building) {
    std::vector<int> ranks;
    for (const ILane* lane : building.Lanes()) ranks.push_back(lane->CurrentUpgradeLevel());
    return ranks;
}

int bonusPopupsShown(const UIManager& ui) {
    int count = 0;
    const HudPopups::Parts& popups = ui.Popups().parts;
    for (const engine::SceneObject* popup :
         {popups.doubleDamagePopUp, popups.doubleIncomePopUp, popups.instantMoneyPopUp})
        if (shown(popup)) ++count;
    return count;
}

}  // namespace

std::vector<Bonus*> RunRecorder::FallingIcons(engine::Scene& scene) {
    std::vector<Bonus*> icons;
    const UIManager* ui = UIManager::Instance(scene);
    for (engine::SceneObject* parent : {ui ? ui->BonusScreen() : nullptr, scene.findRoot(GameScene::bonusSkyName)})
        if (parent) parent->getComponentsInChildren(icons);
    std::erase_if(icons, [](const Bonus* icon) { return !icon->isActiveAndEnabled(); });
    return icons;
}

RunRecorder::RunRecorder(RunSummary& summary, std::ostream& csv) : summary_(summary), csv_(csv) {
    csv_.precision(10);
    csv_ << "time_s,money,experience,level,floors,ranks,income_per_s,passive_income_per_s,purchases,"
            "boss_fights_won,boss_fights_lost\n";
}

// Clears what must not span the time away: the frame clock and the income samples. lastMoney_ is
// kept, so the first frame sees the offline pay as a rise.
void RunRecorder::sessionStarted(engine::Scene& scene, double time) {
    firstFrame_ = true;
    nextRow_ = time;
    lastFrame_ = time;
    earnedAt_.clear();
    if (const UIManager* ui = UIManager::Instance(scene)) summary_.welcomeSeconds = ui->_startSequenceDuration;
}

void RunRecorder::framePlayed(engine::Scene& scene, double time) {
    const GameManager* game = GameManager::Instance(scene);
    if (!game) return;
    double earned = game->Money() - lastMoney_;
    if (firstFrame_) {
        // The first frame loads the saved game: its floors and ranks were bought before.
        if (const LaneGenerator* building = LaneGenerator::Instance(scene)) ranks_ = ranksOfEach(*building);
        icons_.clear();
        chaseOn_ = false;
        // The first frame loads the saved game, and with it the pay for the time away.
        summary_.earnedOffline += game->OfflinePayment();
        earned -= game->OfflinePayment();
        firstFrame_ = false;
    }
    if (earned > 0.0) {
        summary_.earnedOnline += earned;
        // Only kills pay before the player has ever acted: the first rise is the first kill.
        noteFirst(summary_.firstKill, time);
    }
    lastMoney_ = game->Money();
    notePurchases(scene, time);
    noteState(scene, time);
    noteSiege(scene, time, time - lastFrame_, earned);
    noteChase(scene);
    noteIcons(scene);
    lastFrame_ = time;
    if (time + 1e-9 >= nextRow_) {
        writeRow(scene, time);
        nextRow_ += rowSeconds;
    }
}

void RunRecorder::notePurchases(engine::Scene& scene, double time) {
    const LaneGenerator* building = LaneGenerator::Instance(scene);
    if (!building) return;
    const std::vector<int> ranks = ranksOfEach(*building);
    // A new floor is one purchase, whatever rank it starts at; a risen rank is one each.
    int purchases = static_cast<int>(ranks.size()) - static_cast<int>(std::min(ranks.size(), ranks_.size()));
    for (std::size_t i = 0; i < std::min(ranks.size(), ranks_.size()); ++i)
        purchases += std::max(0, ranks[i] - ranks_[i]);
    ranks_ = ranks;
    for (int i = 0; i < purchases; ++i) summary_.purchases.push_back(time);
    if (purchases > 0 && ranksOf(building) > 0) noteFirst(summary_.firstUpgrade, time);
}

void RunRecorder::noteChase(engine::Scene& scene) {
    const RunningManManager* chase = RunningManManager::Instance(scene);
    const UIManager* ui = UIManager::Instance(scene);
    if (!chase || !ui) return;
    const bool on = !chase->Pack().empty();
    if (chaseOn_ && !on) {
        // Going into the boss room clears the street: that chase is neither saved nor lost.
        if (shown(ui->Popups().parts.eventWinPopUp))
            ++summary_.chasesSaved;
        else if (!SceneContext::Of(scene).isBossFight)
            ++summary_.chasesLost;
    }
    chaseOn_ = on;
}

void RunRecorder::noteIcons(engine::Scene& scene) {
    const UIManager* ui = UIManager::Instance(scene);
    if (!ui) return;
    const int popups = bonusPopupsShown(*ui);
    int opened = std::max(0, popups - bonusPopupsShown_);
    bonusPopupsShown_ = popups;
    const std::vector<Bonus*> icons = FallingIcons(scene);
    for (const engine::Handle<Bonus>& icon : icons_) {
        if (icon && icon->isActiveAndEnabled()) continue;
        // A tap takes the icon away and opens its popup in the same frame.
        if (opened > 0) {
            --opened;
            ++summary_.iconsCaught;
        } else {
            ++summary_.iconsMissed;
        }
    }
    icons_.assign(icons.begin(), icons.end());
}

void RunRecorder::noteState(engine::Scene& scene, double time) {
    const GameManager* game = GameManager::Instance(scene);
    const LaneGenerator* building = LaneGenerator::Instance(scene);
    if (!game || !building) return;
    summary_.money = game->Money();
    summary_.level = static_cast<int>(game->CurrentLevel());
    summary_.floors = building->LaneAmount();
    summary_.ranks = ranksOf(building);
    const float cheapest = cheapestUpgrade(building);
    if (cheapest >= 0.0f && game->Money() >= cheapest) noteFirst(summary_.firstUpgradeAffordable, time);
    // A jump from level 2 to 4 within one frame gives levels 3 and 4 the same time. The cap keeps
    // the index within maxLevel.
    for (int level = 1; level <= std::min(summary_.level, RunSummary::maxLevel); ++level)
        noteFirst(summary_.levelReached[level], time);
    for (int floors = 1; floors <= std::min(summary_.floors, RunSummary::maxFloors); ++floors)
        noteFirst(summary_.floorsReached[floors], time);
}

namespace {

// What the siege's last ending paid.
double PrizeOf(engine::Scene& scene) {
    const GameManager* game = GameManager::Instance(scene);
    const BossRoom* room = game && game->BossRoom ? game->BossRoom->getComponent<BossRoom>() : nullptr;
    return room ? room->LastPrize() : 0.0;
}

}  // namespace

void RunRecorder::noteSiege(engine::Scene& scene, double time, double seconds, double earned) {
    const UIManager* ui = UIManager::Instance(scene);
    const AudioManager* audio = AudioManager::Instance(scene);
    if (!ui) return;
    const bool inRoom = SceneContext::Of(scene).isBossFight;
    // Each visit is kept from its first frame to its last.
    if (inRoom && !inRoom_) summary_.bossRoomVisits.emplace_back(time - seconds, time);
    if (inRoom) summary_.bossRoomVisits.back().second = time;
    // A fight ends on one of its screens: each one that comes up is a fight won or lost.
    const bool win = shown(ui->Boss().parts.winPopUp);
    const bool fail = shown(ui->Boss().parts.failPopUp);
    if (inRoom) {
        noteFirst(summary_.firstBossFight, time);
        summary_.secondsInBossRoom += seconds;
        // The frame that goes in starts on the building: what it brought came from the floors. The
        // prize an ending pays is the siege's, not the building's.
        const bool ended = (win && !winShown_) || (fail && !failShown_);
        const double building = earned - (ended ? PrizeOf(scene) : 0.0);
        if (inRoom_ && building > 1e-9 * earned) summary_.earnedInBossRoom += building;
    }
    inRoom_ = inRoom;
    if (win && !winShown_) ++summary_.bossFightsWon;
    if (fail && !failShown_) ++summary_.bossFightsLost;
    // The first fight's first ending: a retry that wins it afterwards is a second try.
    if ((win && !winShown_) || (fail && !failShown_))
        if (!summary_.firstBossFightWon) summary_.firstBossFightWon = win;
    winShown_ = win;
    failShown_ = fail;
    // The sniper reloads after every shot it fires.
    const bool ready = !audio || audio->IsSniperShotReady();
    if (inRoom && sniperReady_ && !ready) ++summary_.snipes;
    sniperReady_ = ready;
}

void RunRecorder::writeRow(engine::Scene& scene, double time) {
    const GameManager* game = GameManager::Instance(scene);
    const LaneGenerator* building = LaneGenerator::Instance(scene);
    // Added before the old samples are dropped, so incomeLastMinute finds at least one. At 100 s
    // the sample from 40 s is kept and becomes the base.
    earnedAt_.emplace_back(time, summary_.earnedOnline);
    while (earnedAt_.size() > 1 && earnedAt_.front().first < time - 60.0 - 1e-6) earnedAt_.pop_front();
    csv_ << time << ',' << game->Money() << ',' << game->CurrentExp() << ',' << game->CurrentLevel() << ','
         << building->LaneAmount() << ',' << ranksOf(building) << ',' << incomeLastMinute(time) << ','
         << game->PassiveIncome() << ',' << summary_.purchases.size() << ',' << summary_.bossFightsWon << ','
         << summary_.bossFightsLost << '\n';
}

double RunRecorder::incomeLastMinute(double time) const {
    // Over the session's last minute, or what it has played of one.
    const auto& [since, earnedThen] = earnedAt_.front();
    // With 200 earned by 40 s and 500 by 100 s, the income is 300 / 60 = 5 a second. A session's
    // first row has only its own sample, so its span is 0 and so is its income.
    const double span = time - since;
    return span > 0.0 ? (summary_.earnedOnline - earnedThen) / span : 0.0;
}

}  // namespace game
