// The renderer's life: parts assembled from the pools and handed back, shields,
// marks, blade scale and the forwarding of contacts.
#include "fish/fish_renderer.h"

#include "data/game_pool_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/world/sprite_renderer.h"
#include "fish/blade.h"
#include "fish/fish_behavior.h"
#include "fish/fish_body.h"
#include "fish/fish_crown.h"
#include "fish/fish_dragon_controller.h"
#include "fish/fish_look.h"
#include "fish/fish_match.h"
#include "fish/fish_name.h"
#include "fish/fish_services.h"
#include "fish/fish_trail.h"
#include "fish/snow_ball_base.h"

namespace {

// An empty reference is skipped, so callers can pass a part that the fish's prefab lacks without
// testing it first.
void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* obj = o.Get()) obj->SetActive(shown);
}

// The scale is set outright rather than multiplied, so a reused fish does not build up scale from
// one life to the next.
void ScaleTo(const engine::Ref<engine::Object>& o, float s) {
    if (engine::Object* obj = o.Get()) obj->transform.localScale = {s, s, 1};
}

// The parent is changed first because the position, scale and angles that follow are local to it.
// All three are overwritten, since a pooled part still carries the values of its last use.
void PlaceUnder(engine::Object& part, engine::Object* parent, glm::vec3 at = {0, 0, 0}) {
    part.SetParent(parent);
    part.transform.localPosition = at;
    part.transform.localScale = {1, 1, 1};
    part.transform.localEulerAngles = {0, 0, 0};
}

// One fish's colliders never meet each other.
void JoinGroup(engine::Object& part, int group) {
    // Both callers do this while the part is still waiting to be activated, so its colliders carry
    // the group before they can take part in play.
    std::vector<engine::Collider2D*> colliders;
    part.GetComponentsInChildren(colliders, true);
    for (auto* c : colliders) c->pairGroup = group;
}

}  // namespace

// Only empty references are looked up, so one that was set beforehand is kept. The two arrow looks
// are searched under SignTran, which is why it has to be found before them.
void FishRenderer::OnCreated() {
    engine::Object& self = GetObject();
    if (!Root) Root = self.Find("Root");
    if (!Renderer && Root) Renderer = Root->Find("Renderer");
    if (!ShieldGo) ShieldGo = self.FindDeep("Shield");
    if (!ShieldInvincibleGo) ShieldInvincibleGo = self.FindDeep("ShieldInvincible");
    if (!TargetGo) TargetGo = self.FindDeep("Target");
    if (!SignTran) SignTran = self.FindDeep("Sign");
    if (SignTran && !SignNormalGo) SignNormalGo = SignTran->Find("Normal");
    if (SignTran && !SignTargetGo) SignTargetGo = SignTran->Find("Target");
}

void FishRenderer::Init(FishBehavior& owner, const std::string& username, const std::string& fishAssetId,
                        const std::string& bladeAssetId, int bladeLevel, bool boss, const std::string& countryCode,
                        const std::string& trailAssetId) {
    // The owner is stored before any part is made: the body and blade take their collider group
    // from its id, and the name tag reads its coins to pick a colour.
    Owner = &owner;
    isBoss = boss;
    if (Root) rootAngles = Root->transform.localEulerAngles;
    // The wanted heading starts at the angle Root already has, so a new life begins without a turn
    // left to finish.
    currentAngles = rootAngles.z;
    if (Renderer) rendererAngles = Renderer->transform.localEulerAngles;

    Show(ShieldGo, false);
    ScaleTo(ShieldGo, boss ? 2.0f : 1.0f);
    Show(ShieldInvincibleGo, false);
    ScaleTo(ShieldInvincibleGo, 2.0f);
    Show(TargetGo, false);

    // The body has to come before the trail and the blade, as both of those give up when there is
    // no fishBody to hang on.
    CreateFishName(username, countryCode);
    CreateBody(fishAssetId);
    CreateTrail(trailAssetId);
    CreateBlade(bladeAssetId, bladeLevel, false);
    SetFishState(FishState::Move);

    if (SignTran) {
        const FishLook& look = FishLook::Get();
        Show(SignTargetGo, false);
        Show(SignNormalGo, true);
        if (engine::Object* normal = SignNormalGo.Get())
            if (auto* sprite = normal->GetComponentInChildren<engine::SpriteRenderer>(true))
                sprite->color = FishLook::Tint(boss ? look.bossArrowColor : look.arrowColor);
        ScaleTo(SignTran, boss ? look.bossArrowScale : look.arrowScale);
        // The whole arrow stays hidden here whatever look was chosen above; UpdateSign shows it
        // once the fish is outside the view.
        Show(SignTran, false);
    }
    // With a time step of zero this only writes the angles and the mirror to the objects, so the
    // fish stands correctly before its first update.
    TurnTowardsHeading(0);
}

FishBody* FishRenderer::CreateBody(const std::string& assetId) {
    // An existing body wins and assetId is ignored. To swap bodies, ReturnBody must run first, as
    // ChangeBody does.
    if (fishBody) return fishBody.Get();
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* made = pools ? pools->GetFishBodyPooledObject(assetId, isBoss, false) : nullptr;
    if (!made) return nullptr;
    auto* body = made->GetComponent<FishBody>();
    if (!body) {
        engine::Log::Error("CreateBody: {} has no fish body", assetId);
        FishServices::ReturnToPool(*made);
        return nullptr;
    }
    PlaceUnder(*made, Renderer ? Renderer.Get() : &GetObject());
    // Body and blade both use the owner's id as their group, which is what keeps one fish's own
    // parts from touching each other.
    if (Owner) JoinGroup(*made, static_cast<int>(Owner->Id()));
    fishBody = body;
    // The relay is set before the body is activated and initialised, so contacts reported from
    // then on reach the renderer's callback.
    body->OnContact = {this, [this](engine::Collider2D& c) { OnFishBodyCollider2D(c); }};
    made->SetActive(true);
    body->Init();
    return body;
}

FishTrail* FishRenderer::CreateTrail(const std::string& assetId) {
    // As with the body, a trail already in place is returned unchanged. An empty id is a normal
    // case and ends quietly, while an id that yields no trail is logged.
    if (trail) return trail.Get();
    if (assetId.empty() || !fishBody) return nullptr;
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* made = pools ? pools->GetTrailPooledObject(assetId, false) : nullptr;
    auto* part = made ? made->GetComponent<FishTrail>() : nullptr;
    if (!part) {
        engine::Log::Error("CreateTrail not find trail name: {}", assetId);
        if (made) FishServices::ReturnToPool(*made);
        return nullptr;
    }
    PlaceUnder(*made, fishBody->GetTrailParent());
    trail = part;
    fishBody->SetupOldEffect();
    fishBody->GetParticleSystem();
    made->SetActive(true);
    // The line shows only while the fish rushes.
    fishBody->SetState(fishBody->curState);
    return part;
}

Blade* FishRenderer::CreateBlade(const std::string& bladeAssetId, int level, bool isUpdrage) {
    // The horn effect belongs to an upgrade on a visible fish; the first blade of a life passes
    // false and plays nothing.
    if (isUpdrage && IsActiveAndEnabled() && fishBody) fishBody->PlayHornEffect(1);
    // The old blade goes back before the new one is requested, so an empty id or a failed request
    // leaves the fish with no blade at all.
    ReturnBlade();
    if (bladeAssetId.empty() || !fishBody) return nullptr;
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* made = pools ? pools->GetBladePooledObject(bladeAssetId, level, false) : nullptr;
    auto* model = made ? made->GetComponent<::Blade>() : nullptr;
    if (!model) {
        if (made) FishServices::ReturnToPool(*made);
        return nullptr;
    }
    // A body without a blade point carries the blade directly on its own object.
    PlaceUnder(*made, fishBody->GetBladeParent() ? fishBody->GetBladeParent() : &fishBody->GetObject());
    if (Owner) JoinGroup(*made, static_cast<int>(Owner->Id()));
    blade = model;
    model->OnContact = {this, [this](engine::Collider2D& c) { OnBladeCollider2D(c); }};
    made->SetActive(true);
    model->Init(level);
    // In the SnowBall mode the blade's polygon is switched off, so there the blade is for show; in
    // the other modes it is switched on again, because a pooled blade may come from either.
    if (model->Poly2D) model->Poly2D->SetEnabled(FishMatch::Current().Mode() != MapMode::SnowBall);
    return model;
}

// Swaps the body under a living fish. Blade and crown are kept and moved across, while the trail
// is handed back and made anew. The blade therefore keeps its level and the heads it has gathered.
void FishRenderer::ChangeBody(const std::string& fishAssetId) {
    engine::Object* bladeObject = blade ? blade->ObjectPtr() : nullptr;
    engine::Object* crownObject = crown ? crown->ObjectPtr() : nullptr;
    // Blade and crown hang below the old body. They are parked on the renderer's own object first,
    // or they would leave for the pool together with that body.
    if (bladeObject) bladeObject->SetParent(&GetObject());
    if (crownObject) crownObject->SetParent(&GetObject());
    if (trail) {
        trail->ReturnToPool();
        // The reference has to be cleared as well, otherwise CreateTrail would return the old
        // trail instead of making one for the new body.
        trail.Reset();
    }
    ReturnBody();
    CreateBody(fishAssetId);
    CreateTrail(FishServices::SelectedTrailId());
    SetFishState(FishState::Move);
    // If no new body could be made, the blade and crown stay parked under the renderer and are
    // still handed back by ReturnToPool.
    if (!fishBody) return;
    if (bladeObject) PlaceUnder(*bladeObject, fishBody->GetBladeParent());
    if (crownObject) PlaceUnder(*crownObject, fishBody->GetCrownParent());
}

void FishRenderer::CreateCrown(int rank) {
    if (!fishBody) return;
    // Ranks below third place do not give a crown to a fish without one, but a fish that already
    // wears one is updated. Rank 5 is ignored on a bare fish, yet on a crowned fish it replaces
    // the crown and passes 5 to SetCrown.
    if (rank > 3 && !crown) return;
    if (crown) {
        crown->ReturnToPool();
        crown.Reset();
    }
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* made = pools ? pools->GetEffectPooledObject("crown", false) : nullptr;
    auto* part = made ? made->GetComponent<FishCrown>() : nullptr;
    if (!part) {
        engine::Log::Error("CreateCrown:: is null !! {}", rank);
        if (made) FishServices::ReturnToPool(*made);
        return;
    }
    PlaceUnder(*made, fishBody->GetCrownParent() ? fishBody->GetCrownParent() : &fishBody->GetObject());
    crown = part;
    // The rank is applied before activation, so the pooled crown does not appear with the look of
    // its last wearer.
    part->SetCrown(rank);
    made->SetActive(true);
}

// The ball is placed on the blade's snowball point and armed for the owner.
void FishRenderer::CreateSnowBall() {
    if (FishMatch::Current().Mode() != MapMode::SnowBall || !fishBody) return;
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* made = pools ? pools->GetEffectPooledObject("snowBall", false) : nullptr;
    if (!made) {
        engine::Log::Error("snowBall = null");
        return;
    }
    // The spawn point gives a local position, which is reused under the blade parent. Without a
    // blade or a spawn point the ball sits at the parent's origin.
    engine::Object* spot = blade ? blade->posSpawnSnowBall.Get() : nullptr;
    engine::Object* parent = fishBody->GetBladeParent() ? fishBody->GetBladeParent() : &fishBody->GetObject();
    PlaceUnder(*made, parent, spot ? spot->transform.localPosition : glm::vec3(0, 0, 0));
    auto* ball = made->GetComponent<SnowBallBase>();
    if (!ball || !Owner) {
        engine::Log::Error("snowBall = null");
        FishServices::ReturnToPool(*made);
        return;
    }
    ball->Init(*Owner);
    made->SetActive(true);
}

void FishRenderer::AddHead(const std::string& fishAssetId) {
    // Checked before the pool is asked, so no head is taken out when there is no blade to carry
    // it.
    if (!blade) return;
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* head = pools ? pools->GetFishHeadPooledObject(fishAssetId, false, false) : nullptr;
    if (!head) {
        engine::Log::Error("AddHead:: is null !! {}", fishAssetId);
        return;
    }
    blade->AddHead(*head, fishAssetId);
}

// Init and ChangeBody call this straight after CreateBody, so a body that could not be made also
// shows up in the log here.
void FishRenderer::SetFishState(FishState state) {
    if (!fishBody) {
        engine::Log::Error("FishBody is null in fish: {}", GetObject().name);
        return;
    }
    fishBody->SetState(state);
}

engine::Object* FishRenderer::GetFishBody() const { return fishBody ? fishBody->ObjectPtr() : nullptr; }

std::vector<std::string> FishRenderer::GetLishHead() const {
    return blade ? blade->GetListHead() : std::vector<std::string>{};
}

void FishRenderer::SetScaleBlade(float scalePlus) {
    if (!fishBody || !fishBody->GetBladeParent()) return;
    // scalePlus is the amount above normal size: 0 gives 1 and 0.5 gives 1.5. Each call replaces
    // the last value, so callers pass the total and not a step.
    float s = 1 + scalePlus;
    fishBody->GetBladeParent()->transform.localScale = {s, s, 1};
}

void FishRenderer::SetShield(bool isActive, bool isInvincible) {
    if (!ShieldGo && !ShieldInvincibleGo) return;
    if (isActive) {
        // Exactly one of the two shields is shown, so switching between normal and invincible
        // needs no hiding in between.
        Show(ShieldGo, !isInvincible);
        Show(ShieldInvincibleGo, isInvincible);
    } else {
        Show(ShieldGo, false);
        Show(ShieldInvincibleGo, false);
    }
}

// This swaps the look of the arrow between normal and target. Whether the arrow itself is visible
// stays with UpdateSign.
void FishRenderer::SetTarget(bool isActive) {
    Show(TargetGo, isActive);
    Show(SignTargetGo, isActive);
    Show(SignNormalGo, !isActive);
}

void FishRenderer::ResetFishBodyEffect() {
    if (fishBody) fishBody->ResetEffect();
}

void FishRenderer::MultiplayerSync(FishBehavior& fishParent, bool) { Owner = &fishParent; }

void FishRenderer::ReturnBlade() {
    if (!blade) return;
    blade->ReturnToPool();
    // Clearing the reference makes a second call harmless and lets the next CreateBlade start from
    // nothing.
    blade.Reset();
}

void FishRenderer::ReturnBody() {
    if (!fishBody) return;
    // The dragon level is reset before the body goes back, because the same object may serve
    // another fish next.
    if (auto* dragon = fishBody->GetObject().GetComponent<FishDragonController>()) dragon->ResetToLv1();
    fishBody->ReturnToPool();
    fishBody.Reset();
}

// The blade, crown and trail hang on the body, so they go back to their pools before it does. Each
// reference is cleared too: the create methods for body, trail and name keep whatever is still
// set, and the next life would otherwise inherit it.
void FishRenderer::ReturnToPool() {
    ReturnBlade();
    if (crown) {
        crown->ReturnToPool();
        crown.Reset();
    }
    if (trail) {
        trail->ReturnToPool();
        trail.Reset();
    }
    ReturnBody();
    if (UserName) {
        UserName->ReturnToPool();
        UserName.Reset();
    }
}
