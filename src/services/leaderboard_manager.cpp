/*
 * Reads the week's leaderboard node, ranks its records and uploads the player's best endless
 * score. Init settles the week, the player's record, the limits and the node name, and the reading
 * and uploading routines wait until that name is set and the database is connected. Both share
 * IsLoadingDatabase as a lock: each waits for it, takes it and lets its database callback release
 * it, so a read and an upload do not overlap. A finished read is announced on the message bus,
 * while an upload goes through UploadTransaction, which decides from the node's current text what
 * to write.
 */
#include "services/leaderboard_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/bus/message_bus.h"
#include "platform/cloud_database.h"
#include "platform/services.h"
#include "progression/progression_map_manager.h"  // layering: the database is wanted once the road passed endless
#include "save/user_data_service.h"
#include "services/date_time_util.h"
#include "services/remote_values.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cctype>

namespace {

using nlohmann::json;

// Null when no platform services exist, so callers test the result.
platform::CloudDatabase* Database() {
    return platform::Services::HasCurrent() ? &platform::Services::Current().Database() : nullptr;
}

// A record's "point" as the upload compares it: missing or unreadable counts as lowest.
std::int64_t PointOf(const json& record) {
    auto it = record.find(UserPoint::PointPath);
    if (it == record.end()) return INT64_MIN;
    // Tested before the signed case because the JSON library counts unsigned numbers as integers
    // too. Values above the signed maximum are clamped to it, since a plain conversion would turn
    // them negative and rank them lowest.
    if (it->is_number_unsigned())
        return it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : it->get<std::int64_t>();
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (it->is_string()) {
        auto point = UserPoint::CreatePointFromRecord(json{{UserPoint::UIDPath, "-"}, {UserPoint::PointPath, *it}}.dump());
        return point ? point->Point : INT64_MIN;
    }
    // Fractions, booleans, nulls and nested values end here.
    return INT64_MIN;
}

// An empty string counts as blank as well, because all_of holds for an empty range.
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void LeaderboardManager::OnCreated() {}

void LeaderboardManager::OnDestroyed() {
    // The game going away takes the client offline.
    if (auto* db = Database(); db && subscribed_) db->GoOffline();
}

// The prefix already ends in an underscore, so week 7 of 2025 gives "leaderboard_week__7_2025"
// with two in a row. Reads and uploads find the same node by this exact text.
std::string LeaderboardManager::NodeName() const {
    return fmt::format("{0}_{1}_{2}", AllScoreDataPath, CurrentWeekCount, CurrentYear);
}

void LeaderboardManager::RollWeekOver() {
    // A negative week means not worked out yet. Once set, week and year stay for the run, in step
    // with the node name that Init builds from them.
    if (CurrentWeekCount < 0) {
        const engine::SystemTime now = GetEngine().Date().UtcNow();
        CurrentWeekCount = DateTimeUtil::WeekOfYear(now);
        CurrentYear = DateTimeUtil::Year(now);
    }
    auto users = UserDataService::Instance();
    // Only the week number is compared, not the year.
    if (users && users->userData && users->userData->weekCurrentEndless != CurrentWeekCount)
        users->UpdateNewWeeklyData();
}

void LeaderboardManager::Init() {
    if (isInit) return;
    auto users = UserDataService::Instance();
    if (users && users->userData && users->userData->UID.empty())
        users->SetUserID(users->userData->UID, users->userData->PlayerName);
    // The week rolls over before the own record is built, so last week's best never
    // goes into this week's node.
    RollWeekOver();
    if (users && users->userData) LocalUserData = users->GetMyUserPoint();
    const FirebaseConfig& remote = RemoteValues::Get();
    // Taken once, as isInit stops later calls; limits fetched after this do not apply in this run.
    MaxTophighestPoint = remote.MaxLeaderboardRecoreds;
    MaxUserShowed = remote.MaxLeaderboardUserShowed;
    dbref = NodeName();
    if (auto* db = Database(); db && !subscribed_) {
        subscribed_ = true;
        db->ConnectedChanged.Add(this, [this](bool on) { OnConnected(on); });
        // Sets the starting state, which OnConnected then keeps current; both routines wait on
        // isOn.
        isOn = db->IsConnected();
    }
    isInit = true;
}

void LeaderboardManager::OnConnected(bool connected) {
    engine::Log::Info("Database: {}", connected ? "True" : "False");
    isOn = connected;
    // Dropping the uploading state lets UploadMyPoint accept a new call and stops IReadNode from
    // waiting on it. IsLoadingDatabase is left for the pending callback to clear.
    if (!connected) UploadStatus = UploadUserDataStatus::idle;
}

// Does nothing before Init has set the node name, or when already connected.
void LeaderboardManager::OpenDb() {
    if (auto* db = Database(); db && !dbref.empty() && !db->IsConnected()) db->GoOnline();
}

void LeaderboardManager::CloseDb() {
    if (auto* db = Database(); db && !dbref.empty() && db->IsConnected()) db->GoOffline();
}

void LeaderboardManager::ToggleDatabase(bool isActive) {
    if (isActive) OpenDb();
}

bool LeaderboardManager::isNeedDatabase() const {
    auto road = ProgressionMapManager::instance();
    auto users = UserDataService::Instance();
    if (!road || !users || !users->userData) return false;
    // A level of 0 or less counts as no unlock. With 12, a progression index of 11 gives false and
    // 12 gives true.
    int level = road->GetLevelUnlockItem("endless", "Map");
    return level > 0 && users->userData->CurrentIndexProgression >= level;
}

void LeaderboardManager::Announce() { MessageBus::Annouce(Message(MessageBusType::OnLeaderboardUpdated)); }

void LeaderboardManager::RefreshPlayerList() {
    Init();
    if (dbref.empty()) return;
    const double now = GetEngine().Time().realtimeSinceStartup;
    const double wait = RemoteValues::Get().LeaderboardTimeFetch;
    // With a wait of 60 and a fetch at second 100, a call at 130 just announces the records held,
    // and one at 160 reads again. An empty list skips the wait, so a board with nothing to show
    // can be retried at once.
    if (timeFetchData && now - *timeFetchData < wait && !listUserPoints.empty()) {
        engine::Log::Info("Database: RefreshPlayerList:: not ready : {}", now - *timeFetchData);
        Announce();
        return;
    }
    engine::Log::Info("Database: RefreshPlayerList");
    // Noted when the read is started, not when it ends, so the wait also covers a read still under
    // way.
    timeFetchData = now;
    Start(&LeaderboardManager::IReadNode);
}

// Reads without the waiting time, and does not move the fetch time that RefreshPlayerList checks.
void LeaderboardManager::GetPlayerList() {
    Init();
    Start(&LeaderboardManager::IReadNode);
}

engine::Routine LeaderboardManager::IReadNode() {
    OpenDb();
    while (IsLoadingDatabase || UploadStatus == UploadUserDataStatus::uploading || dbref.empty())
        co_await engine::Wait::Frames(1);
    // Taken before the wait for a connection, so other reads and uploads queue behind this one.
    IsLoadingDatabase = true;
    while (!isOn) co_await engine::Wait::Frames(1);
    // Looked up after the waits, since many frames may have passed since the routine began.
    platform::CloudDatabase* db = Database();
    if (!db) {
        IsLoadingDatabase = false;
        LastRead = ReadResult::failed;
        Announce();
        co_return;
    }
    db->Read(dbref, platform::CloudDatabase::ReadDone(this, [this](const platform::DatabaseRead& read) {
                 bool readable = false;
                 if (read.ok) {
                     readable = ReadChildren(read.value);
                     if (readable && foundPlayerInLeaderboard) Reconcile();
                 } else {
                     engine::Log::Warn("Database: the week's board could not be read: {}", read.error);
                 }
                 // Result and lock are settled before Announce, so a listener sees the final state
                 // and can start another operation.
                 LastRead = readable ? ReadResult::ok : ReadResult::failed;
                 IsLoadingDatabase = false;
                 Announce();
             }));
}

bool LeaderboardManager::ReadChildren(const std::string& nodeJson) {
    // Tells about this read alone, while the records themselves pile up across reads.
    foundPlayerInLeaderboard = false;
    // With exceptions off, broken text gives a discarded value, which is neither array nor object
    // and is turned down below.
    json node = json::parse(nodeJson, nullptr, false);
    // An empty node is an empty board; anything else but a list is not a board.
    if (node.is_null()) {
        engine::Log::Info("UserCount: {}", listUserPoints.size());
        return true;
    }
    // An object passes too: looping over it visits its values, so records stored under keys are
    // read like those in an array.
    if (!(node.is_array() || node.is_object()) || node.size() > kMostChildren) {
        engine::Log::Warn("Database: the week's node is not a list of records");
        return false;
    }
    {
        for (const json& child : node) {
            auto id = child.is_object() ? child.find(UserPoint::UIDPath) : child.end();
            if (!child.is_object() || id == child.end() || id->is_null()) {
                engine::Log::Warn("Bad data in sample.");
                continue;
            }
            std::optional<UserPoint> record = UserPoint::CreatePointFromRecord(child.dump());
            if (!record) continue;
            if (record->UID.empty()) {
                engine::Log::Warn("UID is null ");
                continue;
            }
            // Added on first sight of an id, which keeps readOrder_ free of duplicates and in step
            // with the map; the ranking methods look up each of its ids with at().
            if (!listUserPoints.count(record->UID)) readOrder_.push_back(record->UID);
            if (record->UID == LocalUserData.UID) foundPlayerInLeaderboard = true;
            listUserPoints[record->UID] = *record;
        }
    }
    engine::Log::Info("UserCount: {}", listUserPoints.size());
    return true;
}

// Takes a higher score from the board into the save: 1200 on the board against 900 saved is
// adopted, while an equal or lower one changes nothing.
void LeaderboardManager::Reconcile() {
    auto users = UserDataService::Instance();
    if (!users || !users->userData) return;
    auto it = listUserPoints.find(LocalUserData.UID);
    if (it == listUserPoints.end()) return;
    // Against the saved best, which may have moved since the record was built.
    if (static_cast<double>(it->second.Point) > static_cast<double>(users->userData->pointHighestEndless))
        users->TakeStoredHighestPoint(it->second.Point, it->second.Timestamp);
}

// Walks readOrder_ instead of the map, whose order is by id, so that the stable sort can keep ties
// in reading order.
std::vector<UserPoint> LeaderboardManager::GetAllUsersData() const {
    std::vector<UserPoint> all;
    for (const std::string& id : readOrder_) all.push_back(listUserPoints.at(id));
    std::stable_sort(all.begin(), all.end(), [](const UserPoint& a, const UserPoint& b) { return a.Point > b.Point; });
    // A negative limit is raised to 0 before the cast, which would otherwise make it a huge size.
    if (static_cast<int>(all.size()) > MaxUserShowed) all.resize(static_cast<std::size_t>(std::max(0, MaxUserShowed)));
    return all;
}

// Sorts by the same rule as GetAllUsersData so the places agree, but without its cut: with 50
// shown, a result of 73 is possible. Pointers spare copying the records.
int LeaderboardManager::GetMyUserRanking() const {
    std::vector<const UserPoint*> all;
    for (const std::string& id : readOrder_) all.push_back(&listUserPoints.at(id));
    std::stable_sort(all.begin(), all.end(), [](const UserPoint* a, const UserPoint* b) { return a->Point > b->Point; });
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->UID == LocalUserData.UID) return static_cast<int>(i);
    return -1;
}

void LeaderboardManager::UploadMyPoint() {
    auto users = UserDataService::Instance();
    // A new week starts before the record is built, so last week's best stays there.
    RollWeekOver();
    if (users && users->userData) LocalUserData = users->GetMyUserPoint();
    if (!isInit) {
        Init();
        engine::Log::Info("Need to call Init before Upload Point user");
    }
    // A second try, because the id may have become available during Init.
    if (LocalUserData.UID.empty() && users && users->userData) LocalUserData = users->GetMyUserPoint();
    if (LocalUserData.UID.empty()) {
        engine::Log::Warn("Error, could not found UID");
        return;
    }
    // The status turns to uploading inside IUpload after its waits, so this turns away calls made
    // while a transaction runs.
    if (UploadStatus == UploadUserDataStatus::uploading) {
        engine::Log::Info("UploadMyPoint, is updating !!");
        return;
    }
    Start(&LeaderboardManager::IUpload);
}

engine::Routine LeaderboardManager::IUpload() {
    OpenDb();
    while (!isOn || IsLoadingDatabase || dbref.empty()) co_await engine::Wait::Frames(1);
    platform::CloudDatabase* db = Database();
    if (!db) co_return;
    IsLoadingDatabase = true;
    UploadStatus = UploadUserDataStatus::uploading;
    // Copied after the waits, so the newest record goes up, and captured by value, so later
    // changes to the members cannot alter a running transaction.
    const UserPoint local = LocalUserData;
    const int maxTop = MaxTophighestPoint;
    db->RunTransaction(
        dbref, [local, maxTop](const std::string& current) { return UploadTransaction(current, local, maxTop); },
        platform::CloudDatabase::TransactionDone(this, [this](const platform::DatabaseTransaction& t) {
            if (!t.error.empty()) {
                engine::Log::Warn("{}", t.error);
                UploadStatus = UploadUserDataStatus::fail;
            } else if (t.committed) {
                UploadStatus = UploadUserDataStatus::success;
                engine::Log::Info("Transaction complete.");
            } else {
                // No error and no commit, as when UploadTransaction chose to write nothing; this
                // is not counted as a failure.
                UploadStatus = UploadUserDataStatus::idle;
            }
            // Released on all three outcomes, or later reads and uploads would wait forever. The
            // records held are not changed, so the new score shows after the next read.
            IsLoadingDatabase = false;
        }));
}

// Works from its arguments alone, so it gives the same answer however often it is run on the same
// text.
std::optional<std::string> LeaderboardManager::UploadTransaction(const std::string& current, const UserPoint& local,
                                                                int maxTop) {
    json list = json::parse(current, nullptr, false);
    const json mine = json::parse(local.ToDictionary());
    // An empty node, or text that is not an array, becomes a new list holding just this record.
    if (!list.is_array()) return json::array({mine}).dump();
    // Malformed records go: a map of three keys or fewer, or one without a usable id.
    json kept = json::array();
    for (const json& element : list) {
        // Elements that are not objects pass through untouched and still count towards the length
        // of the list.
        if (element.is_object()) {
            auto id = element.find(UserPoint::UIDPath);
            if (element.size() <= 3 || id == element.end() || !id->is_string() || Blank(id->get<std::string>()))
                continue;
        }
        kept.push_back(element);
    }
    // The player's own record first: it is replaced, never duplicated, and a
    // higher stored score stands.
    for (json& element : kept) {
        if (!element.is_object() || element[UserPoint::UIDPath] != local.UID) continue;
        // With 500 stored, a local 400 leaves the node alone, while 500 or more replaces the
        // record, so an equal score still refreshes its other fields.
        if (PointOf(element) > local.Point) {
            engine::Log::Info("Now we add the new score as a new entry that contains the email address and score");
            // Writing nothing also leaves the malformed records in place, because the filtered
            // list is dropped.
            return std::nullopt;
        }
        element = mine;
        return kept.dump();
    }
    // A newcomer to a list that is still full takes the lowest record's place, or
    // nothing when it scored less.
    if (static_cast<int>(kept.size()) >= maxTop) {
        // Finds the first of the lowest records. With a limit of 3 and points 50, 30 and 30, a
        // newcomer with 30 replaces the first 30, and one with 29 is turned away.
        auto lowest = kept.end();
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->is_object() && (lowest == kept.end() || PointOf(*it) < PointOf(*lowest))) lowest = it;
        // Without any object in the list there is nothing to replace, and the newcomer is simply
        // added.
        if (lowest != kept.end()) {
            if (local.Point < PointOf(*lowest)) {
                engine::Log::Info("If the new score is lower than the current minimum");
                return std::nullopt;
            }
            // One record leaves and one enters, so the length stays the same.
            kept.erase(lowest);
        }
    }
    kept.push_back(mine);
    return kept.dump();
}
