// The fish's companions: made at set-up, taken over by the killer at a kill (up to
// the remote limit), or sent back to their pool.
#include "fish/fish_behavior.h"

#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/game_pool_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/fish_match.h"
#include "fish/fish_services.h"
#include "fish/minifish_behavior.h"
#include "services/remote_values.h"

#include <cmath>
#include <utility>

namespace {

bool KnownMiniFish(const std::string& id) {
    GameConfigManager* config = FishServices::Config();
    if (!config || !config->FishDataConfig) return true;  // no tables to check against (a bare test world)
    return std::as_const(*config->FishDataConfig).GetMiniFishById(id) != nullptr;
}

}  // namespace

void FishBehavior::InitMiniFish() {
    if (Data.ListMiniFishId.empty()) {
        Data.ListMiniFishId = {};
        return;
    }
    GamePoolManager* pools = FishServices::Pools();
    // Companions swim under the match driver, beside the fish.
    engine::Object* layer = FishMatch::Current().DriverObject();
    if (!layer) layer = GetObject().Parent();
    engine::RandomStream& cosmetic = GetEngine().Random("cosmetic");
    for (std::size_t row = 0; row < Data.ListMiniFishId.size(); ++row) {
        const std::string& id = Data.ListMiniFishId[row];
        // A saved or drawn list may name a companion the tables no longer have.
        if (!KnownMiniFish(id)) {
            engine::Log::Warn("{}, companion list row {}: no mini fish \"{}\" in fish_data_config.json "
                                 "(MiniFishDatas); skipped",
                                 isPlayer ? "prefs.json listEndlessMiniFish" : "bot " + Data.Id, row, id);
            continue;
        }
        engine::Object* made = pools ? pools->GetMiniFishPooledObject(id, false) : nullptr;
        MinifishBehavior* mini = made ? made->GetComponent<MinifishBehavior>() : nullptr;
        if (!mini) {
            if (made) FishServices::ReturnToPool(*made);
            continue;
        }
        made->SetParent(layer);
        mini->Init(*this, id);
        float a = cosmetic.Range(0.0f, 6.2831853f);
        float r = std::sqrt(cosmetic.Range(0.0f, 1.0f));
        mini->SetPosition(Position() + 2.0f * glm::vec2(r * std::cos(a), r * std::sin(a)));
        made->SetActive(true);
    }
    CheckPassiveSkillMiniFishAtInit(false);
    CheckSkillList();
}

void FishBehavior::CheckTargetMiniFish(FishBehavior& fishKilled) {
    // A player who will be offered a revive keeps its companions.
    if (fishKilled.isPlayer && FishMatch::Current().IsShowRevive()) return;
    const int limit = RemoteValues::Get().LimitMiniFishEndlessMode;
    std::vector<engine::Ref<MinifishBehavior>> theirs = fishKilled.ListMiniFish;
    for (auto& ref : theirs) {
        MinifishBehavior* mini = ref.Get();
        if (!mini) continue;
        if (static_cast<int>(ListMiniFish.size()) < limit)
            SetNewParentForMinifish(*mini);
        else
            RecycleMiniFish(*mini);
    }
    CheckPassiveSkillMiniFishAtInit(true);
    CheckSkillList();
}

void FishBehavior::SetNewParentForMinifish(MinifishBehavior& minifish) { minifish.NewParent(*this); }

void FishBehavior::RecycleMiniFish(MinifishBehavior& minifish) {
    minifish.StopUpdate();
    FishServices::ReturnToPool(minifish.GetObject());
}
