/*
 * Collects the leaderboard manager's state, the saved best and the popup's widgets into one JSON
 * text. The manager is required, while the saved best and the popup each add their keys only when
 * present. Popup values are read from the labels and images themselves, so they show what is
 * displayed and not the data behind it. Row reads the listed rows and the player's own row alike.
 */
#include "leaderboard_dump.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_grid.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/leaderboard/leaderboard_data.h"
#include "screens/leaderboard/leaderboard_popup.h"
#include "services/leaderboard_manager.h"

#include <nlohmann/json.hpp>

namespace bladefin {

namespace {

// Each status is spelled out with no default case, so a new one needs a line here; until then it
// would show as an empty string.
const char* UploadName(LeaderboardManager::UploadUserDataStatus status) {
    switch (status) {
        case LeaderboardManager::UploadUserDataStatus::idle: return "idle";
        case LeaderboardManager::UploadUserDataStatus::uploading: return "uploading";
        case LeaderboardManager::UploadUserDataStatus::playerFetching: return "playerFetching";
        case LeaderboardManager::UploadUserDataStatus::success: return "success";
        case LeaderboardManager::UploadUserDataStatus::fail: return "fail";
    }
    return "";
}

const char* ReadName(LeaderboardManager::ReadResult result) {
    switch (result) {
        case LeaderboardManager::ReadResult::none: return "none";
        case LeaderboardManager::ReadResult::ok: return "ok";
        case LeaderboardManager::ReadResult::failed: return "failed";
    }
    return "";
}

// An unset reference counts as not visible, so callers need no null check of their own.
bool Visible(const engine::Ref<engine::Object>& o) { return o && o->ActiveInHierarchy(); }

// A missing label or image gives an empty string, so the row keeps the same keys whatever its
// widgets.
nlohmann::json Row(const LeaderboardData& row) {
    nlohmann::json j;
    j["rank"] = row.txtRank ? row.txtRank->Text() : "";
    j["name"] = row.txtUserName ? row.txtUserName->Text() : "";
    j["point"] = row.txtPoint ? row.txtPoint->Text() : "";
    // True only if the name label exists and does not interpret markup, so tags typed into a
    // player's name would appear as plain characters.
    j["plainName"] = row.txtUserName && !row.txtUserName->style.richText;
    int medal = 0;
    // An icon counts as shown when its alpha is above zero. Index 0 gives medal 1 and index 2
    // gives medal 3; 0 means no medal, and if several are visible the last one wins.
    for (std::size_t i = 0; i < row.ListIconRank.size(); ++i)
        if (row.ListIconRank[i] && row.ListIconRank[i]->color.a > 0) medal = static_cast<int>(i) + 1;
    j["medal"] = medal;
    j["avatar"] = row.avatarUser ? row.avatarUser->SpriteName() : "";
    return j;
}

}  // namespace

std::optional<std::string> LeaderboardDumpJson() {
    // Validity is asked before the instance is fetched, so a game with no manager gives nullopt.
    if (!LeaderboardManager::IsInstanceValid()) return std::nullopt;
    auto board = LeaderboardManager::instance();
    nlohmann::json j;
    j["node"] = board->dbref;
    j["week"] = board->CurrentWeekCount;
    j["year"] = board->CurrentYear;
    j["online"] = board->isOn;
    j["upload"] = UploadName(board->UploadStatus);
    j["read"] = ReadName(board->LastRead);
    j["records"] = board->listUserPoints.size();
    j["myRank"] = board->GetMyUserRanking();
    // The week's best as the saved document holds it.
    if (auto users = UserDataService::instance(); users && users->userData) {
        j["best"] = users->userData->pointHighestEndless;
        j["bestWeek"] = users->userData->weekCurrentEndless;
    }
    auto gui = GFramework::GUI::GUIManagerBase::instance();
    const int id = GFramework::GUI::GUIName::GUI_LeaderboardHandler;
    // Null when there is no GUI manager or the popup is not shown. The "popup" key is then absent
    // altogether, which differs from a popup whose list is empty.
    auto* popup = gui && gui->IsShowed(id) ? gui->GetGUI<LeaderboardPopup>(id) : nullptr;
    if (popup) {
        nlohmann::json p;
        p["loading"] = Visible(popup->LoadingPointGo);
        p["unavailable"] = Visible(popup->UnavailableGo);
        p["empty"] = Visible(popup->EmptyGo);
        p["timer"] = popup->timerLeaderboard ? popup->timerLeaderboard->Text() : "";
        p["uploadIcon"] = popup->UploadIcon ? popup->UploadIcon->SpriteName() : "";
        nlohmann::json rows = nlohmann::json::array();
        // Rows are read only while the list's panel is visible, so items left in a hidden grid are
        // not reported. Items of another type are skipped.
        if (popup->ListGlobal && Visible(popup->LeaderboardGo))
            for (engine::RecyclingGridItem* item : popup->ListGlobal->ShownItems())
                if (auto* row = dynamic_cast<LeaderboardData*>(item)) rows.push_back(Row(*row));
        p["rows"] = rows;
        // Read outside the panel check, so the player's own row is reported even while the list is
        // hidden.
        if (popup->MyUserData) p["own"] = Row(*popup->MyUserData);
        j["popup"] = p;
    }
    return j.dump();
}

}  // namespace bladefin
