/*
 * Fills a popup that offers one mini game and launches it from the play button. Show turns the
 * progression data it receives into a reward id and type, prepares either a sprite or a live fish
 * model, and starts a 0.6 second timer. OnBeginShowing hides the texts and the button, and
 * CallbackFinishAnim brings them back. That reveal can be reached from the timer and from the
 * "FinishAnim" clip event relayed by CallbackOfferPlayMiniGame, so it has to stay harmless when
 * run twice.
 */
#include "minigames/offer_play_mini_game.h"

#include "app/game_service.h"  // layering: Play launches the mini game through the coordinator
#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/mini_game_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/scene/object_templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/xml/binder.h"
#include "fish/fish_render_texture.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "minigames/mini_game_labels.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

void OfferPlayMiniGame::Bind(engine::Binder& bind) {
    // The reward fish is a live model under its node, drawn in the view's place.
    engine::Ref<engine::Object> holder;
    bind.Field("fishRd", holder);
    // The test on fishRd keeps a repeated Bind from creating a second preview object under the
    // same node.
    if (holder && !fishRd) {
        engine::Object* o = GetEngine().CreateObject("FishPreview", holder.Get());
        fishRd = o->AddComponent<FishRenderTexture>();
    }
    bind.Field("txtUnlocked", txtUnlocked).Field("txtDescription", txtDescription).Field("imgProgress", imgProgress);
    bind.Optional("imgCard", imgCard);
    bind.Field("btnPlayMiniGame", btnPlayMiniGame);
    // The glitter is a world effect, so it hangs under its node as an object of its own.
    engine::Ref<engine::Object> sparkle;
    bind.Optional("Sparkle", sparkle);
    if (sparkle && !particleEffect) {
        engine::Engine& e = GetEngine();
        // When the template yields no object, particleEffect stays empty and Update skips the
        // restart.
        if (engine::Object* o = engine::ObjectTemplates::Of(e.ContentDir()).Instantiate(e, "offerSparkle", sparkle.Get()))
            particleEffect = o->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    bind.Action("OnCLickPlayMiniGame", &OfferPlayMiniGame::OnCLickPlayMiniGame);
    bind.Action("OnCloseClick", &OfferPlayMiniGame::OnCloseClick);
}

bool OfferPlayMiniGame::Show(const GUIParams& parameters) {
    // Empty parameters keep the data of the previous showing. Parameters that carry no Data clear
    // it instead, which leads to the error branch below and makes the play button do nothing.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    playing_ = false;
    if (imgProgress) {
        // A blade reward leaves the picture turned, so the rotation is undone before the next
        // reward is set up.
        imgProgress->GetObject().transform.localEulerAngles = {0, 0, 0};
        imgProgress->GetObject().SetActive(false);
    }
    // Both fields are cleared before the lookup, so a missing record leaves no reward from an
    // earlier showing. CallbackFinishAnim then keeps the picture hidden, because the type is None.
    idReward.clear();
    rewardType = ItemType::None;
    if (!data) {
        engine::Log::Error("data is null");
    } else {
        auto config = GameConfigManager::instance();
        const MiniGameData* record =
            config ? config->FishDataConfig->GetMiniGameById(data->ProgressionInfo.CurrentIDProgression) : nullptr;
        if (record) {
            idReward = record->IDReward;
            rewardType = record->ReWardType;
        }
        const MinigameAsset* card =
            config ? config->FishAssetsConfig->FindMiniGameAssetById(data->ProgressionInfo.CurrentIDProgression) : nullptr;
        // The card depends only on the mini game id, not on the reward: it can appear without a
        // reward record, and it is hidden when the id has no asset.
        if (imgCard) {
            imgCard->GetObject().SetActive(card != nullptr);
            if (card) imgCard->SetSprite(card->Img);
        }
        if (!idReward.empty() && config) {
            const FishAssetsConfig& assets = *config->FishAssetsConfig;
            // Shared by trail and blade rewards. It sets up the picture but does not activate it,
            // which CallbackFinishAnim does later, and it hides the fish model that an earlier
            // showing may have left active.
            auto picture = [&](const std::string& sprite, float turn) {
                if (btnPlayMiniGame) btnPlayMiniGame->interactable = true;
                if (imgProgress) {
                    imgProgress->SetSprite(sprite);
                    if (auto* rect = imgProgress->GetObject().GetComponent<engine::RectTransform>())
                        rect->sizeDelta = {405, 257};
                    imgProgress->GetObject().transform.localEulerAngles = {0, 0, turn};
                }
                if (fishRd) fishRd->GetObject().SetActive(false);
            };
            bool known = true;
            if (rewardType == ItemType::Trail) {
                const TrailAsset* a = assets.FindTrailAssetById(idReward);
                picture(a ? a->Img : "", 0);
            } else if (rewardType == ItemType::Blade) {
                const BladeAsset* a = assets.FindBladeAssetById(idReward);
                // Blades are drawn turned by 30 degrees around z, trails at 0. A missing asset
                // passes an empty sprite name instead of reading through a null pointer.
                picture(a ? a->Img : "", 30);
            } else if (rewardType == ItemType::Fish) {
                if (btnPlayMiniGame) btnPlayMiniGame->interactable = true;
                if (fishRd) {
                    // The model stays inactive while its fish and scale are changed, and is
                    // activated only once both are set.
                    fishRd->GetObject().SetActive(false);
                    fishRd->Init(idReward, "", "");
                    fishRd->GetObject().transform.localScale = {80, 80, 1};
                    fishRd->GetObject().SetActive(true);
                }
            } else {
                // Other reward types leave the picture, the fish and the description as they are.
                known = false;
            }
            if (known && txtDescription)
                txtDescription->SetKey("ID_MINIGAME_OFFERPLAY_DES_" + MiniGameLabels::Lower(idReward));
        }
        // The popup is reported even when no record was found; the reward id is then empty.
        if (auto analytics = AnalyticService::instance())
            analytics->ShowPopUpUnlockProgression(data->ProgressionInfo.CurrentTypeProgression, idReward);
    }
    cooldownEffect = 0;
    // The previous timer is stopped first, otherwise a quick reopening could be revealed early by
    // the timer of the earlier showing.
    Stop(finishAnim_);
    finishAnim_ = Start(&OfferPlayMiniGame::DelayedFinishAnim);
    return GUIBase::Show(parameters);
}

engine::Routine OfferPlayMiniGame::DelayedFinishAnim() {
    co_await engine::Wait::RealSeconds(0.6);
    CallbackFinishAnim();
}

void OfferPlayMiniGame::OnBeginShowing() {
    // The loop goes over pointers to the references, so a label that was not bound is skipped.
    for (auto* label : {&txtUnlocked, &txtDescription})
        if (*label) (*label)->GetObject().SetActive(false);
    if (btnPlayMiniGame) btnPlayMiniGame->GetObject().SetActive(false);
    GUIBase::OnBeginShowing();
}

void OfferPlayMiniGame::OnEndShowing() { GUIBase::OnEndShowing(); }

void OfferPlayMiniGame::CallbackFinishAnim() {
    // A fish reward is shown by fishRd, so the picture is activated only for the other types, and
    // not at all without a reward.
    if (imgProgress && rewardType != ItemType::Fish && rewardType != ItemType::None)
        imgProgress->GetObject().SetActive(true);
    for (auto* label : {&txtUnlocked, &txtDescription})
        if (*label) (*label)->GetObject().SetActive(true);
    auto gui = GUIManagerBase::instance();
    // While the ocean map is shown the texts still appear, but the play button stays hidden.
    bool oceanShown = gui && gui->IsShowed(GUIName::GUI_MapOceanHandler);
    if (btnPlayMiniGame && !oceanShown) btnPlayMiniGame->GetObject().SetActive(true);
}

void OfferPlayMiniGame::Update() {
    GUIBase::Update();
    cooldownEffect += static_cast<float>(GetEngine().Time().unscaledDeltaTime);
    if (cooldownEffect < TimeIntervalEffect) return;
    // Subtracting the interval instead of zeroing keeps the remainder, so the rhythm does not
    // drift: with an interval of 1, a total of 1.02 carries 0.02 over. After a long frame the
    // restarts are spread out, one per frame: 3.5 becomes 2.5, then 1.5, then 0.5.
    cooldownEffect -= TimeIntervalEffect;
    if (particleEffect) {
        particleEffect->Stop(true);
        particleEffect->Play();
    }
}

void OfferPlayMiniGame::OnCloseClick() {
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_OfferPlayMiniGameHandler);
}

void OfferPlayMiniGame::OnCLickPlayMiniGame() {
    // One launch per showing: a second tap while the spinner comes up starts nothing.
    if (playing_ || !data) return;
    // Set before the launch and cleared only by the next Show.
    playing_ = true;
    if (auto game = GameService::instance()) {
        game->PlayBtnPress();
        game->PlayMiniGame(data->ProgressionInfo.CurrentIDProgression);
    }
}

void CallbackOfferPlayMiniGame::OnCreated() {
    auto* animator = GetObject().GetComponent<engine::Animator>();
    if (!animator) return;
    animator->ClipEvent.Add(this, [this](const std::string& name) {
        if (name == "FinishAnim") CallBackAnimFinish();
    });
}

void CallbackOfferPlayMiniGame::CallBackAnimFinish() {
    // The search starts at the parent and stops at the nearest ancestor holding the view. The
    // result is kept in Root, so later events skip the walk.
    if (!Root)
        for (engine::Object* o = GetObject().Parent(); o && !Root; o = o->Parent())
            if (auto* view = o->GetComponent<OfferPlayMiniGame>()) Root = view;
    if (Root) Root->CallbackFinishAnim();
}
