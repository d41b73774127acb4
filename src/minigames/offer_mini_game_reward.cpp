/*
 * Runs the reward popup from opening to the way home. Show resets the state and prepares the
 * picture or the fish, OnBeginShowing hides the parts, CallbackFinishAnim reveals them, and
 * OnEndShowing picks the Claim, Buy or Owned button. A claim goes through a rewarded video to
 * OnVideoDone, a purchase through the store's callbacks to the shop, and closing through
 * OnEndHidding to home. These handlers share the flags claimed_, videoPending_, buying_ and
 * closing_, which turn away repeated taps and which Show clears.
 */
#include "minigames/offer_mini_game_reward.h"

#include "app/game_service.h"  // layering: closing the reward goes home through the coordinator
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
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "minigames/mini_game_labels.h"
#include "minigames/mini_game_shell.h"
#include "offers/iap_manager.h"
#include "offers/offer_screens.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <algorithm>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

// Non-null only when the save document is loaded too, so callers that get a pointer may use
// userData without another check.
UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

bool Listed(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void SetShown(engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void OfferMiniGameReward::Bind(engine::Binder& bind) {
    // The reward fish is a live model under its node, drawn in the view's place.
    engine::Ref<engine::Object> holder;
    bind.Field("FishRender", holder);
    // Created once: a second Bind finds FishRender set and adds no further preview.
    if (holder && !FishRender) {
        engine::Object* o = GetEngine().CreateObject("FishPreview", holder.Get());
        FishRender = o->AddComponent<FishRenderTexture>();
    }
    bind.Field("txtUnlocked", txtUnlocked).Field("txtDescription", txtDescription).Optional("pricePackText", pricePackText);
    bind.Field("imgItem", imgItem).Field("btnClaim", btnClaim).Field("btnBuy", btnBuy).Field("btnOwned", btnOwned);
    bind;
    // The glitter is a world effect, so it hangs under its node as an object of its own.
    engine::Ref<engine::Object> sparkle;
    bind.Optional("Sparkle", sparkle);
    if (sparkle && !particleEffect) {
        engine::Engine& e = GetEngine();
        if (engine::Object* o = engine::ObjectTemplates::Of(e.ContentDir()).Instantiate(e, "offerSparkle", sparkle.Get()))
            particleEffect = o->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    bind.Action("OnClickAdsReward", &OfferMiniGameReward::OnClickAdsReward);
    bind.Action("OnclickBuy", &OfferMiniGameReward::OnclickBuy);
    bind.Action("OnClickClose", &OfferMiniGameReward::OnClickClose);
}

// An empty parameter list keeps the data of the last showing, while a list that yields no Data
// clears it. Without data no reward is prepared, but the popup still opens.
bool OfferMiniGameReward::Show(const GUIParams& parameters) {
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    isItemHasUnlocked = false;
    claimed_ = videoPending_ = buying_ = closing_ = goneHome_ = false;
    idIAP.clear();
    // Wipes the last reward's picture. The zero scale stays for a fish, whose branch never calls
    // picture(); that helper sets the scale back to 1 for a blade or trail.
    if (imgItem) {
        engine::Object& o = imgItem->GetObject();
        o.transform.localEulerAngles = {0, 0, 0};
        o.transform.localScale = {0, 0, 0};
        imgItem->SetSprite("");
        o.SetActive(false);
    }
    if (data) {
        // The type comes from the saved mini game and the id from the parameters, so both must
        // speak of the same mini game. Without a record the type is None, which ends in the error
        // branch below and a disabled Claim button.
        const MiniGameData* record = MiniGameShell::CurrentRecord();
        rewardType = record ? record->ReWardType : ItemType::None;
        auto config = GameConfigManager::instance();
        UserDataService* users = Users();
        const std::string& id = data->RewardID;
        auto picture = [&](const std::string& sprite, float turn) {
            if (!imgItem) return;
            imgItem->SetSprite(sprite);
            imgItem->GetObject().transform.localEulerAngles = {0, 0, turn};
            imgItem->GetObject().transform.localScale = {1, 1, 1};
            if (auto* rect = imgItem->GetObject().GetComponent<engine::RectTransform>()) rect->sizeDelta = {355, 207};
        };
        std::string title;
        if (rewardType == ItemType::Trail && config) {
            if (users) users->PassProgressTrail(id);
            const TrailAsset* a = config->FishAssetsConfig->FindTrailAssetById(id);
            picture(a ? a->Img : "", 0);
            title = "ID_GUI_PROGESSION_TRAIL_UNLOCKED";
        } else if (rewardType == ItemType::Blade && config) {
            if (users) users->PassProgressBlade(id);
            const BladeAsset* a = config->FishAssetsConfig->FindBladeAssetById(id);
            picture(a ? a->Img : "", 30);
            title = "ID_GUI_PROGESSION_HORN_UNLOCKED";
            // Only the text key is lowered: an id "Riven" would give "ID_BLADE_DESC_riven", while
            // the save and asset lookups get the id as it stands.
            if (txtDescription) txtDescription->SetKey("ID_BLADE_DESC_" + MiniGameLabels::Lower(id));
        } else if (rewardType == ItemType::Fish && config) {
            if (users) users->PassProgressFish(id);
            if (FishRender) {
                FishRender->GetObject().SetActive(false);
                FishRender->Init(id, "", "");
                FishRender->GetObject().transform.localScale = {70, 70, 1};
                FishRender->GetObject().SetActive(true);
            }
            title = "ID_GUI_PROGESSION_FISH_UNLOCKED";
            if (txtDescription) txtDescription->SetKey("ID_FISH_DESC_" + MiniGameLabels::Lower(id));
        } else {
            engine::Log::Error("Should not happen, type not found");
        }
        if (btnClaim)
            if (auto* b = btnClaim->GetComponent<engine::Button>()) b->interactable = rewardType != ItemType::None;
        if (txtUnlocked) {
            // An empty title clears the text left by an earlier showing instead of looking up an
            // empty key.
            if (title.empty())
                txtUnlocked->SetText("");
            else
                txtUnlocked->SetKey(title);
        }
    }
    cooldownEffect = 0;
    // A timer left from an earlier Show must end here, or it would reveal the new reward too soon.
    Stop(finishAnim_);
    finishAnim_ = Start(&OfferMiniGameReward::DelayedFinishAnim);
    return GUIBase::Show(parameters);
}

// Reveals the reward even when no "FinishAnim" clip event arrives. If both come, the second call
// only sets the same visibility again.
engine::Routine OfferMiniGameReward::DelayedFinishAnim() {
    co_await engine::Wait::RealSeconds(0.3);
    CallbackFinishAnim();
}

// CallbackFinishAnim brings back the texts and the picture or fish, and OnEndShowing the buttons.
void OfferMiniGameReward::OnBeginShowing() {
    for (auto* label : {&txtUnlocked, &txtDescription})
        if (*label) (*label)->GetObject().SetActive(false);
    SetShown(btnClaim, false);
    SetShown(btnOwned, false);
    if (imgItem) imgItem->GetObject().SetActive(false);
    if (FishRender) FishRender->GetObject().SetActive(false);
    GUIBase::OnBeginShowing();
}

void OfferMiniGameReward::CallbackFinishAnim() {
    if (txtUnlocked) txtUnlocked->GetObject().SetActive(true);
    if (!data) return;
    const std::string& id = data->RewardID;
    if (rewardType == ItemType::Fish) {
        if (txtDescription) txtDescription->GetObject().SetActive(true);
        if (imgItem) imgItem->GetObject().SetActive(false);
        if (FishRender) FishRender->GetObject().SetActive(true);
    } else {
        // Outside the fish, only these four ids show a description. Another blade gets its text
        // key in Show, but the label stays hidden; a new described blade must be added here.
        bool described = id == "demon" || id == "riven" || id == "mjolnir" || id == "plasma";
        if (txtDescription) txtDescription->GetObject().SetActive(described);
        if (FishRender) FishRender->GetObject().SetActive(false);
        if (imgItem) imgItem->GetObject().SetActive(true);
    }
}

// Decides which button the player gets. Ownership is tested first, so an owned item shows Owned
// even if it is also sold as a pack.
void OfferMiniGameReward::OnEndShowing() {
    GUIBase::OnEndShowing();
    if (!data) return;
    const std::string& id = data->RewardID;
    UserDataService* users = Users();
    bool owned = users && (Listed(users->userData->listBladeUnlocked, id) || Listed(users->userData->listFishUnlocked, id));
    if (owned) {
        // Also makes OnClickAdsReward refuse, so no video is asked for an item the player has.
        isItemHasUnlocked = true;
        SetShown(btnClaim, false);
        SetShown(btnBuy, false);
        SetShown(btnOwned, true);
        return;
    }
    // Claim and Buy exclude each other: "muscle" has a pack, so Buy is shown and Claim hidden; an
    // id without a pack leaves idIAP empty and gets Claim.
    idIAP = MiniGameShell::PackForReward(id);
    SetShown(btnClaim, idIAP.empty());
    SetShown(btnBuy, !idIAP.empty());
    if (pricePackText && !idIAP.empty())
        if (auto iap = IAPManager::instance()) {
            std::string price = iap->GetPrice(idIAP);
            // With no price from the store the label keeps the text it has.
            if (!price.empty()) pricePackText->SetText(price);
        }
}

void OfferMiniGameReward::ButtonControl() {
    bool sold = data && data->RewardID == "muscle";
    SetShown(btnBuy, sold);
    SetShown(btnClaim, !sold);
}

void OfferMiniGameReward::Update() {
    GUIBase::Update();
    // Unscaled time keeps the glitter going while the game's time scale is zero.
    cooldownEffect += static_cast<float>(GetEngine().Time().unscaledDeltaTime);
    if (cooldownEffect < TimeIntervalEffect) return;
    // Subtracting keeps the remainder, so the rhythm does not drift: at 1.25 with an interval of
    // 1, 0.25 stays and the next burst is due 0.75 later. A long frame still gives one burst per
    // Update.
    cooldownEffect -= TimeIntervalEffect;
    if (particleEffect) {
        particleEffect->Stop(true);
        particleEffect->Play();
    }
}

void OfferMiniGameReward::OnClickAdsReward() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    if (!data || claimed_ || videoPending_ || closing_ || isItemHasUnlocked) return;
    int type = static_cast<int>(rewardType);
    // These numbers must follow the values of ItemType; reordering that enum would send videos out
    // under the wrong placement without any error.
    std::string placement = type == 1 ? "Unlock_Fish" : type == 2 ? "Unlock_Blade" : type == 3 ? "Unlock_Trail"
                            : type == 4 ? "Unknow" : "";
    auto ads = AdsManager::instance();
    if (!ads) return;
    // Set before the request, because an answer that came during the call would clear it, and
    // setting it afterwards would then block Claim for the rest of this showing.
    videoPending_ = true;
    ads->ShowRewardVideoAds(placement, AdsManager::RewardedDone(this, [this](bool success, const std::string&) {
                                OnVideoDone(success);
                            }));
}

void OfferMiniGameReward::OnVideoDone(bool success) {
    // Cleared before any exit, so after a failed video the player can tap Claim again.
    videoPending_ = false;
    // Closing is possible while a video is pending; an answer that comes after it grants nothing.
    if (!data || claimed_ || closing_) return;
    if (!success) {
        AdsManager::ShowNoAdWarning();
        return;
    }
    UserDataService* users = Users();
    const std::string id = data->RewardID;
    const char* kind = nullptr;
    if (users) {
        if (rewardType == ItemType::Trail) {
            users->Together([&] {
                users->UnlockTrail(id, false);
                users->SelectTrail(id);
            });
            kind = "trail";
        } else if (rewardType == ItemType::Blade) {
            users->Together([&] {
                users->IsWatchingAds(true);
                users->UnlockBlade(id, false);
                users->SelectBlade(id);
            });
            kind = "blade";
        } else if (rewardType == ItemType::Fish) {
            users->Together([&] {
                users->IsWatchingAds(true);
                users->UnlockFish(id, false);
                users->SelectFish(id);
            });
            kind = "fish";
        } else {
            engine::Log::Error("Should not happen, type not found");
        }
    }
    // Set before the home action runs, so that a tap arriving during it starts neither a second
    // video nor a purchase.
    claimed_ = true;
    // A null kind means no item was unlocked: the announcement at home, the save and the report
    // are skipped, and the home action below still runs.
    if (kind && users) {
        if (OfferScreens::showOnHome) OfferScreens::showOnHome(kind, id);
        users->Save(true);
        if (auto analytics = AnalyticService::instance()) analytics->UnLockItemMingame(MiniGameShell::CurrentId(), id);
    }
    if (data->ActionFinishWatchVideo) {
        goneHome_ = true;
        data->ActionFinishWatchVideo();
    }
}

void OfferMiniGameReward::OnclickBuy() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    // idIAP is filled in OnEndShowing, so a tap before the opening has finished buys nothing.
    if (!data || buying_ || closing_ || claimed_ || idIAP.empty()) return;
    auto iap = IAPManager::instance();
    if (!iap) return;
    buying_ = true;
    auto gui = GUIManagerBase::instance();
    // Both answers below must hide this loading view again, or it would stay over the popup.
    if (gui) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    // The callbacks hold their own copy, since a later Show clears idIAP while the store may still
    // be working.
    std::string pack = idIAP;
    iap->BuyProductID(
        pack,
        IAPManager::Success(this,
                            [this, pack](const std::string& product) {
                                // An answer for another product leaves this purchase pending.
                                if (product != pack) return;
                                buying_ = false;
                                if (data && data->onSuccess) data->onSuccess();
                                if (auto g = GUIManagerBase::instance()) g->HideGUI(GUIName::GUI_LoadingAdsHandler);
                                // Reports the part after the last dot, such as "snowqueenfish".
                                // For a name without a dot, rfind gives npos, adding 1 wraps to 0,
                                // and the whole name is sent.
                                if (auto analytics = AnalyticService::instance())
                                    analytics->BuyPack_(pack.substr(pack.rfind('.') + 1));
                                MessageBus::Annouce(Message(MessageBusType::UnlockPackageID, pack));
                                // The pack tab of the shop, in the menu scene: the mini game is over.
                                goneHome_ = true;
                                // Switched off directly instead of through HideGUI, because
                                // OnEndHidding leads home and this path leads to the shop.
                                GetObject().SetActive(false);
                                if (auto game = GameService::instance()) game->Shop();
                            }),
        IAPManager::Failure(this, [this, pack](const std::string& product, const std::string&) {
            if (product != pack) return;
            // Allows another try, and lets OnClickClose work again.
            buying_ = false;
            if (data && data->OnFail) data->OnFail();
            if (auto g = GUIManagerBase::instance()) g->HideGUI(GUIName::GUI_LoadingAdsHandler);
        }));
}

void OfferMiniGameReward::OnClickClose() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    // A running purchase blocks closing, so its answer still finds the popup open. A pending video
    // does not block it; OnVideoDone checks closing_ instead.
    if (closing_ || buying_) return;
    closing_ = true;
    if (auto analytics = AnalyticService::instance()) analytics->CompleteMiniGame(MiniGameShell::CurrentId());
    // Saved before hiding, since the end of the hiding leaves for home.
    if (UserDataService* users = Users()) users->Save(true);
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_OfferMiniGameRewardHandler);
}

void OfferMiniGameReward::OnEndHidding() {
    GUIBase::OnEndHidding();
    // Whatever closed it, the reward popup ends at home.
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    if (auto game = GameService::instance()) game->Home();
}

void CallbackOfferMiniGameReward::OnCreated() {
    auto* animator = GetObject().GetComponent<engine::Animator>();
    // Without an animator there is no clip event to wait for, and the popup's own timer does the
    // reveal.
    if (!animator) return;
    animator->ClipEvent.Add(this, [this](const std::string& name) {
        if (name == "FinishAnim") CallBackAnimFinish();
    });
}

void CallbackOfferMiniGameReward::CallBackAnimFinish() {
    // Unless Root is already set, climbs from the parent upwards to the nearest reward view and
    // keeps it, so later events skip the search. If no ancestor has one, the event does nothing.
    if (!Root)
        for (engine::Object* o = GetObject().Parent(); o && !Root; o = o->Parent())
            if (auto* view = o->GetComponent<OfferMiniGameReward>()) Root = view;
    if (Root) Root->CallbackFinishAnim();
}
