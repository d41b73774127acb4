#include "minigames/game2/mini_game_end_flow.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "data/mini_game_data.h"
#include "minigames/mini_game_shell.h"
#include "save/user_data_service.h"

#include <set>

namespace MiniGameEndFlow {
namespace {

// The scenes (by the handle of the owner's scene, never reused) that have opened a popup.
std::set<int>& Opened() {
    static std::set<int> opened;
    return opened;
}

int SceneKey(const engine::Component& owner) {
    const engine::Scene* scene = owner.GetObject().GetScene();
    return scene ? scene->handle : 0;
}

bool TakePopup(engine::Component& owner) { return Opened().insert(SceneKey(owner)).second; }

}  // namespace

std::string CurrentRewardId() {
    const MiniGameData* row = MiniGameShell::CurrentRecord();
    return row ? row->IDReward : std::string();
}

void AfterGate(engine::Component& owner, const std::string& placement, std::function<void()> then) {
    MiniGameShell::Gate(placement, &owner, std::move(then));
}

bool OpenReward(engine::Component& owner) {
    if (!TakePopup(owner)) return false;
    MiniGameShell::OpenReward({&owner, [] { Home(); }});
    return true;
}

bool OpenRetry(engine::Component& owner) {
    if (!TakePopup(owner)) return false;
    MiniGameShell::OpenRetry({&owner, [] { Home(); }});
    return true;
}

void Skip(engine::Component& owner) {
    // Once a popup stands in this scene, a skip only completes the game (it is
    // hidden then anyway): the reward is never offered twice.
    if (!TakePopup(owner)) {
        if (auto users = UserDataService::Instance()) users->CompleteMiniGame(users->userData->CurMiniGame);
        return;
    }
    MiniGameShell::Skip({&owner, [] { Home(); }});
}

void Home() { MiniGameShell::Home(); }

bool PopupOpened(const engine::Component& owner) { return Opened().count(SceneKey(owner)) > 0; }

}  // namespace MiniGameEndFlow
