/*
 * Fills the two blade pictures and the fish previews from the user document and asset config, then
 * turns the player's choice into one of two caller callbacks. Show stores the callbacks and
 * ShowOffer draws the current selection. Play hides the view and accepts at once, while Upgrade
 * goes through a rewarded video first and accepts after blade level 2 has been saved. A failed
 * video leaves the offer open with its callbacks still stored.
 */
#include "offers/packs/offer_upgrade_blade.h"

#include "app/audio/audio_controller.h"
#include "app/views/message_popup.h"
#include "data/game_config_lookup.h"
#include "data/game_config_manager.h"
#include "data/fish_assets_config.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/xml/binder.h"
#include "fish/fish_render_texture.h"
#include "framework/gui/gui_handler_base.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <utility>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// The callback is moved out and the member emptied before the call, so a second press finds
// nothing to run. Anything the callback stores in the same member while it runs is kept, because
// no reset follows the call.
void RunOnce(engine::Callback<>& callback) {
    engine::Callback<> run = std::move(callback);
    callback.Reset();
    if (run) run();
}

}  // namespace

void OfferUpgradeBlade::Bind(engine::Binder& bind) {
    bind.Field("Blade_lv1", Blade_lv1).Field("Blade_lv2", Blade_lv2);
    // Fish pictures are optional in the layout; the ones found are appended, so ListFish holds no
    // entry for a missing id.
    for (const char* id : {"Fish0", "Fish1"}) {
        engine::Ref<engine::Image> image;
        bind.Optional(id, image);
        if (image) ListFish.push_back(image);
    }
    bind.Optional("FishHolderLv1", FishHolderLv1).Optional("FishHolderLv2", FishHolderLv2);
    bind.Action("OnClickPlay", &OfferUpgradeBlade::OnClickPlay);
    bind.Action("OnClickClose", &OfferUpgradeBlade::OnClickClose);
    bind.Action("OnClickUpgrade", &OfferUpgradeBlade::OnClickUpgrade);
}

bool OfferUpgradeBlade::Show(const GFramework::GUI::GUIParams& parameters) {
    // Showing without parameters keeps the earlier data and whatever callbacks have not run yet.
    // Parameters that carry no Data clear both the record and the callbacks.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
        _AcceptAction = data ? data->AcceptAction : engine::Callback<>();
        _CloseAction = data ? data->CloseAction : engine::Callback<>();
    }
    // A view shown again must not inherit a wait from its last showing, or Upgrade would ignore
    // presses.
    isWaitingVideo_ = false;
    ShowOffer();
    return GUIBase::Show(parameters);
}

void OfferUpgradeBlade::ShowOffer() {
    auto users = UserDataService::instance();
    GameConfigManager* config = FindGameConfig();
    // Without a user document or asset config the pictures stay as they are; Show still goes on to
    // the base showing.
    if (!users || !users->userData || !config || !config->FishAssetsConfig) return;
    const UserData& doc = *users->userData;
    const BladeAsset* blade = config->FishAssetsConfig->FindBladeAssetById(doc.BladeIdSelected);
    const FishAsset* fish = config->FishAssetsConfig->FindFishAssetById(doc.FishIdSelected);
    if (blade && Blade_lv1) Blade_lv1->SetSprite(blade->Img);
    // A blade that has no level-2 picture shows its ordinary one in both places.
    if (blade && Blade_lv2) Blade_lv2->SetSprite(blade->Img_Level_2.empty() ? blade->Img : blade->Img_Level_2);
    for (auto& image : ListFish)
        if (image && fish) image->SetSprite(fish->Img);
    // The previews hang under their holders and draw in the view's place, each at
    // the fish's own menu scale.
    if (!FishRenderBladeLv1 && FishHolderLv1)
        FishRenderBladeLv1 = GetEngine().CreateObject("FishPreview", FishHolderLv1.Get())->AddComponent<FishRenderTexture>();
    // Previews are created on the first showing that has a holder and reused afterwards. The Init
    // calls below run on every pass, so a changed fish or blade selection reaches the existing
    // previews.
    if (!FishRenderBladeLv2 && FishHolderLv2)
        FishRenderBladeLv2 = GetEngine().CreateObject("FishPreview", FishHolderLv2.Get())->AddComponent<FishRenderTexture>();
    if (FishRenderBladeLv1) FishRenderBladeLv1->Init(doc.FishIdSelected, doc.BladeIdSelected, "");
    if (FishRenderBladeLv2) {
        // Set ahead of Init, so the level is already in place when the preview is built for this
        // selection.
        FishRenderBladeLv2->isBladeLv2 = true;
        FishRenderBladeLv2->Init(doc.FishIdSelected, doc.BladeIdSelected, "");
    }
}

void OfferUpgradeBlade::PlayBtnPress() {
    if (auto audio = AudioController::instance()) audio->PlaySFX("BtnPress", 1, false, 0);
}

void OfferUpgradeBlade::HideSelf() {
    // The offer hides through its handler, so the manager knows it is gone.
    if (handler) handler->Hide({});
}

// Accepts without touching the blade level, which is what separates Play from a watched video.
void OfferUpgradeBlade::OnClickPlay() {
    PlayBtnPress();
    HideSelf();
    RunOnce(_AcceptAction);
}

void OfferUpgradeBlade::OnClickClose() {
    HideSelf();
    RunOnce(_CloseAction);
}

// A press during the wait is dropped before the sound. When there is no ads manager the method
// returns with the flag still false, so a later press is tried afresh.
void OfferUpgradeBlade::OnClickUpgrade() {
    if (isWaitingVideo_) return;
    PlayBtnPress();
    auto ads = AdsManager::instance();
    if (!ads) return;
    // Raised before the request: if the answer came during the call, raising it afterwards would
    // undo the clearing done in OnFinishWatchedVideo.
    isWaitingVideo_ = true;
    ads->ShowRewardVideoAds("UpgradeBlade", AdsManager::RewardedDone(this, [this](bool ok, const std::string& error) {
                                OnFinishWatchedVideo(ok, error);
                            }));
    // A video closed early sends no answer: Upgrade works again from the next frame.
    GetEngine().Delayed().Call(this, 0, [this] { isWaitingVideo_ = false; });
}

// On failure a message popup appears and the offer stays open with its callbacks unspent, so the
// player can try again, press Play or close.
void OfferUpgradeBlade::OnFinishWatchedVideo(bool isSuccess, const std::string&) {
    isWaitingVideo_ = false;
    if (!isSuccess) {
        MessagePopup::Data message;
        message.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
        message.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
        if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_MessagePopupHandler, {message});
        return;
    }
    if (auto analytics = AnalyticService::instance()) analytics->UpgradeBlade();
    auto users = UserDataService::instance();
    if (users && users->userData) {
        // The level is set and saved before the accept callback runs below, so whatever that
        // callback starts already finds level 2 in the document.
        users->SetBladeLevel(2);
        users->IsWatchingAds(false);
        users->Save(true);
    }
    HideSelf();
    RunOnce(_AcceptAction);
}
