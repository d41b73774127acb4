/*
 * Runs the matchmaking screen: one row per given name, each reporting back when it finishes, until
 * enough have completed to call the opener's OnCompleted. Rows are built from a template once and
 * reused by later showings. Meanwhile Update animates the title and reports a wait that lasts too
 * long, and CheckInternet stops the running rows when the network is gone.
 */
#include "screens/random_nationality.h"

#include "data/content_random.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/binder.h"
#include "engine/ui/xml/ui_library.h"
#include "platform/reachability.h"
#include "platform/services.h"
#include "screens/random_player_child.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIParams;

void RandomNationality::Bind(engine::Binder& bind) {
    bind.Field("TitleText", TitleText).Field("PlayerParent", PlayerParent);
}

// Returns the row for an index, building it if its slot is missing or empty. Callers must ask for
// indexes in ascending order from 0, because a new row is appended at the end of the list whatever
// the index. Gives null when there is no parent or the template lacks the component.
RandomPlayerChild* RandomNationality::Row(std::size_t index) {
    if (index < playerList.size() && playerList[index]) return playerList[index].Get();
    if (!PlayerParent) return nullptr;
    engine::Object* made = engine::UiSystem::Get(GetEngine()).Library().InstantiateTemplate(PlayerPrefab, PlayerParent.Get());
    RandomPlayerChild* row = made ? made->GetComponent<RandomPlayerChild>() : nullptr;
    if (!row) {
        engine::Log::Error("The matchmaking row template '{}' gives no RandomPlayerChild", PlayerPrefab);
        // The object was already created under PlayerParent, so it is destroyed here or it would
        // stay in the layout.
        if (made) GetEngine().Destroy(made);
        return nullptr;
    }
    made->transform.localScale = {1, 1, 1};
    if (index < playerList.size())
        playerList[index] = row;
    else
        playerList.emplace_back(row);
    return row;
}

bool RandomNationality::Show(const GUIParams& parameters) {
    isFireStuck = false;
    checkStartTime = GetEngine().Time().realtimeSinceStartup;
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    // Showing without parameters keeps the earlier record and runs its rows again; a parameter of
    // another type leaves no record, so no row starts.
    if (data) {
        successCount = 0;
        auto& random = data::ContentRandom(data::kCosmeticStream);
        for (std::size_t i = 0; i < data->botNames.size(); ++i) {
            RandomPlayerChild* row = Row(i);
            if (!row) break;
            const NameInfo& name = data->botNames[i];
            // Init comes before activation, so the row already has its country, name and callback
            // when it becomes active.
            row->Init(name.Country, name.Name, random.Range(0.25f, 1.75f), {this, [this] { OnRowCompleted(); }});
            row->GetObject().SetActive(true);
        }
        startCheckInternet = true;
        currentTime = 0;
    }
    return GUIBase::Show(parameters);
}

void RandomNationality::OnEndShowing() { AdsManager::Instance()->ShowBannerAds(); }

void RandomNationality::Hide(const GUIParams& parameters) {
    // Rows are only hidden, which lets Row hand them out again next time.
    for (auto& row : playerList)
        if (row) row->GetObject().SetActive(false);
    GUIBase::Hide(parameters);
}

void RandomNationality::OnRowCompleted() {
    ++successCount;
    // Fixed at ten, the rows of a full room, not the number of names given.
    if (successCount == RowsToComplete && data) {
        // Cleared before the callback, so if OnCompleted shows this popup again, the check that
        // Show arms is not switched off afterwards.
        startCheckInternet = false;
        if (data->OnCompleted) data->OnCompleted();
    }
}

void RandomNationality::CheckInternet() {
    if (!startCheckInternet) return;
    if (!platform::Services::HasCurrent() || platform::Services::Current().Reachability().IsReachable()) return;
    // Disarmed before the rows are stopped, so one loss of network stops them once per showing.
    startCheckInternet = false;
    // Rows left hidden from an earlier showing are not running.
    for (auto& row : playerList)
        if (row && row->GetObject().ActiveSelf() && !row->isStop) row->ForceStop();
}

void RandomNationality::Update() {
    GUIBase::Update();
    // Counts two units a second, and the whole part plus one is the number of dots: after 1.2
    // seconds the value is 2.4, which gives three dots. Passing 3 starts the cycle again, about
    // every 1.5 seconds.
    currentTime += 2 * static_cast<float>(GetEngine().Time().deltaTime);
    if (TitleText) {
        int dots = static_cast<int>(currentTime) + 1;
        TitleText->SetText(engine::Localization::Instance().Get("ID_GUI_COMMON_MATCHING") + std::string(dots, '.'));
    }
    if (currentTime > 3) currentTime = 0;
    // Measured on the real-time clock from Show, apart from the title's counter, and the flag
    // limits the event to one per showing.
    if (!isFireStuck && GetEngine().Time().realtimeSinceStartup - checkStartTime >= StuckSeconds) {
        isFireStuck = true;
        if (auto analytics = AnalyticService::Instance()) analytics->LogEvent("matching_stuck", ANALYTIC_MODULE::FIREBASE);
    }
}
