/*
 * Runs the leaderboard window from opening to closing. Show subscribes to the update message, asks
 * the manager for a fresh read and starts two routines: a timeout for the load and a one-second
 * countdown. Both the message and the timeout lead to FinishLoadingLeaderboard, which copies the
 * records into listusers and feeds the grid from there through OnGetLoopListViewItem.
 * isFinishLoadingLeaderboard tells the two ways apart. Update separately polls the manager's
 * upload status for the icon.
 */
#include "screens/leaderboard/leaderboard_popup.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/shown.h"
#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/xml/binder.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/leaderboard/leaderboard_data.h"
#include "services/date_time_util.h"
#include "services/leaderboard_manager.h"

#include <fmt/format.h>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

void LeaderboardPopup::Bind(engine::Binder& bind) {
    bind.Field("LoadingPointGo", LoadingPointGo).Field("LeaderboardGo", LeaderboardGo);
    bind.Field("ListGlobal", ListGlobal).Field("MyUserData", MyUserData);
    bind.Field("UploadIcon", UploadIcon).Field("timerLeaderboard", timerLeaderboard);
    bind.Optional("LoginFacebookGo", LoginFacebookGo);
    bind.Field("UnavailableGo", UnavailableGo).Field("EmptyGo", EmptyGo);
    // The upload icon's four looks stand in the file as hidden pictures.
    UploadIconStatus.clear();
    for (const char* id : {"UploadIdle", "UploadUploading", "UploadSuccess", "UploadFail"}) {
        engine::Ref<engine::Image> look;
        bind.Field(id, look);
        // A missing picture still adds an empty name, because Update finds a look by its position
        // in this list: 0 idle, 1 uploading, 2 success, 3 fail.
        UploadIconStatus.push_back(look ? look->SpriteName() : std::string());
    }
    bind.Action("OnCloseClick", &LeaderboardPopup::OnCloseClick);
    bind.Action("OnClickLoginFacebook", &LeaderboardPopup::OnClickLoginFacebook);
}

bool LeaderboardPopup::Show(const GUIParams& parameters) {
    // Showing without parameters keeps the data of an earlier call; parameters that hold no Data
    // clear it.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    SetShown(LoginFacebookGo, false);
    // Subscribed before the read is asked for, so its answer cannot slip past.
    Listen(true);
    LoadingLeaderboard();
    UpdateTimer();
    return GUIBase::Show(parameters);
}

void LeaderboardPopup::Listen(bool on) {
    auto bus = on ? MessageBus::instance() : MessageBus::GetInstance(false);
    if (!bus) return;
    // An earlier subscription goes first, so showing the popup twice without hiding it still
    // leaves one; 0 stands for none.
    if (subscription_) bus->Unsubscribe(MessageBusType::OnLeaderboardUpdated, subscription_);
    subscription_ = 0;
    if (on) subscription_ = bus->Subscribe(MessageBusType::OnLeaderboardUpdated, this, &LeaderboardPopup::OnUpdateLeaderboard);
}

void LeaderboardPopup::OnBeginHidding() {
    Listen(false);
    GUIBase::OnBeginHidding();
}

void LeaderboardPopup::LoadingLeaderboard() {
    SetShown(LoadingPointGo, true);
    SetShown(LeaderboardGo, false);
    SetShown(UnavailableGo, false);
    SetShown(EmptyGo, false);
    isFinishLoadingLeaderboard = false;
    if (auto board = LeaderboardManager::instance()) board->RefreshPlayerList();
    // The own row shows at once, with the place known so far.
    ShowMyRow();
    // A timeout left from an earlier opening would cut this wait short: reopened after 3 seconds,
    // it would fire 2 seconds into the new load.
    Stop(checkTimeout);
    checkTimeout = Start(&LeaderboardPopup::ICheckTimeout);
}

engine::Routine LeaderboardPopup::ICheckTimeout() {
    co_await engine::Wait::RealSeconds(kLoadTimeoutSeconds);
    FinishLoadingLeaderboard();
}

// Also serves updates that come after the timeout or after the first load: the subscription lasts
// until hiding starts, and each message rebuilds the list.
void LeaderboardPopup::OnUpdateLeaderboard(const Message&) {
    Stop(checkTimeout);
    isFinishLoadingLeaderboard = true;
    FinishLoadingLeaderboard();
}

void LeaderboardPopup::FinishLoadingLeaderboard() {
    auto board = LeaderboardManager::instance();
    listusers = board ? board->GetAllUsersData() : std::vector<UserPoint>{};
    engine::Log::Info("FinishLoadingLeaderboard::: {}", listusers.size());
    SetShown(LoadingPointGo, false);
    SetShown(LeaderboardGo, true);
    // The board is unavailable when its last read failed, or when no read has
    // come back by the time the popup stopped waiting.
    unavailable_ = !board || board->LastRead == LeaderboardManager::ReadResult::failed ||
                   (!isFinishLoadingLeaderboard && board->LastRead != LeaderboardManager::ReadResult::ok);
    // A timeout alone is not enough: if LastRead is still ok from an earlier read, the records
    // held are shown without the notice.
    SetShown(UnavailableGo, unavailable_);
    SetShown(EmptyGo, !unavailable_ && listusers.empty());
    const int count = static_cast<int>(listusers.size());
    if (ListGlobal) {
        if (!isInit) {
            isInit = true;
            ListGlobal->Init(count, this, [this](engine::RecyclingGrid& list, int index, int, int) {
                return OnGetLoopListViewItem(list, index);
            });
        } else {
            // The cell callback was given once and reads listusers afresh, so later loads pass
            // just the count; the refresh is needed because the same index may now hold another
            // record.
            ListGlobal->SetCount(count, true);
            ListGlobal->RefreshShown();
        }
    }
    ShowMyRow();
}

void LeaderboardPopup::ShowMyRow() {
    auto users = UserDataService::instance();
    auto board = LeaderboardManager::instance();
    // Without a board the rank falls back to -1, which the row shows as beyond the last place;
    // without user data the row is left as it was.
    if (MyUserData && users && users->userData)
        MyUserData->Init(users->GetMyUserPoint(), board ? board->GetMyUserRanking() : -1);
}

engine::RecyclingGridItem* LeaderboardPopup::OnGetLoopListViewItem(engine::RecyclingGrid& list, int index) {
    if (index < 0 || index >= static_cast<int>(listusers.size())) return nullptr;
    // The cell may have shown another record before, so Init must set it up each time; a template
    // without LeaderboardData gives null here.
    auto* row = dynamic_cast<LeaderboardData*>(list.NewItem("LeaderboardItem"));
    if (!row) return nullptr;
    row->Init(listusers[static_cast<std::size_t>(index)], index);
    return row;
}

void LeaderboardPopup::Update() {
    GUIBase::Update();
    auto board = LeaderboardManager::IsInstanceValid() ? LeaderboardManager::instance() : engine::Ref<LeaderboardManager>();
    if (!board || !UploadIcon) return;
    int look = -1;
    switch (board->UploadStatus) {
        case LeaderboardManager::UploadUserDataStatus::idle: look = 0; break;
        case LeaderboardManager::UploadUserDataStatus::uploading: look = 1; break;
        case LeaderboardManager::UploadUserDataStatus::success: look = 2; break;
        case LeaderboardManager::UploadUserDataStatus::fail: look = 3; break;
        case LeaderboardManager::UploadUserDataStatus::playerFetching: break;
    }
    if (look < 0 || look >= static_cast<int>(UploadIconStatus.size())) return;
    const std::string& sprite = UploadIconStatus[static_cast<std::size_t>(look)];
    if (!sprite.empty() && UploadIcon->SpriteName() != sprite) UploadIcon->SetSprite(sprite);
}

void LeaderboardPopup::UpdateTimer() {
    const engine::SystemTime now = GetEngine().Date().UtcNow();
    const engine::SystemTime end = DateTimeUtil::GetLastDayOfWeek(now, DayOfWeek::Monday);
    auto remaining = std::chrono::duration_cast<std::chrono::seconds>(end - now);
    Stop(TimerCountdown);
    UpdateTime(remaining);
    TimerCountdown = Start(&LeaderboardPopup::ITimerCountdown, remaining);
}

engine::Routine LeaderboardPopup::ITimerCountdown(std::chrono::seconds remaining) {
    // It runs on past zero; it ends with the popup.
    while (true) {
        co_await engine::Wait::RealSeconds(1.0);
        // It counts down from its own copy and does not read the clock again; the next Show does,
        // through UpdateTimer.
        remaining -= std::chrono::seconds(1);
        UpdateTime(remaining);
    }
}

// Each unit is what the larger ones leave over: 93784 seconds give 1D 2H 3M 4S, with no padding
// zeros.
std::string LeaderboardPopup::CountdownText(std::chrono::seconds countdown) {
    const long long total = countdown.count();
    const long long days = total / 86400;
    const long long hours = total % 86400 / 3600;
    const long long minutes = total % 3600 / 60;
    const long long seconds = total % 60;
    return engine::Localization::Substitute(
        "{0}: {1}D {2}H {3}M {4}S",
        {engine::Localization::Instance().Get("ID_GUI_WEEKLY_TOURNAMENT_RANKRESET"), std::to_string(days),
         std::to_string(hours), std::to_string(minutes), std::to_string(seconds)});
}

void LeaderboardPopup::UpdateTime(std::chrono::seconds countdown) {
    if (timerLeaderboard) timerLeaderboard->SetText(CountdownText(countdown));
}

void LeaderboardPopup::OnCloseClick() {
    if (auto board = LeaderboardManager::instance()) board->ToggleDatabase(false);
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_LeaderboardHandler);
}

void LeaderboardPopup::OnBackKeyAndroid() { OnCloseClick(); }
