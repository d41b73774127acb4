// The renderer's name tag: taken from the pool onto the match's name layer, in the
// bounty colour for a fish with a price on its head (or the pass holder's player).
#include "fish/fish_renderer.h"

#include "data/game_pool_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/fish_behavior.h"
#include "fish/fish_look.h"
#include "fish/fish_match.h"
#include "fish/fish_name.h"
#include "fish/fish_services.h"

void FishRenderer::SetActiveUsername(bool isActive) {
    if (UserName) UserName->SetActive(isActive);
}

void FishRenderer::SetFishNameColor(glm::vec4 c) {
    if (UserName) UserName->SetColor(c);
}

FishName* FishRenderer::CreateFishName(const std::string& name, const std::string& countryCode) {
    if (UserName) return UserName.Get();
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* made = pools ? pools->GetEffectPooledObject("playerName", false) : nullptr;
    auto* tag = made ? made->GetComponent<FishName>() : nullptr;
    if (!tag) {
        engine::Log::Error("CreateFishName:: is null !! {}  :: country: {}", name, countryCode);
        if (made) FishServices::ReturnToPool(*made);
        return nullptr;
    }
    engine::Object* layer = NameLayer();
    if (!layer) {
        // Tags live on the head-up display; a match without one shows none.
        FishServices::ReturnToPool(*made);
        return nullptr;
    }
    tag->Renderer = this;
    made->name = GetObject().name;
    made->SetParent(layer);
    made->SetActive(true);
    tag->Init(name, countryCode);
    bool bounty = Owner && Owner->Data.CoinPlus > 0;
    const FishLook& look = FishLook::Get();
    tag->SetColor(FishLook::Tint(bounty || YellowNameForPassHolder() ? look.bountyNameColor : look.nameColor));
    tag->SetActive(true);
    UserName = tag;
    UpdateUserName(true);
    return tag;
}

engine::Object* FishRenderer::NameLayer() const { return FishMatch::Current().NameLayer(); }

bool FishRenderer::YellowNameForPassHolder() const {
    if (!Owner || !Owner->isPlayer || Owner->ObjectPtr() != ObjectPtr()) return false;
    return FishServices::HoldsChristmasPass();
}
