/*
 * Describes whichever physical mini game is running, adds the stored mini game progress, and turns
 * a drawn path into pointer steps. Game2 and Game3 each look for their own manager and give
 * nullopt when it is absent, so PhysicalMiniGameDumpJson can try both. StrokeSteps stands apart
 * from the dump and uses no engine state.
 */
#include "minigame_dump.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody2d.h"
#include "minigames/game2/mini2.h"
#include "minigames/game2/mini_game_end_flow.h"
#include "minigames/game3/mini3.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace bladefin {
namespace {

const char* Mini3StateName(Mini3State s) {
    switch (s) {
        case Mini3State::Init: return "Init";
        case Mini3State::CreateBot: return "CreateBot";
        case Mini3State::DrawShape: return "DrawShape";
        case Mini3State::FishAttack: return "FishAttack";
        case Mini3State::Decide: return "Decide";
        case Mini3State::Win: return "Win";
    }
    return "?";
}

// Gives [x, y] rounded to two decimals and drops z.
nlohmann::json Position(const engine::Object& o) {
    glm::vec3 p = o.WorldPosition();
    return {std::round(p.x * 100) / 100, std::round(p.y * 100) / 100};
}

std::optional<nlohmann::json> Game3(engine::Engine& e) {
    Mini3Manager* m = e.FindComponent<Mini3Manager>();
    if (!m) return std::nullopt;
    nlohmann::json j;
    j["game"] = 3;
    j["state"] = Mini3StateName(m->CurrentState);
    j["level"] = m->CurrentLevel;
    // Written even when false, so a script can tell a missing level from a game that is not
    // running.
    j["levelFound"] = static_cast<bool>(m->CurrentLevelScrt);
    if (m->CurrentLevelScrt) j["door"] = m->CurrentLevelScrt->currentDoor;
    if (m->Player) {
        j["dead"] = m->Player->isDead;
        j["points"] = m->Player->currentPoint;
        j["fish"] = Position(m->Player->GetObject());
    }
    if (m->UiControl) {
        j["popupOpened"] = MiniGameEndFlow::PopupOpened(*m->UiControl);
        j["winShown"] = m->UiControl->victoryGo && m->UiControl->victoryGo->ActiveSelf();
        j["loseShown"] = m->UiControl->loseGo && m->UiControl->loseGo->ActiveSelf();
        j["losePresented"] = m->UiControl->losePresented;
        j["skipShown"] = m->UiControl->btnSkip && m->UiControl->btnSkip->ActiveSelf();
    }
    // Totals over all the lines found; both keys are written as 0 when nothing has been drawn.
    int lines = 0, points = 0;
    for (Mini3Line* line : e.FindComponents<Mini3Line>()) {
        ++lines;
        points += line->pointCount;
    }
    j["lines"] = lines;
    j["linePoints"] = points;
    // Absent, not false, when there is no drawer.
    if (auto* drawer = e.FindComponent<Mini3LineDrawer>()) j["canDraw"] = drawer->canDraw;
    return j;
}

const char* Mini2StateName(MiniGame2State s) {
    // Indexed by the state's integer value, so the names must stay in the order of the enum: value
    // 5 gives "Decide".
    static const char* names[] = {"InitPlayer", "InitLevel", "PlayerChoseShape", "PrepareAttack", "EnemyAttack", "Decide", "win", "lose"};
    int i = static_cast<int>(s);
    // The 8 is the length of the table and has to change with it, or a new name would never be
    // used. Values outside the range give "?".
    return i >= 0 && i < 8 ? names[i] : "?";
}

std::optional<nlohmann::json> Game2(engine::Engine& e) {
    MiniGame2Manager* m = e.FindComponent<MiniGame2Manager>();
    if (!m) return std::nullopt;
    nlohmann::json j;
    j["game"] = 2;
    j["state"] = Mini2StateName(m->CurSate);
    j["levelFound"] = static_cast<bool>(m->LevelSript);
    if (m->Player)
        if (auto* p = m->Player->GetComponent<MiniGame2PlayerControl>()) {
            j["dead"] = p->isdead;
            j["fish"] = Position(p->GetObject());
        }
    if (auto& level = m->LevelSript) {
        j["bots"] = level->countBot;
        j["correct"] = level->isCorrectShape;
        if (level->SelectedShapeGo) {
            j["shape"] = level->SelectedShapeGo->ShapeNumber;
            glm::vec3 at = level->SelectedShapeGo->GetObject().WorldPosition();
            j["shapeX"] = std::round(at.x * 100) / 100;
            j["shapeY"] = std::round(at.y * 100) / 100;
        }
    }
    if (auto& ui = m->UiMiniGame2) {
        j["popupOpened"] = MiniGameEndFlow::PopupOpened(*ui);
        j["winPresented"] = ui->winPresented;
        j["losePresented"] = ui->losePresented;
        j["skipShown"] = ui->SkipButton && ui->SkipButton->ActiveSelf();
    }
    return j;
}

}  // namespace

// Gives nullopt only when neither game is running and the store holds no readable document. With a
// document, "complete" is always present, as an empty list if nothing is stored.
std::optional<std::string> PhysicalMiniGameDumpJson(engine::Engine& engine) {
    nlohmann::json j = nlohmann::json::object();
    if (auto game = Game3(engine)) j = *game;
    // This assigns the whole object, so should both managers exist, game 2 replaces everything
    // written for game 3. The stored keys must therefore be added afterwards.
    if (auto game = Game2(engine)) j = *game;
    // What the store holds of the mini games: the one reached, those complete.
    nlohmann::json doc = nlohmann::json::parse(PlayerPrefsHelper::GetString(UserDataService::USER_DATA_PREF), nullptr, false);
    if (doc.is_object()) {
        if (doc.contains("CurMiniGame")) j["current"] = doc["CurMiniGame"];
        j["complete"] = doc.contains("listMiniGameComplete") ? doc["listMiniGameComplete"] : nlohmann::json::array();
    }
    if (j.empty()) return std::nullopt;
    return j.dump();
}

// Turns a polyline into one press, a run of moves and one release, with moves at most step apart,
// or 1 apart if step is smaller. A single point gives a press and a release with no move.
std::vector<StrokeStep> StrokeSteps(const std::vector<glm::vec2>& points, float step) {
    std::vector<StrokeStep> out;
    // Without this, reading the first and last point of an empty path would be undefined behavior.
    if (points.empty()) return out;
    out.push_back({StrokeStep::Press, points[0]});
    for (std::size_t i = 1; i < points.size(); ++i) {
        glm::vec2 a = points[i - 1], b = points[i];
        // From (0,0) to (10,0) with step 4, 10/4 is 2.5 and rounds up to 3 moves, at x of about
        // 3.33, 6.67 and 10. The floor of 1 on step avoids dividing by zero, and the floor of 1 on
        // n keeps a move even between two equal points.
        int n = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / std::max(step, 1.0f))));
        // k starts at 1 because the segment's start was already sent, by the press or by the
        // previous segment's last move.
        for (int k = 1; k <= n; ++k) out.push_back({StrokeStep::Move, a + (b - a) * (static_cast<float>(k) / n)});
    }
    out.push_back({StrokeStep::Release, points.back()});
    return out;
}

}  // namespace bladefin
