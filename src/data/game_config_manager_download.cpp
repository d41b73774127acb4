// The spreadsheet refresh of GameConfigManager: download a tab as CSV, keep it in
// the profile, read its rows and apply them.
#include "data/game_config_manager.h"

#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "framework/readers/csv_util.h"
#include "framework/utils/utils.h"
#include "platform/http.h"
#include "platform/services.h"
#include "progression/progression_map_manager.h"  // layering: a downloaded road table refreshes the road

#include <filesystem>
#include <fstream>
#include <memory>

// One download job: the address, the name the text is saved under, and whether its rows go to the
// road order or, with road false, to the snowball row.
struct GameConfigManager::Tab {
    std::string url;
    std::string file;
    bool road = true;
};

namespace {

// Tells the waiting routine that the HTTP callback has run.
struct Reply {
    bool done = false;
};

}  // namespace

void GameConfigManager::UpdateRemoteConfig() { Start(&GameConfigManager::GetUrlOnline, engine::Callback<>()); }
void GameConfigManager::UpdateSnowBallConfig() { Start(&GameConfigManager::GetUrlSnowBallOnline, engine::Callback<>()); }

engine::Routine GameConfigManager::GetUrlOnline(engine::Callback<> onDownloadCompleted) {
    std::string url = roadCsvUrl;
    // A direct address wins over the sheet. The link needs both ids; with either missing, url
    // stays empty and Download stops at its first test.
    if (url.empty() && !sheetId.empty() && !roadTabId.empty()) url = Utils::GetGoogleSheetLink(sheetId, roadTabId);
    co_await Download(Tab{url, "ProgressionData.text", true}, std::move(onDownloadCompleted));
}

engine::Routine GameConfigManager::GetUrlSnowBallOnline(engine::Callback<> onDownloadCompleted) {
    std::string url = snowBallCsvUrl;
    if (url.empty() && !sheetId.empty() && !snowBallTabId.empty()) url = Utils::GetGoogleSheetLink(sheetId, snowBallTabId);
    co_await Download(Tab{url, "SnowBallData.text", false}, std::move(onDownloadCompleted));
}

engine::Routine GameConfigManager::Download(Tab tab, engine::Callback<> onDownloadCompleted) {
    if (tab.url.empty()) {
        engine::Log::Info("GameConfigManager: no address for {}, nothing is downloaded", tab.file);
        co_return;
    }
    applied_ = 0;
    const int expected = 1;
    // Each path through GetText calls this back before the routine ends, so the result is settled
    // when the await returns. Download, save and apply run in that order, and a failure in one
    // skips the rest.
    co_await GetText(tab.url, engine::Callback<bool, std::string>(this, [this, tab](bool ok, std::string body) {
                         if (!ok) return;
                         std::string path = SaveFile(tab.file, body);
                         if (path.empty()) return;
                         if (tab.road ? ApplyRoadCsv(path) : ApplySnowBallCsv(path)) {
                             engine::LogDebug("Success {}", tab.file);
                             ++applied_;
                         }
                     }));
    // A download that was not applied ends here: waiting on would never finish.
    if (applied_ < expected) {
        engine::Log::Warn("GameConfigManager: {} was not applied", tab.file);
        co_return;
    }
    onDownloadCompleted();
}

// Reports through the callback once: true with the body, or false with an error text. The
// parameters are taken by value because the routine goes on after its caller's temporaries are
// gone.
engine::Routine GameConfigManager::GetText(std::string url, engine::Callback<bool, std::string> onResultCallback) {
    platform::Http* client = http;
    // A client set on the holder comes first; the running game's services are asked only when
    // there is none.
    if (!client && platform::Services::HasCurrent()) client = &platform::Services::Current().Http();
    if (!client) {
        engine::Log::Error("GetText: no HTTP client for {}", url);
        onResultCallback(false, "no HTTP client");
        co_return;
    }
    // Both the HTTP callback and the waiting routine share ownership of these, so neither is left
    // with a dangling reference if the other ends first.
    auto reply = std::make_shared<platform::HttpReply>();
    auto state = std::make_shared<Reply>();
    client->Get(url, platform::Http::Done(this, [reply, state](const platform::HttpReply& r) {
                    *reply = r;
                    // Set after the reply is copied, so the wait cannot end on an empty reply.
                    state->done = true;
                }));
    co_await engine::Wait::Until([state] { return state->done; });
    if (!reply->Ok()) {
        // Falls back to the name of the outcome, so the log and the callback still say something
        // when the reply has no error text.
        std::string error = reply->error.empty() ? platform::HttpOutcomeName(reply->outcome) : reply->error;
        engine::Log::Error("GetText: {}: {}", url, error);
        onResultCallback(false, error);
        co_return;
    }
    onResultCallback(true, reply->body);
}

// Gives the path of the written file, or an empty string that tells Download to stop.
std::string GameConfigManager::SaveFile(const std::string& filename, const std::string& data) {
    std::string folder = persistentDataPath;
    if (folder.empty() && platform::Services::HasCurrent()) folder = platform::Services::Current().ProfileDir();
    std::filesystem::path path = std::filesystem::path(folder) / filename;
    std::error_code ec;
    // This form reports through ec instead of throwing. The code is not read, since having no
    // earlier file is normal.
    std::filesystem::remove(path, ec);
    std::ofstream out(path, std::ios::binary);
    out << data;
    // Catches a failed open as well, because writing to a failed stream leaves it failed.
    if (!out) {
        engine::Log::Error("SaveFile: cannot write {}", path.string());
        return {};
    }
    // The stream closes as the function returns, which flushes it before the caller reads the file
    // back.
    return path.string();
}

::ProgressionDataConfig& GameConfigManager::RoadTable() {
    engine::Ref<ProgressionMapManager> road =
        progressionMapManager ? progressionMapManager : ProgressionMapManager::GetInstance(false);
    // A road without a table of its own falls through to the holder's.
    if (road && road->ProgressionDataConfig) return *road->ProgressionDataConfig;
    return *ProgressionDataConfig;
}

bool GameConfigManager::ApplyRoadCsv(const std::string& path) {
    try {
        // All rows are parsed before the table is touched, so an exception leaves the old order in
        // place.
        auto rows = GFramework::Utils::CsvUtil::LoadObjects<ProgressionDataConfig::ProgressUnlockInOrder>(path, true);
        if (rows.empty()) return false;
        // Replaces this one list; the other contents of Data stay.
        RoadTable().Data.ListProgressUnlockInOrder = std::move(rows);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("GameConfigManager: {} does not read, the road stays: {}", path, e.what());
        return false;
    }
}

bool GameConfigManager::ApplySnowBallCsv(const std::string& path) {
    try {
        auto rows = GFramework::Utils::CsvUtil::LoadObjects<SnowBallData>(path, true);
        if (rows.empty()) return false;
        // One row is all the table holds, so with three rows in the CSV the first is taken and two
        // are ignored. The table object stays the same, so code sharing its pointer sees the new
        // row.
        SnowBallDataConfig->SnowBallDatas = rows.front();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("GameConfigManager: {} does not read, the snowball row stays: {}", path, e.what());
        return false;
    }
}
