/*
 * Reads the bubble game's live components into one JSON object, starting from its manager, without
 * which there is no dump. Level, fish, line drawer, UI and tutorial are each checked first, and a
 * missing one leaves its keys out. The bubbles are searched for in the engine and not taken from
 * the level.
 */
#include "minigame8_dump.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/circle_collider2d.h"
#include "minigames/game2/mini_game_end_flow.h"
#include "minigames/game8/mini8.h"

#include <cmath>

namespace bladefin {

std::optional<nlohmann::json> MiniGame8Dump(engine::Engine& e) {
    Mini8Manager* m = e.FindComponent<Mini8Manager>();
    if (!m) return std::nullopt;
    // Keeps two decimals: 1.237 becomes 123.7, rounds to 124 and gives 1.24. This keeps tiny float
    // differences out of script comparisons.
    auto round2 = [](float v) { return std::round(v * 100) / 100; };
    nlohmann::json j;
    j["game"] = 8;
    j["state"] = Mini8StateName(m->CurrentState);
    j["level"] = m->CurrentLevel;
    // Needs both a level script and its complete flag, so a level that is present but not complete
    // counts as not found, though its keys below are still written.
    j["levelFound"] = static_cast<bool>(m->CurenLevelScript) && m->CurenLevelScript->complete;
    j["countDraw"] = m->countDraw;
    j["stateChanges"] = m->stateChanges;
    if (auto& level = m->CurenLevelScript) {
        j["stage"] = level->currentLevelDatasIndex;
        j["cutsUsed"] = level->currentLineCount;
        j["bossDead"] = level->isBossDead;
        j["lastBubble"] = level->isTheLastBubble;
        if (auto& fish = level->Player) {
            j["dead"] = fish->isDead;
            j["deaths"] = fish->deaths;
            j["points"] = fish->currentPoint;
            glm::vec3 p = fish->GetObject().WorldPosition();
            j["fish"] = {round2(p.x), round2(p.y)};
        }
    }
    if (auto& drawer = m->LineDrawer) {
        j["canDraw"] = drawer->canDraw;
        j["drawing"] = drawer->isDrawing;
        j["counted"] = drawer->countedSwipes;
        j["ignored"] = drawer->ignoredSwipes;
        j["swipe"] = drawer->lastResult;
        if (drawer->DottedLine) j["dots"] = drawer->DottedLine->dots.size();
    }
    nlohmann::json bubbles = nlohmann::json::array();
    int resolved = 0;
    for (Mini8Bubble* b : e.FindComponents<Mini8Bubble>()) {
        // Added before the main bubble is skipped, so "resolved" includes the main bubble's
        // resolutions although "bubbles" does not list it.
        resolved += b->resolutions;
        if (b->isMainBubble) continue;
        glm::vec3 p = b->GetObject().WorldPosition();
        bubbles.push_back({{"index", b->Index}, {"at", {round2(p.x), round2(p.y)}},
                           {"scale", round2(b->GetObject().LossyScale().x)},
                           {"items", b->ListBuff.size() + b->ListEnemy.size()},
                           {"fishInside", b->IsPlayerInside()},
                           {"buffDone", b->isCompleteBuff},
                           {"fightDone", b->isCompleteCommbat}});
    }
    j["bubbles"] = bubbles;
    j["resolved"] = resolved;
    // The presented flags are the UI's own record, while the shown keys test whether the objects
    // are active now, so the two can differ. An unset object reads as false.
    if (auto& ui = m->UiControl) {
        j["popupOpened"] = MiniGameEndFlow::PopupOpened(*ui);
        j["winPresented"] = ui->winPresented;
        j["losePresented"] = ui->losePresented;
        j["winShown"] = ui->victoryGo && ui->victoryGo->ActiveSelf();
        j["loseShown"] = ui->loseGo && ui->loseGo->ActiveSelf();
        j["skipShown"] = ui->btnSkip && ui->btnSkip->ActiveSelf();
        j["counterShown"] = ui->CountLine && ui->CountLine->ActiveSelf();
        j["bossWarning"] = ui->BossAppear && ui->BossAppear->ActiveSelf();
    }
    if (auto& t = m->TutorialControl) {
        j["tutorialStep1"] = t->Step1 && t->Step1->ActiveSelf();
        j["tutorialStep2"] = t->Step2 && t->Step2->ActiveSelf();
        j["hint"] = t->isMidGameShowing;
    }
    return j;
}

}  // namespace bladefin
