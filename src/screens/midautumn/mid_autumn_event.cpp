/*
 * Runs the Mid-Autumn pass screen: reward cells, a slider along the track and a label counting
 * fragments within the current step. The first Show builds the cells; every Show then calls
 * SetUpProgression, which copies the saved pass into members and picks what to animate. Two
 * animations run side by side: Update moves the slider from its saved position to the new target,
 * while a routine counts the label through each level gained and saves its place between legs.
 * Closing the screen for the first time also unlocks the event map.
 */
#include "screens/midautumn/mid_autumn_event.h"

#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/shown.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/binder.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/midautumn/gui_item_mid_autumn_event.h"
#include "screens/ocean/ocean_tutorial.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <algorithm>
#include <cmath>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

// When several premium rows share a level, the last in list order wins. The result points into the
// given list, so it holds only while that list is unchanged.
const MidAutumnEventItemData* LastPremiumOfLevel(const std::vector<MidAutumnEventItemData>& rows, int level) {
    const MidAutumnEventItemData* found = nullptr;
    for (const auto& row : rows)
        if (row.TicketType == MidAutumnItemType::Premium && row.requireUnlock.level == level) found = &row;
    return found;
}

// Halves to the even neighbour, as every counting label rounds.
int RoundEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void MidAutumnEvent::Bind(engine::Binder& bind) {
    bind.Field("freeItemParent", freeItemParent).Field("premiumItemParent", premiumItemParent);
    bind.Field("flaglevelParent", flaglevelParent).Field("mask", mask).Field("btnBuyTicket", btnBuyTicket);
    bind.Field("curSlider", curSlider).Field("fragmentTrackProgression", fragmentTrackProgression);
    bind.Action("OnClickClose", &MidAutumnEvent::OnClickClose);
    bind.Action("OnClickBuyTicket", &MidAutumnEvent::OnClickBuyTicket);
}

void MidAutumnEvent::CreateCells() {
    // Cells are built once per view; later showings reuse them and rely on OnEndShowing to refresh
    // their looks.
    if (created_) return;
    created_ = true;
    timeRun = 1.2f;
    auto config = GameConfigManager::instance();
    // A copy of the table, kept because the progression code below searches it again on each
    // showing. Without a config it is empty and no cells are made.
    listItem = config ? config->FishDataConfig->MidAutumnItemDatas : std::vector<MidAutumnEventItemData>{};
    listGuiItem.clear();
    auto& library = engine::UiSystem::Get(GetEngine()).Library();
    for (const auto& row : listItem) {
        bool free = row.TicketType == MidAutumnItemType::Free;
        engine::Object* parent = free ? freeItemParent.Get() : premiumItemParent.Get();
        engine::Object* made = parent ? library.InstantiateTemplate(free ? freeItem : premiumItem, parent, true) : nullptr;
        auto* cell = made ? made->GetComponent<GUI_ItemMidAutumnEvent>() : nullptr;
        if (!cell) {
            engine::Log::Error("MidAutumnEvent: no cell for row {}", row.Id);
            continue;
        }
        cell->Init(row.Id, row.requireUnlock);
        listGuiItem.emplace_back(cell);
        // Only free rows bring a level flag, so each step is flagged once and not again for its
        // premium reward.
        if (!free || !flaglevelParent) continue;
        engine::Object* flag = library.InstantiateTemplate(flagItem, flaglevelParent.Get(), true);
        auto* mark = flag ? flag->GetComponent<GUI_FragmentMidAutumn>() : nullptr;
        if (!mark) continue;
        // The flag compares against the running total of the row, while its text shows only the
        // fragments of that one step.
        mark->curFragment = static_cast<float>(row.requireUnlock.fragmentTotal);
        if (mark->fragmentText) mark->fragmentText->SetText(std::to_string(row.requireUnlock.fragmentUnlock));
        listFragmentTrack.emplace_back(mark);
    }
    if (curSlider) curSlider->SetValueWithoutNotify(0);
    curTime = 0;
    for (auto& cell : listGuiItem)
        if (cell) cell->CheckButton();
}

bool MidAutumnEvent::Show(const GUIParams& parameters) {
    CreateCells();
    // Restarts the slider's run, so each showing plays it from the saved position.
    curTime = 0;
    UserDataService* users = Users();
    // Owning either ticket, at the full or the reduced price, removes the buy button.
    if (users && (users->CheckPackagePurchared("com.velmor.originmidautumnticket") ||
                  users->CheckPackagePurchared("com.velmor.discountmidautumnticket")))
        engine::SetShown(btnBuyTicket, false);
    if (users && users->userData->midAutumn.isDoneProgression) {
        currentNumber = 250;
        if (fragmentTrackProgression) fragmentTrackProgression->SetText("250");
        startValue = targetValue = kSliderMax;
    }
    SetUpProgression();
    engine::LogDebug("start value: {}", startValue);
    engine::LogDebug("target value: {}", targetValue);
    return GUIBase::Show(parameters);
}

// Turns a fragment total into a slider position: the level's own position plus the share of the
// next step already gathered. With valueOwned 3, a row total of 30, a next step of 20 and a total
// of 40, the result is 3 + 10 / 20 = 3.5.
float MidAutumnEvent::TargetValue(const std::vector<MidAutumnEventItemData>& rows, int level, float total) {
    if (const MidAutumnEventItemData* n = LastPremiumOfLevel(rows, level)) {
        const MidAutumnEventRequire& r = n->requireUnlock;
        // A row with no next step would divide by zero, so it counts as a step of 1 and the clamp
        // below holds the result on the track.
        float step = r.fragmentNextUnlock > 0 ? static_cast<float>(r.fragmentNextUnlock) : 1.0f;
        return std::clamp(r.valueOwned + (total - static_cast<float>(r.fragmentTotal)) / step, 0.0f, kSliderMax);
    }
    // No row for this level: the track's start below the first level, its end past the last.
    int highest = -1;
    for (const auto& row : rows)
        if (row.TicketType == MidAutumnItemType::Premium) highest = std::max(highest, row.requireUnlock.level);
    // With no premium rows at all, highest stays -1 and the slider rests at 0 whatever the level.
    return level > highest && highest >= 0 ? kSliderMax : 0.0f;
}

void MidAutumnEvent::SetUpProgression() {
    UserDataService* users = Users();
    if (!users) return;
    const MidAutumnEventInfo& pass = users->userData->midAutumn;
    fragmentTotal = pass.fragmentTotal;
    oldLevel = pass.oldLevel;
    level = pass.curLevel;
    levelDistance = level - oldLevel;
    trackProgression = pass.fragmentTrackProgression;
    track = pass.fragmentTrack;
    fragmentTrackOwned = pass.fragmentTrackOwned;
    listCheckLevel.clear();
    // Both ends are included: going from level 2 to level 4 collects the rows of levels 2, 3 and
    // 4. The row of the old level is needed because its next step is the one the label was in the
    // middle of.
    for (const auto& row : listItem)
        if (row.TicketType == MidAutumnItemType::Premium && oldLevel <= row.requireUnlock.level && row.requireUnlock.level <= level)
            listCheckLevel.push_back(row);
    const MidAutumnEventItemData* check = LastPremiumOfLevel(listItem, level);
    itemCheckProgression = check ? std::optional(*check) : std::nullopt;
    const MidAutumnEventItemData* need = LastPremiumOfLevel(listItem, pass.curLevel);
    itemNeedCheck = need ? std::optional(*need) : std::nullopt;
    // Read before SetMidAutumnShown is handed the new target, so the slider still starts from the
    // position shown last time.
    startValue = pass.CurrentValue;
    targetValue = TargetValue(listItem, pass.curLevel, fragmentTotal);
    // A total that differs from the one the track last accounted for means there is something to
    // count up. Otherwise the label goes straight to its resting number.
    if (pass.fragmentTrackTotal != fragmentTotal && itemCheckProgression) {
        Start(&MidAutumnEvent::RunProgressionTrack);
    } else if (!itemNeedCheck) {
        // A level without its row: the label shows the whole total.
        ShowNumber(fragmentTotal);
    } else {
        engine::LogDebug("nothing");
        ShowNumber(track);
    }
    users->SetMidAutumnShown(targetValue, trackProgression, track);
    CheckDiscountTicket();
}

void MidAutumnEvent::ShowNumber(float value) {
    currentNumber = RoundEven(value);
    if (fragmentTrackProgression) fragmentTrackProgression->SetText(std::to_string(currentNumber));
}

// Counts the label from one number to another, taking timeRun divided by speed seconds. The speed
// must be above 0, or t never passes timeRun and the loop does not end; the callers pass 1 or a
// count of legs.
engine::Routine MidAutumnEvent::RunTrack(float from, float to, float speed) {
    engine::LogDebug(" start {}", from);
    engine::LogDebug("end {}", to);
    float t = 0;
    while (t <= timeRun) {
        ShowNumber(from + std::clamp(t / timeRun, 0.0f, 1.0f) * (to - from));
        t += static_cast<float>(GetEngine().Time().deltaTime) * speed;
        co_await engine::Wait::Frames(1);
    }
    // The last frame of the loop can stop short of the end, so the exact number is written here.
    ShowNumber(to);
}

// Replays the gained fragments on the label, one leg per level step. trackProgression is where the
// next leg starts and track is the number the label rests on; both are saved as legs finish, so an
// interrupted run leaves the finished legs recorded.
engine::Routine MidAutumnEvent::RunProgressionTrack() {
    UserDataService* users = Users();
    if (!users || !itemCheckProgression) co_return;
    // These are taken as locals before the first wait, because another showing rewrites the
    // members while this routine is suspended.
    const float owned = fragmentTrackOwned;
    const float checkTotal = static_cast<float>(itemCheckProgression->requireUnlock.fragmentTotal);
    const float remainder = fragmentTotal - checkTotal;
    const int distance = levelDistance;
    // Passing null hands over the start of the next leg alone, with no resting number, since a leg
    // that fills its step is not the last one.
    auto savePosition = [&] { users->SaveMidAutumnTrack(trackProgression, nullptr); };
    auto saveBoth = [&] { users->SaveMidAutumnTrack(trackProgression, &track); };
    float sum = 0;
    // No level gained: the label just moves on within its step, for example from 4 to 7 with 3 new
    // fragments.
    if (distance == 0) {
        track = trackProgression + owned;
        co_await RunTrack(trackProgression, track, 1.0f);
        trackProgression = track;
        saveBoth();
    } else if (distance > 0 && fragmentTotal > checkTotal) {
        for (int i = 0; i <= distance; ++i) {
            if (listCheckLevel.empty()) continue;
            // Copied, because the front row may be erased or the list rebuilt while a leg is
            // waiting.
            const MidAutumnEventRequire r = listCheckLevel.front().requireUnlock;
            // Up to distance + 1 legs share the run: two levels gained give a speed of 3, so each
            // leg lasts 0.4 of the 1.2 seconds and the label keeps pace with the slider.
            const float speed = static_cast<float>(distance + 1);
            if (oldLevel != 0) {
                // sum is what the legs so far have used up. At 15 of a 20 step with 25 new
                // fragments, the first leg uses 5 and fills the step. With a next step of 30, sum
                // becomes 35, more than 25, so the second leg counts from 0 to the remainder, 20.
                sum += static_cast<float>(r.fragmentNextUnlock) - trackProgression;
                if (owned - sum > 0) {
                    co_await RunTrack(trackProgression, static_cast<float>(r.fragmentNextUnlock), speed);
                    trackProgression = 0;
                    savePosition();
                } else if (owned - sum < 0) {
                    track = remainder;
                    co_await RunTrack(trackProgression, track, speed);
                    trackProgression = track;
                    saveBoth();
                }
                // The last row is kept, so later passes still have a front row to read.
                if (listCheckLevel.size() > 1) listCheckLevel.erase(listCheckLevel.begin());
            } else if (listCheckLevel.size() == 1) {
                // Starting from level 0 there is no earlier row, so the step being filled is this
                // row's own fragmentUnlock instead of a previous row's fragmentNextUnlock.
                sum += static_cast<float>(r.fragmentUnlock) - trackProgression;
                if (owned - sum > 0) {
                    co_await RunTrack(trackProgression, static_cast<float>(r.fragmentUnlock), speed);
                    engine::LogDebug("test 1");
                    trackProgression = 0;
                    savePosition();
                    // Prepares the closing pass over the same row. With fragmentUnlock 10, a next
                    // step of 20 and 14 owned from 0, the first pass counts to 10; sum then goes
                    // from 20 to 30, which exceeds 14, and the second pass counts to the
                    // remainder, 4.
                    sum = static_cast<float>(r.fragmentNextUnlock);
                } else if (owned - sum < 0) {
                    track = remainder;
                    co_await RunTrack(trackProgression, track, speed);
                    engine::LogDebug("test 2");
                    trackProgression = track;
                    saveBoth();
                }
            } else {
                sum += static_cast<float>(r.fragmentUnlock) - trackProgression;
                if (owned - sum > 0) {
                    co_await RunTrack(trackProgression, static_cast<float>(r.fragmentUnlock), speed);
                    trackProgression = 0;
                    savePosition();
                } else if (owned - sum < 0) {
                    track = remainder;
                    co_await RunTrack(trackProgression, track, speed);
                    trackProgression = track;
                    saveBoth();
                }
                // Safe to erase without a size test, since this branch runs only with at least two
                // rows in the list.
                listCheckLevel.erase(listCheckLevel.begin());
            }
        }
    } else if (distance > 0 && fragmentTotal == checkTotal) {
        // The total lands exactly on the level's mark, so there is no remainder and one leg fewer
        // than above: each of the distance legs ends on a full step.
        for (int i = 0; i < distance; ++i) {
            if (listCheckLevel.empty()) continue;
            const MidAutumnEventRequire r = listCheckLevel.front().requireUnlock;
            float target = static_cast<float>(oldLevel != 0 ? r.fragmentNextUnlock : r.fragmentUnlock);
            co_await RunTrack(trackProgression, target, static_cast<float>(distance));
            trackProgression = 0;
            // The label rests on the full step, such as 20, while the next count starts from 0.
            track = target;
            saveBoth();
            if (listCheckLevel.size() > 1) listCheckLevel.erase(listCheckLevel.begin());
        }
    }
}

void MidAutumnEvent::RunSlider() {
    if (curTime < timeRun) {
        curTime += static_cast<float>(GetEngine().Time().deltaTime);
        // The share is clamped, so the frame that passes timeRun lands exactly on the target and
        // no closing write is needed. From 2 to 4, at 0.6 of 1.2 seconds, the value is 3.
        newValue = startValue + (targetValue - startValue) * std::clamp(curTime / timeRun, 0.0f, 1.0f);
    } else {
        // The mask is lifted only after the slider has finished its run.
        engine::SetShown(mask, false);
    }
    // The track's units are scaled to the slider's 0 to 1, and the value is set without notifying,
    // as this is display and not input.
    if (curSlider) curSlider->SetValueWithoutNotify(std::clamp(newValue / kSliderMax, 0.0f, 1.0f));
}

void MidAutumnEvent::Update() {
    GUIBase::Update();
    RunSlider();
}

void MidAutumnEvent::OnEndShowing() {
    GUIBase::OnEndShowing();
    // On a repeated showing this is what picks up levels gained since the last one, because
    // CreateCells returns early by then.
    for (auto& cell : listGuiItem)
        if (cell) cell->CheckButton();
    if (UserDataService* users = Users()) users->Save(true);
    if (auto ads = AdsManager::instance()) ads->HideBannerAds();
}

void MidAutumnEvent::Hide(const GUIParams& parameters) {
    if (UserDataService* users = Users()) users->Save(true);
    // Brings back the banner that OnEndShowing hid.
    if (auto ads = AdsManager::instance()) ads->ShowBannerAds();
    GUIBase::Hide(parameters);
}

// Runs with each showing and opens the ticket popup for a player at level 13 or above who lacks
// the full-price ticket and has not been offered the discount yet; at level 12 nothing happens.
void MidAutumnEvent::CheckDiscountTicket() {
    UserDataService* users = Users();
    if (!users) return;
    const MidAutumnEventInfo& pass = users->userData->midAutumn;
    if (users->CheckPackagePurchared("com.velmor.originmidautumnticket") || pass.curLevel < 13 ||
        pass.isShowPopupDiscountTicket)
        return;
    users->OfferMidAutumnDiscount();
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_MidAutumnTicketPopupHandler);
}

void MidAutumnEvent::OnClickClose() {
    auto gui = GUIManagerBase::instance();
    // One close: the back key or a second tap while it hides does nothing more.
    if (!gui || !gui->IsShowed(GUIName::GUI_MidAutumnEventHandler)) return;
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    gui->HideGUI(GUIName::GUI_MidAutumnEventHandler);
    UserDataService* users = Users();
    // The map part below belongs to the first close only; once the map is marked as shown, closing
    // just hides the screen.
    if (!users || users->userData->midAutumn.isShowMap) return;
    users->UnlockMap("midautumn");
    // The map screen is told which screen lies beneath the pass. The home screen is tried first,
    // then the two result screens, and with none of them showing it is not opened.
    std::optional<OceanTutorial::Placement> placement;
    if (gui->IsShowed(GUIName::GUI_ChoseFishHandler)) placement = OceanTutorial::Placement::Home;
    else if (gui->IsShowed(GUIName::GUI_EndGameV2Handler)) placement = OceanTutorial::Placement::EndGame;
    else if (gui->IsShowed(GUIName::GUI_EndGameEndlessHandler)) placement = OceanTutorial::Placement::EndGame_Endless;
    if (placement) gui->ShowGUI(GUIName::GUI_MapOceanHandler, {*placement});
    // Marked even when no map screen was opened, so the unlock is not repeated on the next close.
    users->MarkMidAutumnMapShown();
}

// Only opens the ticket popup and reports the tap; no purchase is started here.
void MidAutumnEvent::OnClickBuyTicket() {
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_MidAutumnTicketPopupHandler);
    if (auto analytics = AnalyticService::instance()) analytics->ClickBuyAtBattlePassMidAutumn();
}
