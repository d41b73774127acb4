/*
 * Fills the content tables from JSON files and can swap two of them for overrides kept in the
 * preference store. OnCreated picks the folder and runs LoadTables, which reads into the existing
 * table objects. Overrides come in only when LoadGamePlayConfig or LoadFishDataConfig is called,
 * so those must run after the files are loaded. Both ways of filling the fish table end in
 * DropUnknownSkills.
 */
#include "data/game_config_manager.h"

#include "data/fish_skill_check.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/serial/record_json.h"
#include "engine/storage/pref_store.h"

#include <fstream>
#include <sstream>

namespace {

// False means the file could not be opened, and text is then left alone. An empty file counts as
// read and fails later, if at all, in the JSON step.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Reads a stored override over a fresh table; the current table stays when it fails.
template <class Table>
void LoadOverride(std::string_view key, const char* logPrefix, std::shared_ptr<Table>& current) {
    engine::PrefStore& prefs = engine::PrefStore::Current();
    if (!prefs.HasKey(key)) return;
    std::string text = prefs.GetString(key);
    engine::Log::Info("{}{}", logPrefix, text);
    // Parsing goes into a separate object, so a text that fails half way never touches the table
    // in use.
    auto replacement = std::make_shared<Table>();
    if (auto read = engine::serial::ReadOver(text, *replacement); !read) {
        engine::Log::Error("{}ignored, it does not read: {}", logPrefix, read.error);
        return;
    }
    // Swaps the pointer, not the contents: code that kept the earlier shared pointer or a row from
    // it still sees the old table.
    current = std::move(replacement);
}

template <class Table> void SaveOverride(std::string_view key, const char* logPrefix, const Table& table) {
    std::string text = engine::serial::ToJson(table);
    engine::Log::Info("{}{}", logPrefix, text);
    engine::PrefStore& prefs = engine::PrefStore::Current();
    prefs.SetString(key, text);
    prefs.Flush();
}

}  // namespace

void GameConfigManager::OnCreated() {
    std::string folder = tablesFolder.empty() ? GetEngine().ContentDir() + "/tables" : tablesFolder;
    LoadTables(folder);
}

template <class Table> bool GameConfigManager::LoadTable(const std::string& folder, const char* file, Table& table) {
    std::string path = folder + "/" + file;
    std::string text;
    if (!ReadFile(path, text)) {
        engine::Log::Error("GameConfigManager: missing table {}", path);
        return false;
    }
    if (auto read = engine::serial::ReadOver(text, table); !read) {
        engine::Log::Error("GameConfigManager: {}: {}", path, read.error);
        return false;
    }
    return true;
}

bool GameConfigManager::LoadTables(const std::string& folder) {
    bool ok = true;
    // The &= form, unlike &&, runs each load even after a failure. With one file missing, the
    // other nine are still read and the result is false.
    ok &= LoadTable(folder, "game_play_config.json", *GamePlayConfig);
    ok &= LoadTable(folder, "bot_level_config.json", *BotLevelConfig);
    ok &= LoadTable(folder, "fish_data_config.json", *FishDataConfig);
    // The count is not used, so dropped skills do not turn the result false.
    DropUnknownSkills(*FishDataConfig, "fish_data_config.json");
    ok &= LoadTable(folder, "fish_assets_config.json", *FishAssetsConfig);
    ok &= LoadTable(folder, "flag_asset_config.json", *FlagAssetsConfig);
    ok &= LoadTable(folder, "bot_name_config.json", *BotNameConfig);
    ok &= LoadTable(folder, "game_shop_config.json", *GameShopConfig);
    ok &= LoadTable(folder, "progression_data_config.json", *ProgressionDataConfig);
    ok &= LoadTable(folder, "snow_ball_data_config.json", *SnowBallDataConfig);
    ok &= LoadTable(folder, "store_price_config.json", *StorePriceConfig);
    return ok;
}

void GameConfigManager::LoadGamePlayConfig() { LoadOverride(GamePlayConfigKey, "LoadGamePlayConfig:: ", GamePlayConfig); }
void GameConfigManager::LoadFishDataConfig() {
    LoadOverride(FishDataConfigKey, "LoadFishDataConfig:: ", FishDataConfig);
    // Runs whether or not an override was taken; on a list already checked it finds nothing to
    // drop. The key stands in for the file name in the log.
    DropUnknownSkills(*FishDataConfig, std::string(FishDataConfigKey));
}
void GameConfigManager::SaveGamePlayConfig() { SaveOverride(GamePlayConfigKey, "SaveGamePlayConfig:: ", *GamePlayConfig); }
void GameConfigManager::SaveFishDataConfig() { SaveOverride(FishDataConfigKey, "SaveFishDataConfig:: ", *FishDataConfig); }

// Loads no table, since OnCreated does that; it clears the flag and then waits a frame.
engine::Routine GameConfigManager::IInit() {
    isUsingOnlineConfig = false;
    co_await engine::Wait::Frames(1);
}
