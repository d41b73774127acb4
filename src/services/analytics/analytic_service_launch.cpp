// AnalyticService: launch, tutorial, errors and match events.
#include "services/find_service.h"
#include "services/analytics/analytic_service.h"

#include "framework/names/player_pref_keys.h"
#include "framework/names/tracking_name.h"
#include "save/player_prefs_helper.h"
#include "services/app_links.h"

#include <fmt/format.h>

namespace {
// Sends launch, tutorial, error and match events, some of them only once per install.
// OncePerInstall keeps a marker in PlayerPrefs for each key and skips the send when the marker is
// set; OnceWithDay0 builds on it and adds an extra event for players still on day 0. The tutorial
// steps go through OnceWithDay0, the first open and the finished loading through OncePerInstall
// directly. Error and match events have no marker and go out on every call. The keys are saved on
// the device, so a changed key makes its event go out once more.
constexpr const char* kD0LoadingCompleted = "D0LoadingCompleted";
}

// A missing key reads as 0, so the first call sends and stores 1; the second call reads 1 and
// returns before the send. The body sits in this source file, so the template can be used only
// where this definition is visible.
template <class F> void AnalyticService::OncePerInstall(const char* key, F&& send) {
    if (PlayerPrefsHelper::GetInt(key, 0) > 0) return;
    send();
    // Stored after the send on purpose of order: if the send throws, the key stays unset and the
    // next call tries again. With the two swapped, a failed send would lose the event for good.
    PlayerPrefsHelper::SetInt(key, 1);
    PlayerPrefsHelper::Save();
}

// One key covers both names, so the day-0 event can go out only together with the first plain one.
// A player who first gets here on day 0 sends both; one who first gets here on day 3 sends only
// the plain name, and later calls send nothing.
void AnalyticService::OnceWithDay0(const char* key, const char* day0Name, const char* name) {
    OncePerInstall(key, [&] {
        if (WholeDaysPlayed() == 0) Firebase(day0Name);
        Firebase(name);
    });
}

// The key holds 1 once the event has been sent, so a stored 1 means the first open is already
// past, whatever the key's name suggests.
void AnalyticService::DoFirstOpen() {
    OncePerInstall(PlayerPrefKeys::isFirstOpen, [&] {
        LogEvent(TrackingName::d0_first_open, EventData{{"deviceType", Value(std::string("Android"))}},
                 ANALYTIC_MODULE::FIREBASE);
    });
}

void AnalyticService::D0LoadingCompleted() {
    OncePerInstall(kD0LoadingCompleted, [&] { Firebase(TrackingName::d0_loading_completed); });
}

// Each step has its own key, so the steps are independent: no order is enforced, and a skipped
// step does not block later ones.
void AnalyticService::PassTutorial_Step0() {
    OnceWithDay0("Tutorial_Step0", TrackingName::d0_tutorial_step0, TrackingName::pass_tutorial_step0);
}
void AnalyticService::PassTutorial_Step1() {
    OnceWithDay0("Tutorial_Step1", TrackingName::d0_tutorial_step1, TrackingName::pass_tutorial_step1);
}
void AnalyticService::PassTutorial_Step2() {
    OnceWithDay0("Tutorial_Step2", TrackingName::d0_tutorial_step2, TrackingName::pass_tutorial_step2);
}
void AnalyticService::PassTutorial_Step3() {
    OnceWithDay0("Tutorial_Step3", TrackingName::d0_tutorial_step3, TrackingName::pass_tutorial_step3);
}
void AnalyticService::PassTutorial_Finished() {
    OnceWithDay0("Tutorial_Finished", TrackingName::d0_tutorial_finished, TrackingName::pass_tutorial_finished);
}
void AnalyticService::PassTutorial_Session1() {
    OnceWithDay0("Tutorial_Session1", TrackingName::d0_tutorial_session1, TrackingName::pass_tutorial_session1);
}
void AnalyticService::PassTutorial_Session2() {
    OnceWithDay0("Tutorial_Session2", TrackingName::d0_tutorial_session2, TrackingName::pass_tutorial_session2);
}
void AnalyticService::PassTutorial_Session3() {
    OnceWithDay0("Tutorial_Session3", TrackingName::d0_tutorial_session3, TrackingName::pass_tutorial_session3);
}

// The error name becomes the event name itself, so each distinct name is a separate event. Varying
// text belongs in the message parameter; the version tells which build reported it.
void AnalyticService::FireException(const std::string& errorName, const std::string& message) {
    LogEvent(errorName, EventData{{"message", Value(message)}, {"version", Value(std::string(AppLinks::version))}},
             ANALYTIC_MODULE::FIREBASE);
}

void AnalyticService::OnClickPlayGame() { Firebase(TrackingName::Play_game); }
void AnalyticService::WinNormal(const std::string& currentMapID) { Firebase(TrackingName::win_1st_game_ + currentMapID); }
// Sends a total first and then a name ending in the blade id, so wins can be counted overall and
// per blade. The timeout and lose events below do the same with the map id.
void AnalyticService::WinNomalRelic(const std::string& bladeId) {
    Firebase(TrackingName::game_relic_win_1st);
    Firebase(TrackingName::game_relic_win_1st_ + bladeId);
}
void AnalyticService::WinCombo(int combo) { Firebase(fmt::format("{}{}", TrackingName::win_combo_, combo)); }
void AnalyticService::WinTimeOut(const std::string& currentMapID) {
    Firebase(TrackingName::win_time_out_game);
    Firebase(TrackingName::win_time_out_ + currentMapID);
}
void AnalyticService::LoseNormal(const std::string& currentMapID) {
    Firebase(TrackingName::lose_normal_game);
    Firebase(TrackingName::lose_normal_ + currentMapID);
}
void AnalyticService::LoseBefore15s(const std::string& currentMapID) {
    Firebase(TrackingName::lose_before_15s_game);
    Firebase(TrackingName::lose_before_15s_ + currentMapID);
}
void AnalyticService::GameRelicWeapon(const std::string& bladeId) { Firebase(TrackingName::game_relic_play_ + bladeId); }
void AnalyticService::GameRelicWeaponTutorial(const std::string& bladeId) {
    Firebase(TrackingName::game_relic_tutorial_ + bladeId);
}
// The event name carries the item, not the level: levels 1, 2 and 3 stand for Snow_wand,
// Frozen_wand and Winter_storm.
void AnalyticService::ChooseBuffLv1() { Firebase(TrackingName::Extrabuff_snowbatlle_Snow_wand); }
void AnalyticService::ChooseBuffLv2() { Firebase(TrackingName::Extrabuff_snowbatlle_Frozen_wand); }
void AnalyticService::ChooseBuffLv3() { Firebase(TrackingName::Extrabuff_snowbatlle_Winter_storm); }
void AnalyticService::PlayWithOutBuff() { Firebase(TrackingName::Play_with_out_buff); }

void AnalyticService::OnReviveClick() {
    // The callback may be unset, so it is tested before it is called; an unset one counts as a
    // base match.
    bool endless = AppLinks::endlessMatch && AppLinks::endlessMatch();
    Firebase(endless ? TrackingName::revive_videoads_endless : TrackingName::revive_videoads_base);
}
void AnalyticService::OnClickReviveByDiamond() { Firebase(TrackingName::revive_by_diamond); }
void AnalyticService::OnTimeoutClick() { Firebase(TrackingName::timeout_videoads); }
void AnalyticService::OnLuckyDrawClick() { Firebase(TrackingName::luckydraw_videoads); }
// The value and item are part of the name: value 3 with item Coin gives the prefix followed by
// x_3_Item_Coin.
void AnalyticService::LuckyDrawItemValue(int value, const std::string& itemName) {
    FirebaseAppsflyer(fmt::format("{}x_{}_Item_{}", TrackingName::luckydraw_watch_, value, itemName));
}
// The round is part of the event name, so each round is its own event, while the playing flag
// travels as a parameter.
void AnalyticService::EndlessEndEvent(int round, bool isplaying) {
    LogEvent(fmt::format("{}{}", TrackingName::endless_end_round, round), EventData{{"isPlayed", Value(isplaying)}},
             ANALYTIC_MODULE::FIREBASE_APPSFLYER);
}
void AnalyticService::TrySkin(const std::string& id) {
    Firebase(TrackingName::Try_Skin);
    // The same constant serves as the full name above and as the prefix here, and no separator is
    // added before the id.
    Firebase(TrackingName::Try_Skin + id);
}
