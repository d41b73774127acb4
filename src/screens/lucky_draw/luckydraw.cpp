/*
 * Swings an arrow across a row of prize sectors and pays out the one it stands on when the player
 * draws. Update calls Step, which moves curAngle and keeps IndexSelected in line with it while
 * isInited is true. OnDrawClicked freezes the arrow and asks for a video; success hands the chosen
 * sector to OnDrawed, failure sets the arrow moving again. data is emptied before either callback
 * runs, so one Show reports at most one outcome.
 */
#include "screens/lucky_draw/luckydraw.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/shown.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <fmt/format.h>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

void Luckydraw::Bind(engine::Binder& bind) {
    bind.Field("ArrowTran", ArrowTran).Field("NoThankGo", NoThankGo).Field("MultipleText", MultipleText);
    bind.Field("sectors", sectors);
    bind.Action("OnDrawClicked", &Luckydraw::OnDrawClicked);
    bind.Action("OnCloseClicked", &Luckydraw::OnCloseClicked);
}

void Luckydraw::ReadSectors() {
    ItemList.clear();
    if (!sectors) return;
    std::vector<LuckydrawSector*> found;
    sectors->GetComponentsInChildren(found, true);
    // The order found is kept, and Step and SectorAt need it to run from the highest angle to the
    // lowest.
    for (const LuckydrawSector* s : found) ItemList.push_back({s->Angle, s->Multiple, static_cast<ItemType>(s->Type)});
}

bool Luckydraw::Show(const GUIParams& parameters) {
    const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
    data = given ? std::optional<Data>(*given) : std::nullopt;
    ReadSectors();
    timeSkip = 5;
    curAngle = ItemList.empty() ? 0 : ItemList.front().Angle;
    if (ArrowTran) ArrowTran->transform.localEulerAngles.z = curAngle;
    curDirection = -1;
    engine::SetShown(NoThankGo, false);
    drawing_ = false;
    isInited = true;
    return GUIBase::Show(parameters);
}

// Takes the last sector whose angle is not below the given one: with 60, 30, 0 and -30, an angle
// of 20 gives index 1, and one above 60 falls back to 0.
int Luckydraw::SectorAt(const std::vector<ItemInfo>& list, float angle) {
    int index = 0;
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[i].Angle >= angle) index = i;
    return index;
}

void Luckydraw::Step(float deltaTime) {
    if (!isInited || ItemList.empty()) return;
    curAngle += deltaTime * Speed * static_cast<float>(curDirection);
    // The turning points lie 15 degrees below the first and last angles: with 60 and -30 the arrow
    // swings between 45 and -45, where SectorAt still gives the first and last sector.
    const float upper = ItemList.front().Angle - 15, lower = ItemList.back().Angle - 15;
    if (curAngle >= upper) {
        curAngle = upper;
        curDirection = -1;
    } else if (curAngle <= lower) {
        curAngle = lower;
        curDirection = 1;
    }
    IndexSelected = SectorAt(ItemList, curAngle);
    if (ArrowTran) ArrowTran->transform.localEulerAngles.z = curAngle;
    if (MultipleText) MultipleText->SetText(fmt::format("(x{0})", ItemList[IndexSelected].Multiple));
}

void Luckydraw::Update() {
    GUIBase::Update();
    const float dt = static_cast<float>(GetEngine().Time().deltaTime);
    Step(dt);
    // Counts on even while the arrow is frozen, so the decline appears about five seconds after
    // Show.
    if (timeSkip > 0) {
        timeSkip -= dt;
        if (timeSkip <= 0) engine::SetShown(NoThankGo, true);
    }
}

void Luckydraw::OnDrawClicked() {
    // One video per draw: a second tap while it plays asks for nothing more.
    if (drawing_ || ItemList.empty()) return;
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    drawing_ = true;
    // Step does nothing from here on, so IndexSelected still names the sector under the arrow when
    // the video ends.
    isInited = false;
    if (auto analytics = AnalyticService::instance()) analytics->OnLuckyDrawClick();
    AdsManager::Instance()->ShowRewardVideoAds(
        "Luckydraw", AdsManager::RewardedDone(this, [this](bool success, const std::string&) {
            drawing_ = false;
            if (!success) {
                isInited = true;
                AdsManager::ShowNoAdWarning();
                return;
            }
            ItemInfo chosen = ItemList[IndexSelected];
            std::optional<Data> record = std::move(data);
            data.reset();
            if (record && record->OnDrawed) record->OnDrawed(chosen);
            if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_LuckydrawHandler);
        }));
}

void Luckydraw::OnCloseClicked() {
    auto gui = GUIManagerBase::instance();
    if (!gui || !gui->IsShowed(GUIName::GUI_LuckydrawHandler)) return;
    isInited = false;
    // A video still on its way pays nothing once the player has declined.
    std::optional<Data> record = std::move(data);
    data.reset();
    if (record && record->OnClosed) record->OnClosed();
    gui->HideGUI(GUIName::GUI_LuckydrawHandler);
}

void Luckydraw::OnBackKeyAndroid() {
    // The back key declines, but only once the decline is offered.
    if (NoThankGo && NoThankGo->ActiveSelf()) OnCloseClicked();
}
