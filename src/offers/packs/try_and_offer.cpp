/*
 * Presents one fish in one of two forms and passes each button on to a callback of the record.
 * Show points the preview at FishId, sets the description and switches on the group of the form
 * asked for. Close and Try run their callback and then hide the popup, while Unlock only runs its
 * callback.
 */
#include "offers/packs/try_and_offer.h"

#include "data/game_config_lookup.h"
#include "data/game_config_manager.h"
#include "data/fish_data_config.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "fish/fish_render_texture.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/pack_offer_popup.h"
#include "services/ads/ads_manager.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

void TryAndOffer::Bind(engine::Binder& bind) {
    bind.Optional("FishHolder", FishHolder).Optional("passiveSkillText", passiveSkillText);
    bind.Field("tryGroup", tryGroup).Field("offerGroup", offerGroup);
    bind.Optional("tryButton", tryButton).Optional("offerButton", offerButton);
    bind.Action("OnCloseClicked", &TryAndOffer::OnCloseClicked);
    bind.Action("OnTryClicked", &TryAndOffer::OnTryClicked);
    bind.Action("OnUnlockClicked", &TryAndOffer::OnUnlockClicked);
}

bool TryAndOffer::Show(const GFramework::GUI::GUIParams& parameters) {
    TakeRecord(data, parameters);
    if (data) {
        GameConfigManager* config = FindGameConfig();
        // Stays null when the config is not there; the text then keeps what it had, while the
        // preview still changes to FishId.
        const FishData* fish = config && config->FishDataConfig ? config->FishDataConfig->GetFishShopById(data->FishId) : nullptr;
        // A world object under the holder draws in the view's place.
        if (!fishRender && FishHolder)
            fishRender = GetEngine().CreateObject("FishPreview", FishHolder.Get())->AddComponent<FishRenderTexture>();
        // The preview is made once and kept, so later showings only change its fish.
        if (fishRender) fishRender->ChangeFish(data->FishId, FishState::Move);
        if (passiveSkillText && fish) passiveSkillText->SetKey(fish->ShopData.Description);
        // Both groups are set each time, which undoes an earlier showing: Type::Try turns tryGroup
        // on and offerGroup off, Type::Offer the reverse.
        if (tryGroup) tryGroup->SetActive(data->PopupType == Type::Try);
        if (offerGroup) offerGroup->SetActive(data->PopupType == Type::Offer);
    }
    return GUIBase::Show(parameters);
}

void TryAndOffer::OnBeginHidding() {
    GUIBase::OnBeginHidding();
    if (auto ads = AdsManager::instance()) ads->HideBannerAds();
}

void TryAndOffer::OnBackKeyAndroid() {
    GUIBase::OnBackKeyAndroid();
    OnCloseClicked();
}

void TryAndOffer::OnCloseClicked() {
    if (data && data->OnClose) data->OnClose();
    Close();
}

void TryAndOffer::OnTryClicked() {
    if (data && data->OnTry) data->OnTry();
    Close();
}

// There is no Close here: the popup stays up after the callback, whose owner decides when it goes.
void TryAndOffer::OnUnlockClicked() {
    if (data && data->OnUnlock) data->OnUnlock();
}

void TryAndOffer::Close() {
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_TryAndOfferHandler);
}
