/*
 * Decides when the rating prompt may come and handles its stars, Rate button and closing. The
 * rated flag and the schedule step live in the preference store with a copy in memory, filled on
 * the first read and replaced on each write. IsShowRate checks the schedule and advances it in the
 * same call, so it should be asked only when a yes will really open the prompt. Once open,
 * OnStarClicked sets curStar, OnRateClicked acts on it, and the Rate, close and back key paths all
 * leave through Close.
 */
#include "screens/rating.h"

#include "app/game_service.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "services/analytics/analytic_service.h"
#include "services/rating_service.h"

#include <optional>
#include <string>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

constexpr const char* kRatedKey = "IS_RATED";
constexpr const char* kStepKey = "CUR_RATE_STEP";
constexpr int kStars = 5;

// Empty means not read yet, which differs from a stored false or a step of 0.
std::optional<bool> gRated;
std::optional<int> gStep;

// Without user data the level counts as 0, which is enough for step 0 but not for the later steps.
int PlayerLevel() {
    auto service = UserDataService::instance();
    return service && service->userData ? service->userData->Level : 0;
}

}  // namespace

bool Rating::IsRated() {
    if (!gRated) gRated = PlayerPrefsHelper::GetInt(kRatedKey, 0) == 1;
    return *gRated;
}

void Rating::IsRated(bool value) {
    gRated = value;
    PlayerPrefsHelper::SetInt(kRatedKey, value ? 1 : 0);
    PlayerPrefsHelper::Save();
}

int Rating::CurRateStep() {
    if (!gStep) gStep = PlayerPrefsHelper::GetInt(kStepKey, 0);
    return *gStep;
}

void Rating::CurRateStep(int value) {
    gStep = value;
    PlayerPrefsHelper::SetInt(kStepKey, value);
    PlayerPrefsHelper::Save();
}

// Only the memory copies go; the stored values stay, and the next getter reads them again.
void Rating::ForgetCache() {
    gRated.reset();
    gStep.reset();
}

bool Rating::IsShowRate() {
    int step = CurRateStep();
    // The step test also guards the table below: it has four entries, so a step of 4 must never
    // reach the lookup.
    if (IsRated() || step > 3) return false;
    int level = PlayerLevel();
    // The level each step waits for before the prompt may come again.
    static constexpr int kLevelOfStep[] = {0, 4, 6, 8};
    if (level < kLevelOfStep[step]) return false;
    // One yes moves one step, however high the level is. An unrated player at level 10 on step 0
    // passes 0, 4, 6 and 8 on four calls in a row, and the step ends at 4.
    CurRateStep(step + 1);
    // The last yes closes the schedule for good by marking the player as rated, even if this
    // prompt is then closed without a star.
    if (step == 3) IsRated(true);
    return true;
}

void Rating::Bind(engine::Binder& bind) {
    // Binding again starts from an empty list, so the indexes keep matching Star1 to Star5.
    StarGroup.clear();
    for (int i = 0; i < kStars; ++i) {
        engine::Ref<engine::Object> star;
        bind.Field("Star" + std::to_string(i + 1), star);
        StarGroup.push_back(star);
    }
    bind.Field("rateButton", rateButton);
    bind.Action("OnRateClicked", &Rating::OnRateClicked);
    bind.Action("OnCloseClicked", &Rating::OnCloseClicked);
}

bool Rating::Show(const GUIParams& parameters) {
    for (int i = 0; i < static_cast<int>(StarGroup.size()); ++i) {
        engine::Object* star = StarGroup[i].Get();
        if (!star) continue;
        if (engine::Object* on = star->Find("active")) on->SetActive(false);
        if (engine::Object* off = star->Find("inactive")) off->SetActive(true);
        if (auto* button = star->GetComponent<engine::Button>()) {
            // The star buttons outlive one showing, so the old handler is dropped first; otherwise
            // each reopening would add one more call per press. The index is captured by value
            // because the loop variable is gone by the time of the press.
            button->onClick.Clear();
            button->onClick.Add(this, [this, i] { OnStarClicked(i); });
        }
    }
    curStar = 0;
    if (rateButton) rateButton->interactable = false;
    return GUIBase::Show(parameters);
}

void Rating::OnStarClicked(int index) {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    // Stars count from 1 while the index counts from 0: pressing index 2 gives curStar 3 and
    // lights stars 0 to 2.
    curStar = index + 1;
    if (rateButton) rateButton->interactable = curStar > 0;
    for (int i = 0; i < static_cast<int>(StarGroup.size()); ++i) {
        engine::Object* star = StarGroup[i].Get();
        if (!star) continue;
        if (engine::Object* on = star->Find("active")) on->SetActive(i <= index);
        if (engine::Object* off = star->Find("inactive")) off->SetActive(i > index);
    }
}

void Rating::OnRateClicked() {
    if (curStar <= 0) return;  // nothing chosen yet: the button is off anyway
    if (auto game = GameService::instance()) game->PlayBtnPress();
    // Fewer than five stars skip the platform's review, but they are still logged and still mark
    // the player as rated.
    if (curStar == kStars) {
        std::string appId;
        if (auto game = GameService::instance()) appId = game->FirebaseRemoteConfig.AppId;
        if (auto review = RatingService::instance()) review->Rating(appId);
    }
    if (auto analytics = AnalyticService::instance())
        analytics->LogEvent("rating", AnalyticService::EventData{{"star", AnalyticService::Value(curStar)}},
                            ANALYTIC_MODULE::FIREBASE);
    IsRated(true);
    Close();
}

void Rating::OnCloseClicked() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    Close();
}

void Rating::OnBackKeyAndroid() { Close(); }

void Rating::Close() {
    // The prompt comes through the popup queue; closing lets the next one follow.
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_RatingHandler);
}
