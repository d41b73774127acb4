/*
 * Runs the two tutorial steps by laying the overlay's own buttons over the real ones of the result
 * screen and the home screen. Showing it picks the step from whichever of those screens is up, and
 * taps are passed on to that screen's own click methods. The second step's button is put back in
 * place on each update. Tapping it starts the try-out, marks the tutorial as shown and hides the
 * overlay.
 */
#include "screens/tutorial_try_skin.h"

#include "app/game_service.h"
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

namespace {

// Puts `element` where `target` stands on screen, across views.
void PlaceOver(const engine::Ref<engine::Object>& element, const engine::Ref<engine::Object>& target) {
    if (!element || !target) return;
    auto* from = target->GetComponent<engine::RectTransform>();
    auto* to = element->GetComponent<engine::RectTransform>();
    // A target that is not laid out yet leaves the element where it is; Update repeats the call
    // for the try-skin button, so a later frame places it.
    if (from && to && from->LaidOut()) to->SetWindowPosition(from->WindowCenter());
}

// Null stands for a hidden view as well as a missing manager, so callers need only one check.
template <class View> View* ShownView(int id) {
    auto gui = GUIManagerBase::instance();
    if (!gui || !gui->IsShowed(id)) return nullptr;
    return gui->GetGUI<View>(id);
}

}  // namespace

void TutorialTrySkin::Bind(engine::Binder& bind) {
    bind.Field("step1Endgame", step1Endgame).Field("step2Home", step2Home);
    bind.Field("btnHome", btnHome).Field("btnTrySkin", btnTrySkin);
    bind.Action("OnClickHome", &TutorialTrySkin::OnClickHome);
    bind.Action("OnClickPlayTrySkin", &TutorialTrySkin::OnClickPlayTrySkin);
}

bool TutorialTrySkin::Show(const GFramework::GUI::GUIParams& parameters) {
    // The result screen wins when both are up; with neither, the overlay opens with its steps
    // unchanged.
    if (ShownView<EndGameV2>(GUIName::GUI_EndGameV2Handler)) Step1();
    else if (ShownView<ChoseFish>(GUIName::GUI_ChoseFishHandler)) Step2();
    return GUIBase::Show(parameters);
}

void TutorialTrySkin::Step1() {
    EndGameV2* result = ShownView<EndGameV2>(GUIName::GUI_EndGameV2Handler);
    if (!result) return;
    if (step1Endgame) step1Endgame->SetActive(true);
    if (step2Home) step2Home->SetActive(false);
    // The real button's place is taken over first, then the real one is switched off so that the
    // two don't show together.
    PlaceOver(btnHome, result->homeGo);
    if (result->homeGo) result->homeGo->SetActive(false);
}

void TutorialTrySkin::Step2() {
    ChoseFish* home = ShownView<ChoseFish>(GUIName::GUI_ChoseFishHandler);
    if (!home) return;
    if (step1Endgame) step1Endgame->SetActive(false);
    if (step2Home) step2Home->SetActive(true);
    // The carousel moves on before anything is placed, so the try-out is for the next fish.
    home->OnClickNextSkin();
    FollowHomeTrySkin();
    // Zero alpha hides the real button but leaves its object active, so its position can still be
    // followed; OnClickPlayTrySkin sets alpha back to 1.
    if (home->btnPlayTrySkin)
        if (auto* group = home->btnPlayTrySkin->GetComponent<engine::CanvasGroup>()) group->alpha = 0;
}

void TutorialTrySkin::Update() {
    GUIBase::Update();
    FollowHomeTrySkin();
}

void TutorialTrySkin::FollowHomeTrySkin() {
    if (!btnTrySkin) return;
    if (ChoseFish* home = ShownView<ChoseFish>(GUIName::GUI_ChoseFishHandler)) PlaceOver(btnTrySkin, home->btnPlayTrySkin);
}

void TutorialTrySkin::OnClickHome() {
    PlayBtnPress();
    if (EndGameV2* result = ShownView<EndGameV2>(GUIName::GUI_EndGameV2Handler)) result->OnClickHome();
}

void TutorialTrySkin::OnClickPlayTrySkin() {
    ChoseFish* home = ShownView<ChoseFish>(GUIName::GUI_ChoseFishHandler);
    if (!home) return;
    auto service = UserDataService::instance();
    // The tutorial's try-out needs no video.
    service->isUseTrySkin = true;
    // Play has to run after isUseTrySkin is set, so that it already finds the flag.
    home->OnPlayClicked();
    service->MarkTrySkinTutorialShown();
    if (home->btnPlayTrySkin)
        if (auto* group = home->btnPlayTrySkin->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
    // A match start closes every view; when Play led elsewhere instead (the offline
    // offer, the relic message), the overlay steps aside so nothing waits behind it.
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_TutorialTrySkinHandler);
}

void TutorialTrySkin::PlayBtnPress() {
    if (auto coordinator = GameService::instance()) coordinator->PlayBtnPress();
}
