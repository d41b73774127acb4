/*
 * Offers a relic match with one of three fixed blades, on top of the home or the result screen.
 * Show finds which screen is up, hides its Play button and shows a matching one of its own; that
 * button swaps the mermaid for the blades, and Equip starts the match. What was hidden is
 * remembered in coveredGroup_ or coveredButton_, so the back key can restore it. Once equipped_ is
 * set, further blade taps and the back key do nothing until the next Show.
 */
#include "screens/ocean/offer_legend_weapon.h"

#include "app/game_service.h"
#include "services/find_service.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/chose_fish.h"
#include "screens/end_game_v2.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

void SetShown(engine::Ref<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

// Adds a CanvasGroup when the element has none, so any element can be faded without being
// deactivated.
void SetGroupAlpha(engine::Object& element, float alpha) {
    auto* group = element.GetComponent<engine::CanvasGroup>();
    if (!group) group = element.AddComponent<engine::CanvasGroup>();
    group->alpha = alpha;
}

// Does nothing until the target has been laid out, as its centre means nothing before that.
void Follow(engine::Object& mover, const engine::Object& target) {
    auto* from = target.GetComponent<engine::RectTransform>();
    auto* to = mover.GetComponent<engine::RectTransform>();
    if (from && to && from->LaidOut()) to->SetWindowPosition(from->WindowCenter());
}

}  // namespace

void OfferLegendWeapon::Bind(engine::Binder& bind) {
    bind.Field("mermaid", mermaid).Field("chooseBlade", chooseBlade);
    bind.Field("btnPlayHome", btnPlayHome).Field("btnPlayEndGame", btnPlayEndGame);
    bind.Action("OnClickPlay", &OfferLegendWeapon::OnClickPlay);
    bind.Action("OnClickEquip1", &OfferLegendWeapon::OnClickEquip1);
    bind.Action("OnClickEquip2", &OfferLegendWeapon::OnClickEquip2);
    bind.Action("OnClickEquip3", &OfferLegendWeapon::OnClickEquip3);
}

bool OfferLegendWeapon::Show(const GUIParams& parameters) {
    equipped_ = false;
    SetShown(mermaid, true);
    SetShown(chooseBlade, false);
    SetShown(btnPlayHome, false);
    SetShown(btnPlayEndGame, false);
    auto gui = GUIManagerBase::instance();
    ChoseFish* home = gui && gui->IsShowed(GUIName::GUI_ChoseFishHandler)
                          ? gui->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler)
                          : nullptr;
    // Looked up only when the home screen is not showing, so at most one screen is covered even if
    // both are up.
    EndGameV2* result = !home && gui && gui->IsShowed(GUIName::GUI_EndGameV2Handler)
                            ? gui->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler)
                            : nullptr;
    coveredGroup_.Reset();
    coveredButton_.Reset();
    if (home) {
        SetShown(btnPlayHome, true);
        coveredGroup_ = home->btnPlayGroup;
        // The home button is faded while the result button is deactivated, so RestoreCoveredPlay
        // has to undo each in its own way.
        if (home->btnPlayGroup) SetGroupAlpha(*home->btnPlayGroup, 0);
        btnPlayPos = home->btnPlayTrySkin;
    } else if (result) {
        SetShown(btnPlayEndGame, true);
        if (result->btnPlay) {
            coveredButton_ = result->btnPlay;
            result->btnPlay->SetActive(false);
            // Placed once, here; the home copy is moved again in each Update instead, because its
            // target may shift.
            if (btnPlayEndGame) Follow(*btnPlayEndGame, *result->btnPlay);
        }
    }
    return GUIBase::Show(parameters);
}

void OfferLegendWeapon::Hide(const GUIParams& parameters) { GUIBase::Hide(parameters); }

void OfferLegendWeapon::Update() {
    GUIBase::Update();
    if (btnPlayHome && btnPlayPos) Follow(*btnPlayHome, *btnPlayPos);
}

void OfferLegendWeapon::OnBackKeyAndroid() {
    // A match is already being started, so the back key must not close the offer or bring the old
    // button back.
    if (equipped_) return;
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
    RestoreCoveredPlay();
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_OfferLegendWeaponHandler);
}

// Clearing the references at the end makes a second call harmless.
void OfferLegendWeapon::RestoreCoveredPlay() {
    if (coveredGroup_) SetGroupAlpha(*coveredGroup_, 1);
    if (coveredButton_) coveredButton_->SetActive(true);
    coveredGroup_.Reset();
    coveredButton_.Reset();
}

void OfferLegendWeapon::OnClickPlay() {
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
    SetShown(mermaid, false);
    SetShown(chooseBlade, true);
    // The blades are the way on now; the Play copies would cover the row.
    SetShown(btnPlayHome, false);
    SetShown(btnPlayEndGame, false);
}

void OfferLegendWeapon::OnClickEquip1() { Equip(0); }
void OfferLegendWeapon::OnClickEquip2() { Equip(1); }
void OfferLegendWeapon::OnClickEquip3() { Equip(2); }

void OfferLegendWeapon::Equip(int which) {
    // One match per showing, however fast the taps come.
    if (equipped_) return;
    // Set before the hide and the match start, so a second tap arriving meanwhile is dropped.
    equipped_ = true;
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_OfferLegendWeaponHandler);
    GameService* game = FindService<GameService>();
    auto users = UserDataService::instance();
    if (!game || !users || !users->userData) return;
    // The index must be 0 to 2: OnClickEquip2 passes 1, which picks "plasma" from kBlades.
    game->PlayGame(users->userData->PlayerName, users->userData->FishIdSelected, kBlades[which], "relic");
}
