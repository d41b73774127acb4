/*
 * Gives the fish code one place to reach managers that may be absent. Each lookup goes through
 * FindManager anew, and nothing found is kept between calls. A missing manager or saved document
 * leads to a neutral answer such as null, 1, false or an empty string, so callers can run without
 * the full game.
 */
#include "fish/fish_services.h"

#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "data/game_pool_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fish/find_manager.h"
#include "save/user_data_service.h"

namespace FishServices {

GameConfigManager* Config() { return FindManager<GameConfigManager>(); }

bool IsDebug() {
    GameService* service = FindManager<GameService>();
    return service && service->IsDebug;
}
GamePoolManager* Pools() { return FindManager<GamePoolManager>(); }

GamePlayConfig& FallbackGamePlay() {
    // Built on the first call and shared afterwards. As it is returned by a changeable reference,
    // edits to it are seen by later GamePlay calls that fall back to it.
    static GamePlayConfig fallback;
    return fallback;
}

const GamePlayConfig& GamePlay() {
    GameConfigManager* config = Config();
    // Both the manager and its loaded table are needed; a manager without a table also gives the
    // fallback.
    return config && config->GamePlayConfig ? *config->GamePlayConfig : FallbackGamePlay();
}

float ScaleSpeed() {
    UserDataService* data = FindManager<UserDataService>();
    return data && data->userData ? data->GetScaleSpeed() : 1.0f;
}

int SavedBladeLevel() {
    UserDataService* data = FindManager<UserDataService>();
    return data && data->userData ? data->BladeLevel() : 1;
}

std::string SelectedTrailId() {
    UserDataService* data = FindManager<UserDataService>();
    return data && data->userData ? data->userData->TrailIdSelected : std::string();
}

bool HoldsChristmasPass() {
    UserDataService* data = FindManager<UserDataService>();
    return data && data->userData && (data->userData->xmas.isBuyTicket || data->userData->xmas.isBuyTicketVip);
}

engine::Object* PoolHolder() {
    GamePoolManager* pools = Pools();
    return pools ? pools->Registry().Holder() : nullptr;
}

void ReturnToPool(engine::Object& object) {
    // The holder is tested as well as the manager, since a pool without one has nowhere to put the
    // object.
    if (GamePoolManager* pools = Pools(); pools && pools->Registry().Holder()) {
        pools->ReturnToPool(object);
        return;
    }
    object.SetActive(false);
}

}  // namespace FishServices
