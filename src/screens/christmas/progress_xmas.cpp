/*
 * Runs the pass panel's slider up from the saved widget state. Init loads that state, then either
 * shows the finished pass at once or starts LevelRoutine, which takes a plan from
 * pass_track::PlanWidget and plays it: draw the level, fill the slider and, when a level is full,
 * let its reward picture leave before the next is drawn. The new state is stored once, on the
 * plan's last step. While the steps play, the result screen's input is locked and running_ stops
 * the switch back.
 */
#include "screens/christmas/progress_xmas.h"

#include "data/fish_assets_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/shown.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/binder.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/christmas/battle_pass_xmas_tutorial.h"
#include "screens/christmas/xmas_event.h"
#include "screens/end_game_v2.h"
#include "screens/switch_progression_xmas.h"
#include "services/analytics/analytic_service.h"

#include <algorithm>
#include <cmath>
#include <string>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// Null when the service or its data is not there, so callers test the result. LevelRoutine asks
// again after its waits instead of relying on a pointer taken before them.
UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

void SetText(const engine::Ref<engine::Label>& label, float value) {
    if (label) label->SetText(std::to_string(pass_track::RoundHalfEven(value)));
}

// The picture of a level's reward.
std::string RewardSprite(const XmasEventItemData& row) {
    // An empty result means that no picture was found, and MakePicture then leaves the template's
    // own sprite in place.
    auto tables = GameConfigManager::Instance();
    const FishAssetsConfig* assets = tables ? tables->FishAssetsConfig.get() : nullptr;
    if (!assets) return {};
    auto item = [&](const char* name) {
        const ItemChrismasAsset* a = assets->FindItemAssetById(name);
        return a ? a->ItemImage : std::string();
    };
    switch (row.requireUnlock.ItemType) {
        case ItemType::Fish: {
            const FishAsset* a = assets->FindFishAssetById(row.Id);
            return a ? a->Img : std::string();
        }
        case ItemType::Blade: {
            const BladeAsset* a = assets->FindBladeAssetById(row.Id);
            return a ? a->Img : std::string();
        }
        case ItemType::Trail: {
            const TrailAsset* a = assets->FindTrailAssetById(row.Id);
            return a ? a->Img : std::string();
        }
        case ItemType::Map: {
            const MapAsset* a = assets->FindMapAssetById(row.Id);
            return a ? a->Img : std::string();
        }
        case ItemType::Stocking: return item("stocking");
        case ItemType::Coin: return item("3coins");
        case ItemType::Diamond: return item("diamond");
        case ItemType::Buff:
            // Buff rows are told apart by a part of their Id, so an Id such as "x2_coin_3" gives
            // the coin picture. An Id holding neither part gets none.
            if (row.Id.find("x2_fragment") != std::string::npos) return item("x2_fragment");
            if (row.Id.find("x2_coin") != std::string::npos) return item("x2_coin");
            return {};
        default: return {};
    }
}

// Takes the first matching row, as PlanWidget does through FirstOfLevel, so the size drawn for a
// level is the size its step was planned with. The pointer leads into the shared config rows and
// is not owned here.
const XmasEventItemData* PremiumRowOf(int level) {
    for (const XmasEventItemData& row : XmasEvent::ContentRows())
        if (row.TicketType == XmasItemType::Premium && row.requireUnlock.level == level) return &row;
    return nullptr;
}

}  // namespace

void GUI_ProgressXmas::Bind(engine::Binder& bind) {
    bind.Field("btnBP", btnBP).Field("btnSwitchProgress", btnSwitchProgress).Field("InstanceParent", InstanceParent);
    bind.Field("showPos", showPos).Field("hidePos", hidePos).Field("curSlider", curSlider);
    bind.Field("runText", runText).Field("targetText", targetText).Field("levelBPText", levelBPText);
    bind.Action("OnClickBtnBP", &GUI_ProgressXmas::OnClickBtnBP);
    bind.Action("OnClickSwitchBack", &GUI_ProgressXmas::OnClickSwitchBack);
}

void GUI_ProgressXmas::Init() {
    UserDataService* users = Users();
    if (!users) return;
    const XmasEventInfo& xmas = users->userData->xmas;
    // The old run has to stop before the state is loaded again, or two routines would move the
    // same slider. A stopped routine never reaches its own end, so running_ is cleared here by
    // hand.
    StopAllRoutines();
    running_ = false;
    // A level saved out of the pass's range reads as its nearest end.
    levelIsShow = std::clamp(xmas.lastLevelSlider == 0 ? 1 : xmas.lastLevelSlider, 1, kLastLevel);
    timeRun = 0.7f;
    if (levelBPText) levelBPText->SetText(std::to_string(levelIsShow));
    // A saved number that is negative or not finite reads as 0, so the plan and the slider work
    // from finite amounts: -5 becomes 0.
    fragmentOwned = std::isfinite(xmas.fragmentSliderOwned) ? std::max(0.0f, xmas.fragmentSliderOwned) : 0;
    startValue = std::isfinite(xmas.fragmentSliderProgression) ? std::max(0.0f, xmas.fragmentSliderProgression) : 0;
    // A finished pass or the VIP ticket has nothing left to count up, so no routine starts and
    // running_ stays false.
    if (xmas.isDoneProgression || xmas.isBuyTicketVip) {
        Finished();
        return;
    }
    Start(&GUI_ProgressXmas::LevelRoutine);
}

// Draws the end state directly, without a level row: the "christmaself" picture, 250 of 250 and
// level 31.
void GUI_ProgressXmas::Finished() {
    if (itemClone) GetEngine().Destroy(itemClone.Get());
    itemClone.Reset();
    auto tables = GameConfigManager::Instance();
    const FishAsset* elf = tables && tables->FishAssetsConfig ? tables->FishAssetsConfig->FindFishAssetById("christmaself") : nullptr;
    if (InstanceParent) {
        auto& library = engine::UiSystem::Get(GetEngine()).Library();
        if (engine::Object* picture = library.InstantiateTemplate("XmasWidgetPicture", InstanceParent.Get())) {
            if (auto* image = picture->GetComponent<engine::Image>(); image && elf) image->SetSprite(elf->Img);
            if (showPos) picture->SetWorldPosition(showPos->WorldPosition());
            picture->transform.localScale = {3, 3, 1};
            itemClone = picture;
        }
    }
    SetButtons(true);
    SetText(runText, kDoneFragments);
    SetText(targetText, kDoneFragments);
    // Must be set before SetSlider, which divides by it; 250 over 250 puts the slider at its end.
    maxValue = kDoneFragments;
    SetSlider(kDoneFragments);
    if (levelBPText) levelBPText->SetText(std::to_string(kLastLevel));
    if (UserDataService* users = Users()) users->Save(true);
}

void GUI_ProgressXmas::MakePicture(int level) {
    // The old picture goes first, even when the new level has no row, so at most one picture is
    // held and itemClone is empty after an early return.
    if (itemClone) GetEngine().Destroy(itemClone.Get());
    itemClone.Reset();
    const XmasEventItemData* row = PremiumRowOf(level);
    if (!row || !InstanceParent) return;
    auto& library = engine::UiSystem::Get(GetEngine()).Library();
    engine::Object* picture = library.InstantiateTemplate("XmasWidgetPicture", InstanceParent.Get());
    if (!picture) return;
    if (auto* image = picture->GetComponent<engine::Image>()) {
        std::string sprite = RewardSprite(*row);
        if (!sprite.empty()) image->SetSprite(sprite);
    }
    if (showPos) picture->SetWorldPosition(showPos->WorldPosition());
    picture->transform.localScale = {3, 3, 1};
    itemClone = picture;
}

// Takes fragments, not a fraction, and scales them by maxValue: 12 of 50 puts the slider at 0.24.
// With maxValue at 0 the slider stays at 0 instead of dividing by zero.
void GUI_ProgressXmas::SetSlider(float value) {
    if (curSlider) curSlider->SetValueWithoutNotify(maxValue > 0 ? std::clamp(value / maxValue, 0.0f, 1.0f) : 0);
}

// maxValue is set before the texts and the slider, which both read it. A level without a premium
// row shows 0 as its target and an empty slider.
void GUI_ProgressXmas::DrawLevel(int level, float value) {
    MakePicture(level);
    const XmasEventItemData* row = PremiumRowOf(level);
    maxValue = row ? static_cast<float>(row->requireUnlock.fragmentUnlock) : 0;
    SetText(targetText, maxValue);
    SetText(runText, value);
    SetSlider(value);
    if (levelBPText) levelBPText->SetText(std::to_string(level));
}

void GUI_ProgressXmas::SetButtons(bool interactable) {
    for (auto* o : {btnBP.Get(), btnSwitchProgress.Get()})
        if (o)
            if (auto* b = o->GetComponent<engine::Button>()) b->interactable = interactable;
}

void GUI_ProgressXmas::LockScreenInput(bool locked) {
    // The result screen this panel stands on: the timed one, or the endless one built on it.
    EndGameV2* screen = nullptr;
    // Climbs from the parent and stops at the nearest object that carries the screen. When the
    // panel stands on no such screen, nothing is locked.
    for (engine::Object* o = GetObject().Parent(); o && !screen; o = o->Parent()) screen = o->GetComponent<EndGameV2>();
    if (!screen) return;
    if (screen->UserInputCanvas) {
        // Both flags change together: one governs whether the controls react, the other whether
        // the group catches taps at all.
        screen->UserInputCanvas->interactable = !locked;
        screen->UserInputCanvas->blocksRaycasts = !locked;
    }
    if (screen->shopGo)
        if (auto* group = screen->shopGo->GetComponent<engine::CanvasGroup>()) {
            group->interactable = !locked;
            group->blocksRaycasts = !locked;
        }
}

// Plays the plan over many frames. The rows and the plan are locals of the routine, so the step
// references stay valid across its waits. Both ways out of the loop reach the unlocking below it.
engine::Routine GUI_ProgressXmas::LevelRoutine() {
    running_ = true;
    std::vector<pass_track::LevelRow> rows = XmasEvent::PremiumRows(XmasEvent::ContentRows());
    pass_track::WidgetPlan plan = pass_track::PlanWidget(rows, levelIsShow, startValue, fragmentOwned);
    UserDataService* users = Users();
    if (plan.steps.empty()) {
        DrawLevel(levelIsShow, startValue);
    } else {
        auto analytics = AnalyticService::Instance();
        for (std::size_t i = 0; i < plan.steps.size(); ++i) {
            const pass_track::WidgetStep& step = plan.steps[i];
            const bool last = i + 1 == plan.steps.size();
            DrawLevel(step.level, step.from);
            targetValue = step.to;
            if (step.to == step.max)
                engine::Log::Info("targetValue 1 {}", targetValue);
            else
                engine::Log::Info("targetValue 2 {}", targetValue);
            LockScreenInput(true);
            co_await RunSlider(step.from, step.to);
            // Only the plan's last step can leave a level unfilled. It stores where the slider
            // stopped, with nothing left to count, so the same fragments do not run again.
            if (!step.levelUp) {
                if ((users = Users())) users->SetXmasWidgetState(step.to, 0, levelIsShow);
                startValue = 0;
                fragmentOwned = 0;
                break;
            }
            SetSlider(0);
            // The level just filled is kept before the number moves on, because analytics reports
            // the level passed and not the one now shown. Passing level 31 reports 31, and the
            // panel stays on 31.
            const int passed = levelIsShow;
            levelIsShow = std::min(levelIsShow + 1, kLastLevel);
            if (levelBPText) levelBPText->SetText(std::to_string(levelIsShow));
            if (analytics) {
                analytics->PassLevelXmas(passed);
                analytics->Day0UserGetLevelXmas(passed);
            }
            // Levels passed midway are not stored, so a run stopped before its last step leaves
            // the stored state as it was. On the last step it is stored before the picture leaves,
            // not after that wait.
            if (last && (users = Users())) users->SetXmasWidgetState(0, 0, levelIsShow);
            co_await Leave();
            startValue = 0;
            // Takes off what this step used: after a step from 5 to 20, 40 owned becomes 25, the
            // same count PlanWidget made.
            fragmentOwned -= step.to - step.from;
            if (last) {
                // Exactly full: the next level's reward waits at 0.
                DrawLevel(levelIsShow, 0);
            }
        }
    }
    // End.
    if ((users = Users())) users->Save(true);
    // Buttons and screen input come back before the tutorial checks, since each of those can end
    // the routine early.
    SetButtons(true);
    LockScreenInput(false);
    running_ = false;
    auto gui = GUIManagerBase::instance();
    // The overlay is queued only while isShowWelcomeBP is unset, and not when it or one of the two
    // screens tested next is already showing.
    if (!users || !gui || users->userData->xmas.isShowWelcomeBP) co_return;
    if (gui->IsShowed(GUIName::GUI_TutorialCoinHandler) || gui->IsShowed(GUIName::GUI_OfferLegendWeaponHandler)) co_return;
    if (gui->IsShowed(GUIName::GUI_BattlePassXmasTutorialHandler)) co_return;
    gui->ShowGUIQueue(GUIName::GUI_BattlePassXmasTutorialHandler,
                      {BattlePassXmasTutorial::Data{engine::Ref<GUI_ProgressXmas>(this)}});
}

// Moves the slider and the number evenly over timeRun. It counts unscaled time, so a changed game
// time scale does not slow or stop it.
engine::Routine GUI_ProgressXmas::RunSlider(float from, float to) {
    engine::Log::Info(" startValue {}", from);
    engine::Log::Info("targetValue {}", to);
    SetSlider(from);
    float elapsed = 0;
    while (elapsed <= timeRun) {
        elapsed += static_cast<float>(GetEngine().Time().unscaledDeltaTime);
        // The clamp holds the last frame at the end value: at 0.72 s of 0.7 the share is 1, not
        // 1.03. From 5 to 20, half the time gives 12.5, which the text shows as 12.
        newValue = from + (to - from) * std::clamp(elapsed / timeRun, 0.0f, 1.0f);
        currentNumber = pass_track::RoundHalfEven(newValue);
        SetText(runText, newValue);
        SetSlider(newValue);
        co_await engine::Wait::Frames(1);
    }
    SetSlider(to);
}

// Slides the reward picture to hidePos while it fades, then destroys it. Without hidePos it fades
// where it stands, and without a picture only the wait remains.
engine::Routine GUI_ProgressXmas::Leave() {
    // A reference of its own, so the picture destroyed after the wait is the one that was faded,
    // whatever itemClone holds by then.
    engine::Ref<engine::Object> picture = itemClone;
    if (picture) {
        glm::vec3 from = picture->WorldPosition();
        glm::vec3 to = hidePos ? hidePos->WorldPosition() : from;
        std::vector<engine::Graphic*> graphics;
        picture->GetComponentsInChildren(graphics, true);
        std::vector<std::pair<engine::Ref<engine::Graphic>, float>> alphas;
        // Each graphic fades from its own alpha, so one that starts at 0.5 stands at 0.25 halfway
        // instead of jumping to full first.
        for (engine::Graphic* g : graphics) alphas.emplace_back(engine::Ref<engine::Graphic>(g), g->color.a);
        GetEngine().Tweens().Progress(picture.Get(), 0.3, [picture, from, to, alphas](float t) {
            // The picture or a part of it may be destroyed before the tween ends, so both are
            // tested on each call.
            if (!picture) return;
            picture->SetWorldPosition(from + (to - from) * t);
            for (auto& [g, a] : alphas)
                if (g) g->color.a = a * (1 - t);
        }).SetRealTime();
    }
    // Same length and same real clock as the tween, so the picture is not removed before its fade
    // has had its time.
    co_await engine::Wait::RealSeconds(0.3);
    if (picture) GetEngine().Destroy(picture.Get());
    // Cleared only when it still refers to this picture, so a newer one would be kept.
    if (itemClone == picture) itemClone.Reset();
}

void GUI_ProgressXmas::OnClickBtnBP() {
    auto gui = GUIManagerBase::instance();
    // One pass screen, however many taps.
    if (!gui || gui->IsShowed(GUIName::GUI_XmasEventHandler)) return;
    // Opened through the popup queue, which is why the pass screen's close button has to tell a
    // queued opening from a plain one.
    gui->ShowGUIQueue(GUIName::GUI_XmasEventHandler);
}

void GUI_ProgressXmas::OnClickSwitchBack() {
    // Ignored while the slider runs, so the panel is not switched away between a step and the
    // storing of its result.
    if (running_) return;
    for (engine::Object* o = GetObject().Parent(); o; o = o->Parent())
        if (auto* sw = o->GetComponent<SwitchProgressionXmas>()) {
            sw->SwitchBack();
            return;
        }
}
