#pragma once
// The week's endless leaderboard: the top records in a recycling list (a medal
// and a colour for the first three), the player's own row with the player's
// place, an icon for the state of the last upload, and a countdown to Monday
// 00:00 UTC when the week's board starts afresh. It shows a loading indicator
// until the board has been read (at most 5 seconds), and says the board is
// unavailable when the last read failed or the store never answered.
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "framework/bus/message.h"
#include "framework/gui/gui_base.h"
#include "services/user_point.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
class RecyclingGrid;
class RecyclingGridItem;
}  // namespace engine

class LeaderboardData;

class LeaderboardPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {};

    // How long the popup waits for the board before it shows what it has.
    static constexpr double kLoadTimeoutSeconds = 5.0;

    std::optional<Data> data;
    engine::Ref<engine::Object> LoadingPointGo, LeaderboardGo, LoginFacebookGo;
    engine::Ref<engine::RecyclingGrid> ListGlobal;
    engine::Ref<LeaderboardData> MyUserData;
    bool isInit = false;
    std::vector<UserPoint> listusers;
    bool isFinishLoadingLeaderboard = false;
    std::vector<std::string> UploadIconStatus;  // idle, uploading, success, fail
    engine::Ref<engine::Image> UploadIcon;
    engine::Ref<engine::Label> timerLeaderboard;
    engine::Ref<engine::Object> UnavailableGo, EmptyGo;
    engine::RoutineHandle checkTimeout, TimerCountdown;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBeginHidding() override;
    void OnBackKeyAndroid() override;
    void Update() override;

    void LoadingLeaderboard();
    void UpdateTimer();
    void UpdateTime(std::chrono::seconds countdown);
    void OnUpdateLeaderboard(const Message& message);
    void FinishLoadingLeaderboard();
    engine::RecyclingGridItem* OnGetLoopListViewItem(engine::RecyclingGrid& list, int index);
    void OnCloseClick();
    void OnClickLoginFacebook() {}

    // The countdown's text for a remaining time.
    static std::string CountdownText(std::chrono::seconds countdown);
    // Whether the list shows the board as unavailable.
    bool ShowsUnavailable() const { return unavailable_; }

private:
    engine::Routine ICheckTimeout();
    engine::Routine ITimerCountdown(std::chrono::seconds remaining);
    void Listen(bool on);
    void ShowMyRow();

    engine::CallbackId subscription_ = 0;
    bool unavailable_ = false;
};
