/*
 * Fills the ocean map's choice popup and handles its buttons. Show looks up the map, sets its
 * texts, swaps the boss model if needed and then settles the buttons; Play hands the stored mapId
 * to OnChoseOceanCallback. The handlers act on that mapId, so Show has to come before them. The
 * boss model is kept between showings, while the callback is dropped by Hide.
 */
#include "screens/ocean/chose_ocean_popup.h"

#include "app/game_service.h"
#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "fish/fish_body.h"
#include "fish/fish_templates.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/utils/utils.h"
#include "save/user_data_service.h"
#include "screens/shop/shop_screen.h"

#include <vector>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

void PressSound() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
}

FishDataConfig* Content() {
    auto config = GameConfigManager::instance();
    return config ? config->FishDataConfig.get() : nullptr;
}

}  // namespace

void ChoseOceanPopup::Bind(engine::Binder& bind) {
    bind.Field("titleText", titleText).Field("messageText", messageText).Field("BossParent", BossParent);
    bind.Field("playButton", playButton).Field("btnPlay", btnPlay).Field("btnEquipWeapon", btnEquipWeapon);
    bind.Field("btnPlayOnline", btnPlayOnline);
    bind.Action("OnPlayClicked", &ChoseOceanPopup::OnPlayClicked);
    bind.Action("OnPlayOnlineClicked", &ChoseOceanPopup::OnPlayOnlineClicked);
    bind.Action("OnCloseClicked", &ChoseOceanPopup::OnCloseClicked);
    bind.Action("OnClickShopBlade", &ChoseOceanPopup::OnClickShopBlade);
}

void ChoseOceanPopup::Show(const std::string& id, bool) {
    // Stored before the lookup, since CheckWeaponLegend and the button handlers read it. An id the
    // config does not know still opens the popup, with the texts and boss left from before.
    mapId = id;
    FishDataConfig* content = Content();
    const MapData* map = content ? content->GetMapById(id) : nullptr;
    if (map) {
        if (titleText) titleText->SetKey(map->Title);
        if (messageText) messageText->SetKey(map->Message);
        if (BossParent) BossParent->transform.localScale = glm::vec3(map->BossScale);
        ShowBoss(map->BossId);
    }
    if (btnPlayOnline) {
        auto gui = GUIManagerBase::instance();
        btnPlayOnline->SetActive(gui && gui->Handler(GUIName::GUI_LobbyHandler));
    }
    if (playButton) playButton->SetActive(true);
    GetObject().SetActive(true);
    CheckWeaponLegend();
}

void ChoseOceanPopup::Hide() {
    // The opener must set the callback again for each showing. Show does not touch it, so it may
    // be set before or after that call.
    OnChoseOceanCallback.Reset();
    GetObject().SetActive(false);
}

bool ChoseOceanPopup::IsShown() const { return GetObject().ActiveInHierarchy(); }

void ChoseOceanPopup::ShowBoss(const std::string& bossId) {
    // The model carries the boss id as its name, which makes the name the key for reuse: opening
    // two maps with the same boss builds it once.
    if (bossGo && bossGo->name == bossId) return;
    // The old model goes before the new one is looked up. If the asset or the body is missing, the
    // window stays empty rather than showing the wrong boss, and the next Show tries again.
    if (engine::Object* old = bossGo.Get()) GetEngine().Destroy(old);
    bossGo.Reset();
    auto config = GameConfigManager::instance();
    const FishAsset* asset = config ? config->FishAssetsConfig->FindBossAssetById(bossId) : nullptr;
    if (!asset || !BossParent) return;
    engine::Object* model = FishTemplates::BuildBody(asset->Body, BossParent.Get());
    if (!model) return;
    model->name = bossId;
    model->transform.localPosition = {0, 0, 0};
    // This scale multiplies with the BossScale set on the parent: with a BossScale of 2, mechaBoss
    // ends at 1.6 across and any other boss at 2. mechaBoss is also flattened to zero depth.
    float scale = bossId == "mechaBoss" ? 0.8f : 1.0f;
    model->transform.localScale = {scale, scale, bossId == "mechaBoss" ? 0.0f : 1.0f};
    // A boss in a menu touches nothing.
    std::vector<engine::Collider2D*> colliders;
    model->GetComponentsInChildren(colliders, true);
    for (auto* c : colliders) c->SetEnabled(false);
    Utils::SetLayerAllChild(*model, "MapUI", true);
    // The boss shows only inside its window.
    Utils::SetVisibleAllchild(*model, true);
    bossGo = model;
    // Init comes before the state is set, so the body is prepared when it starts to idle.
    if (auto* body = model->GetComponent<FishBody>()) {
        body->Init();
        body->SetState(FishState::Idle, true);
    }
}

// Applies to the relic map alone. A missing save, a missing config or a selected blade that the
// shop data does not know counts as no legend, so the equip button takes Play's place.
void ChoseOceanPopup::CheckWeaponLegend() {
    if (mapId != "relic") return;
    auto service = UserDataService::instance();
    FishDataConfig* content = Content();
    const BladeData* blade = content && service ? content->GetBladeShopById(service->userData->BladeIdSelected) : nullptr;
    bool legend = blade && blade->ShopData.Rate == ItemRate::Legend;
    if (btnPlay) btnPlay->SetActive(legend);
    if (btnEquipWeapon) btnEquipWeapon->SetActive(!legend);
}

void ChoseOceanPopup::OnPlayClicked() {
    PressSound();
    // The popup does not hide itself here; what happens next is up to the callback.
    OnChoseOceanCallback(mapId);
}

void ChoseOceanPopup::OnPlayOnlineClicked() {
    PressSound();
    auto service = UserDataService::instance();
    // Both the session and the save get the map before the lobby opens. This comes ahead of the
    // lobby check, so the map is selected even when there is no lobby to show.
    if (auto game = GameService::instance()) game->CurrentSession.MapId = mapId;
    if (service) service->SelectMap(mapId);
    // Online rooms are not part of this build: the button is hidden then.
    auto gui = GUIManagerBase::instance();
    if (!gui || !gui->Handler(GUIName::GUI_LobbyHandler)) return;
    gui->ShowGUI(GUIName::GUI_LobbyHandler);
    // Hiding the ocean map takes this popup with it, since the popup is part of that view.
    gui->HideGUI(GUIName::GUI_MapOceanHandler);
}

void ChoseOceanPopup::OnCloseClicked() {
    PressSound();
    Hide();
}

void ChoseOceanPopup::OnClickShopBlade() {
    PressSound();
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    gui->ShowGUI(GUIName::GUI_ShopHandler, {ShopScreen::Data{1, {}}});
    gui->HideGUI(GUIName::GUI_MapOceanHandler);
}
