// The road bar's moving parts: the player's result fish with the heads on its
// blade, the head flight that replays the match's payment, the coin flight and the
// companions' flight of the mini-fish bonus.
#include "screens/gui_content_progression.h"

#include "app/game_service.h"
#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "engine/animation/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "save/user_data_service.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "fish/blade.h"
#include "fish/fish_body.h"
#include "fish/fish_templates.h"
#include "fish/player_controller.h"
#include "framework/utils/utils.h"
#include "match/ui/hud_match.h"  // layering: the match's interface for what it shows after a match
#include "services/find_service.h"

#include <glm/gtc/matrix_access.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Returns null while the manager is absent, so callers test the result, then the single table they
// need, before reading either.
const GameConfigManager* Tables() {
    auto config = GameConfigManager::instance();
    return config ? config.Get() : nullptr;
}

// The length of the world matrix's first column is the scale along x, which stands for the whole
// scale when an object is scaled evenly.
float WorldScale(const engine::Object& o) { return glm::length(glm::vec3(o.WorldMatrix()[0])); }

// Quartic ease-in: the head leaves slowly and snaps into the bar.
float InQuart(float t) { return t * t * t * t; }

}  // namespace

// Moves the fish cloned before the player's death under PosClone and readies it for display.
// Without a clone or PosClone it returns before changing anything, and cloneFishData,
// cloneBladeData and cloneFishBody keep their earlier values.
void GUI_ContentProgression::SetUpResultFish() {
    PlayerController* p = player.Get();
    engine::Object* clone = p ? p->CloneFishBeforeKilled.Get() : nullptr;
    if (!clone || !PosClone) return;
    clone->SetParent(PosClone.Get());
    const GameConfigManager* tables = Tables();
    GameService* game = FindService<GameService>();
    if (tables && tables->FishDataConfig && game)
        if (const FishData* fish = tables->FishDataConfig->GetFishShopById(game->CurrentSession.FishId)) {
            // The shop scale goes on PosClone, not on the clone, which is reset to 1 below. With
            // no record for the session's fish, PosClone keeps the scale it had.
            float s = static_cast<float>(fish->ShopData.FishScaleChoseFish);
            PosClone->transform.localScale = {s, s, s};
        }
    // The clone brings its transform from the match, so position, scale and rotation are cleared
    // to make it sit exactly at PosClone.
    clone->transform.localPosition = {0, 0, 0};
    clone->transform.localScale = {1, 1, 1};
    clone->transform.localEulerAngles = {0, 0, 0};
    Utils::SetLayerAllChild(*clone, "UI", true);
    cloneFishData = clone->GetComponentInChildren<FishBody>(true);
    cloneBladeData = clone->GetComponentInChildren<Blade>(true);
    if (FishBody* body = cloneFishData.Get()) {
        body->Init();
        body->SetState(FishState::Idle, true);
        if (engine::Object* holder = body->GetBladeParent()) holder->transform.localScale = {1, 1, 1};
    }
    clone->SetActive(true);
    if (Blade* blade = cloneBladeData.Get()) blade->isClone = true;
    cloneFishBody = clone;
}

// Builds up to count heads from H, starting at index C and walking towards the front; C is left at
// the next head to build. With ten ids, C = 9 and count = 7, it builds indices 9 to 3 and leaves C
// = 2. A later call with C below 0 builds nothing.
void GUI_ContentProgression::AddHeadToList(const std::vector<std::string>& H, int& C, int count) {
    const GameConfigManager* tables = Tables();
    if (!tables || !tables->FishAssetsConfig) return;
    engine::Object* parent = nullptr;
    if (Blade* blade = cloneBladeData.Get()) parent = &blade->GetObject();
    // Without a blade the heads hang on the fish's holder instead, so the flight can still run.
    if (!parent) parent = PosClone.Get();
    for (int made = 0; made < count && C >= 0; ++made) {
        const std::string& id = H[C];
        // The boss table is asked first, so an id present in both tables gets the boss's head.
        const FishAsset* asset = tables->FishAssetsConfig->FindBossAssetById(id);
        if (!asset) asset = tables->FishAssetsConfig->FindFishAssetById(id);
        if (!asset) {
            engine::Log::Error("Can found fishAssset: {}", id);
            engine::Log::Error("Can't found fish on ID {}", id);
            // Setting C to -1 ends building for good, not just for this id. ICollectFishHead then
            // flies the heads already made and finishes once the list runs dry.
            C = -1;
            return;
        }
        engine::Object* head = FishTemplates::BuildHead(asset->Head, parent);
        if (!head) {
            C = -1;
            return;
        }
        Utils::SetLayerAllChild(*head, "UI", true);
        // Inserting at the front while walking H backwards keeps the list in H's order, so back()
        // is the latest head collected and is the next one to fly.
        listHeadGo.insert(listHeadGo.begin(), engine::Ref<engine::Object>(head));
        listHeadAnim.emplace_back(head);
        --C;
    }
}

// Fills the blade with heads, waits for the end animation, then sends the heads to the bar one by
// one, adding a new one to the blade for each that leaves. OnCompleteAnimHead is reached at once
// when there are no heads, when the list runs dry early, or from LandHead after the last flight.
engine::Routine GUI_ContentProgression::ICollectFishHead() {
    listHeadGo.clear();
    listHeadAnim.clear();
    Blade* blade = cloneBladeData.Get();
    // The number of heads on the blade at one time; 7 stands in when there is no blade or its
    // limit is not positive.
    P_ = blade && blade->bladeMaxHead > 0 ? blade->bladeMaxHead : 7;
    const GameConfigManager* tables = Tables();
    int M = tables && tables->GamePlayConfig ? tables->GamePlayConfig->MaxNumberHeadAnim : 11;
    std::vector<std::string> H;
    if (PlayerController* p = player.Get()) {
        const auto& all = p->listHeadInOrder;
        // Only the last M heads are replayed: with 15 collected and M = 11, from is 4 and indices
        // 4 to 14 are kept.
        std::size_t from = all.size() > static_cast<std::size_t>(std::max(M, 0)) ? all.size() - M : 0;
        H.assign(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    }
    if (H.empty()) {
        OnCompleteAnimHead();
        co_return;
    }
    int C = static_cast<int>(H.size()) - 1;
    // C is the next head to build and F the next to fly. C runs ahead by the number of heads on
    // the blade, and F reaches 0 exactly at the last head of H.
    int F = C;
    // The first heads are built before the wait below, so the blade is already full while the end
    // animation plays.
    AddHeadToList(H, C, P_);
    if (blade) {
        blade->ClearListHeadGo();
        blade->SetListHead(listHeadGo);
    }
    while (!isFinishAnimEndgame) co_await engine::Wait::Frames(1);
    landed_ = 0;
    while (F >= 0) {
        // The replay speeds up with each landing: 0.2 s at first, 0.15 s after five landings, and
        // one head per frame from about twenty on. It counts landings, not departures, so heads
        // still in the air do not shorten the pause.
        double pause = 0.2 - 0.01 * landed_;
        if (pause > 0)
            co_await engine::Wait::RealSeconds(pause);
        else
            co_await engine::Wait::Frames(1);
        // Heads are still due but none could be built. No head sent so far carried the last flag,
        // so completion has to be reported here.
        if (listHeadGo.empty()) {
            OnCompleteAnimHead();
            co_return;
        }
        engine::Ref<engine::Object> head = listHeadGo.back();
        listHeadGo.pop_back();
        if (engine::Object* h = head.Get()) FlyHead(*h, F == 0);
        --F;
        // One head is built for the one that left, which keeps the blade equally full until H is
        // used up; SetListHead then passes on the changed list.
        AddHeadToList(H, C, 1);
        if (blade) blade->SetListHead(listHeadGo);
    }
}

// Moves the head to the layer without a visible jump, then flies it to posHeadCollected in 0.2 s
// and hands it to LandHead. With no goal it lands at once, so the count and the completion still
// happen.
void GUI_ContentProgression::FlyHead(engine::Object& head, bool last) {
    if (!posHeadCollected) {
        LandHead(&head, last);
        return;
    }
    // The head leaves the blade for the bar's flight layer, so it flies above the panel.
    glm::vec3 from = head.WorldPosition();
    // Position and scale are read before SetParent, because the new parent changes what the same
    // local values mean in the world.
    float scale = WorldScale(head);
    engine::Object* layer = posHeadCollected.Get();
    head.SetParent(layer);
    // The floor avoids dividing by zero when the layer is scaled to nothing. A head of world scale
    // 0.5 under a layer of scale 2 gets local scale 0.25 and looks the same size.
    float parentScale = std::max(WorldScale(*layer), 1e-4f);
    head.transform.localScale = glm::vec3(scale / parentScale);
    head.SetWorldPosition(from);
    engine::Ref<engine::Object> target(&head);
    engine::Ref<engine::Object> goal = posHeadCollected;
    GetEngine()
        .Tweens()
        .Progress(&head, 0.2,
                  [target, goal, from](float t) {
                      if (!target || !goal) return;
                      // The goal's position is read anew at each step, so the head still arrives
                      // if the bar moves. The tween's own ease is linear to leave InQuart as the
                      // single curve: at half time the head has covered about 6% of the way.
                      target->SetWorldPosition(glm::mix(from, goal->WorldPosition(), InQuart(t)));
                  })
        .SetEase(engine::Ease::Linear)
        .SetRealTime()
        .OnComplete(this, [this, target, last] { LandHead(target.Get(), last); });
}

// Counts a landing even if the head object is already gone, so the numbers do not depend on it.
// The last landing ends the whole replay.
void GUI_ContentProgression::LandHead(engine::Object* head, bool last) {
    ++landed_;
    // The bar stops at its requirement while the "+" label keeps counting: from 8 of 10, the third
    // landing shows 10 on the bar and "+3" on the label.
    ShowCount(std::clamp(LastFragmentCount + landed_, 0, std::max(fishHeadRequire, 0)));
    if (txtNumberHeadDouble) txtNumberHeadDouble->SetText("+" + std::to_string(landed_));
    if (particleHeadCollected) {
        particleHeadCollected->GetObject().SetActive(true);
        // Stopping first makes the burst start over when heads land faster than it can play out.
        particleHeadCollected->Stop(true);
        particleHeadCollected->Play();
    }
    if (head) GetEngine().Destroy(head);
    if (last) OnCompleteAnimHead();
}

void GUI_ContentProgression::MovingCoinIMG() { Start(&GUI_ContentProgression::ICoinFlight); }

// Shows the coin, swells it to double size and flies it to coinPos, then hides it and puts it back
// for the next call. It does nothing without both the coin and its goal.
engine::Routine GUI_ContentProgression::ICoinFlight() {
    if (!img_Coin || !coinPos) co_return;
    engine::Ref<engine::Object> coin = img_Coin;
    coin->SetActive(true);
    coin->transform.localScale = {1, 1, 1};
    co_await engine::Wait::RealSeconds(0.3);
    // Either object may have gone during the pause, so both are checked again before their
    // positions are read.
    if (!coin || !coinPos) co_return;
    glm::vec3 home = coin->WorldPosition();
    // The world position starts the flight, while the local one is kept for the return, so the
    // coin goes back to its place under its parent even if that parent has moved.
    glm::vec3 local = coin->transform.localPosition;
    engine::Ref<engine::Object> goal = coinPos;
    auto& tweens = GetEngine().Tweens();
    tweens.Float(coin.Get(), 1, 2, 0.1, [coin](float s) {
        if (coin) coin->transform.localScale = {s, s, 1};
    }).SetRealTime();
    tweens.Progress(coin.Get(), 1.0,
                    [coin, goal, home](float t) {
                        // Squaring t gives a slow start: at half time the coin is a quarter of the
                        // way.
                        if (coin && goal) coin->SetWorldPosition(glm::mix(home, goal->WorldPosition(), t * t));
                    })
        .SetEase(engine::Ease::Linear)
        .SetRealTime()
        .OnComplete(this, [coin, local] {
            if (!coin) return;
            coin->transform.localPosition = local;
            coin->SetActive(false);
        });
}

// Credits the mini-fish as bonus fragments and starts their flight. When the bar was already full
// or none were collected, it hides the pictures and credits nothing.
void GUI_ContentProgression::SetUpMiniFishCollect() {
    PlayerController* p = player.Get();
    int m = p ? static_cast<int>(p->listMiniFishId.size()) : 0;
    if (LastFragmentCount >= fishHeadRequire || m == 0) {
        for (auto& img : ListMiniFish)
            if (img) {
                // The running tween is stopped before the picture is hidden, so it no longer moves
                // it.
                GetEngine().Tweens().Kill(&img->GetObject());
                img->color.a = 0;
            }
        return;
    }
    if (UserDataService* users = UserDataService::instance().Get(); users && users->userData) {
        // The bonus is entered in the user data before the flight starts, so it does not hang on
        // the animation reaching its end.
        users->AddBonusFragmentToProgress(m, RoadEvent());
        UpdateProgressionUserInfo();
    }
    // Heads and mini-fish together: 12 heads and 3 mini-fish give 15.
    doubleFragmentCount = (p ? static_cast<int>(p->listHeadInOrder.size()) : 0) + m;
    const GameConfigManager* tables = Tables();
    for (std::size_t i = 0; i < ListMiniFish.size(); ++i) {
        engine::Image* img = ListMiniFish[i].Get();
        if (!img) continue;
        // The test of i against m comes first because it guards both the list index and p: m is
        // above zero here, which means p is not null. Slots past m get no asset and turn
        // transparent.
        const MiniFishAsset* asset = i < static_cast<std::size_t>(m) && tables && tables->FishAssetsConfig
                                         ? tables->FishAssetsConfig->FindMiniFishAssetFromId(p->listMiniFishId[i])
                                         : nullptr;
        bool drawn = asset && img->SetSprite(asset->FishImg);
        img->color = {1, 1, 1, drawn ? 1.f : 0.f};
    }
    SetRewardButtonInteractable(false);
    miniStarted_ = true;
    // An earlier flight is stopped first, so two routines do not move the same pictures.
    Stop(miniFlight_);
    miniFlight_ = Start(&GUI_ContentProgression::ICollectMiniFish, m);
}

// Throws the pictures at the bar from random heights, then plays the burst and reports the end.
// Slots made transparent by SetUpMiniFishCollect fly along unseen.
engine::Routine GUI_ContentProgression::ICollectMiniFish(int count) {
    (void)count;
    co_await engine::Wait::RealSeconds(0.3);
    auto& random = GetEngine().Random("cosmetic");
    for (auto& img : ListMiniFish) {
        engine::Image* picture = img.Get();
        if (!picture || !posHeadCollected) continue;
        engine::Object& o = picture->GetObject();
        o.transform.localPosition = {-500, static_cast<float>(random.Range(-200, 200)), 0};
        // An older tween on this picture would fight the new one over its position.
        GetEngine().Tweens().Kill(&o);
        glm::vec3 from = o.WorldPosition();
        engine::Ref<engine::Object> target(&o);
        engine::Ref<engine::Image> pic = img;
        engine::Ref<engine::Object> goal = posHeadCollected;
        // Between 0.4 and 0.7 s, so the pictures arrive spread out. The wait after the loop
        // matches the longest flight; raise both together.
        double duration = 0.4 + 0.3 * random.Next01();
        GetEngine()
            .Tweens()
            .Progress(&o, duration,
                      [target, goal, from](float t) {
                          if (target && goal) target->SetWorldPosition(glm::mix(from, goal->WorldPosition(), t));
                      })
            .SetRealTime()
            .OnComplete(this, [pic] {
                if (pic) pic->color.a = 0;
            });
    }
    co_await engine::Wait::RealSeconds(0.7);
    if (particleHeadCollected) {
        particleHeadCollected->GetObject().SetActive(true);
        particleHeadCollected->Stop(true);
        particleHeadCollected->Play();
    }
    OnFinishAnimCollectMiniFish();
}
