#pragma once
// The weekly endless leaderboard: one database node per calendar week holding at
// most `MaxTophighestPoint` records, each a player's best endless score of that
// week. It reads the whole node (at most once in `LeaderboardTimeFetch` seconds),
// keeps every record it has seen this run, ranks them, and uploads the player's
// own best through a transaction that keeps the list bounded and never lowers a
// stored score.
#include "framework/singleton/singleton_mono.h"
#include "services/user_point.h"

#include "engine/routine/routine.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class LeaderboardManager : public SingletonMono<LeaderboardManager> {
public:
    GFRAMEWORK_TYPE_NAME(LeaderboardManager)

    enum class UploadUserDataStatus { idle = 0, uploading = 1, playerFetching = 2, success = 3, fail = 4 };

    bool isInit = false;
    UserPoint LocalUserData;
    int MaxTophighestPoint = 1000;
    int MaxUserShowed = 50;
    std::string AllScoreDataPath = "leaderboard_week_";
    int CurrentWeekCount = -1;
    int CurrentYear = -1;
    // Every record read this run by id, the latest read of each id winning.
    std::map<std::string, UserPoint> listUserPoints;
    std::string dbref;  // the week's node; empty before set-up
    bool isOn = false;
    bool IsLoadingDatabase = false;
    std::optional<double> timeFetchData;
    UploadUserDataStatus UploadStatus = UploadUserDataStatus::idle;
    bool foundPlayerInLeaderboard = false;
    bool isNeedUpPoint = false;
    // How the last read of the node ended; the popup tells an unavailable board by it.
    enum class ReadResult { none, ok, failed };
    ReadResult LastRead = ReadResult::none;

    void Init();
    void RefreshPlayerList();
    void UploadMyPoint();
    void GetPlayerList();
    // The records read, by points, the first `MaxUserShowed`; equal points keep the
    // order in which they were first read.
    std::vector<UserPoint> GetAllUsersData() const;
    // The player's 0-based place among all records read; -1 when not among them.
    int GetMyUserRanking() const;
    void UpdateHighestPoint() { isNeedUpPoint = true; }
    void OpenDb();
    void CloseDb();
    void ToggleDatabase(bool isActive);
    bool isNeedDatabase() const;

    // The node's name for a week: the prefix, "_", the week, "_", the year.
    std::string NodeName() const;
    // Works out (once a run) the week and year, and starts a new week in the saved
    // document when its week number is another: so a score booked after this goes
    // to the week it was made in.
    void RollWeekOver();

    // The upload's transaction: from the node's JSON text, the list to write, or
    // none to leave the node as it is (a better stored score, or a full list whose
    // lowest score is higher).
    static std::optional<std::string> UploadTransaction(const std::string& current, const UserPoint& local,
                                                        int maxTop);
    // Reads the node's children into the records seen (skipping malformed ones);
    // false when the node is neither empty nor a list of records.
    bool ReadChildren(const std::string& nodeJson);
    // A node longer than this is not the week's list; nothing of it is read.
    static constexpr std::size_t kMostChildren = 20000;

    void OnCreated() override;
    void OnDestroyed() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine IReadNode();
    engine::Routine IUpload();
    void OnConnected(bool connected);
    void Reconcile();
    void Announce();

    std::vector<std::string> readOrder_;  // ids in the order first read
    bool subscribed_ = false;
};
