#pragma once
// The one holder of the game's content tables, a scene singleton among the menu
// scene's persistent managers. It loads the authored tables, replaces the gameplay
// tuning and the fish table by locally stored overrides when there are any, and can
// refresh the road order and the snowball row from a published spreadsheet (off
// unless an address is configured).
#include "data/bot_level_config.h"
#include "data/bot_name_config.h"
#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/flag_asset_config.h"
#include "data/game_play_config.h"
#include "data/game_shop_config.h"
#include "data/progression_data_config.h"
#include "data/snow_ball_data_config.h"
#include "data/store_price_config.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "framework/singleton/singleton_mono.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Http;
}
class ProgressionMapManager;

class GameConfigManager : public SingletonMono<GameConfigManager> {
public:
    GFRAMEWORK_TYPE_NAME(GameConfigManager)

    static constexpr std::string_view GamePlayConfigKey = "GamePlayConfigKey";
    static constexpr std::string_view FishDataConfigKey = "FishDataConfigKey";

    bool isUsingOnlineConfig = true;
    std::shared_ptr<::GamePlayConfig> GamePlayConfig = std::make_shared<::GamePlayConfig>();
    std::shared_ptr<::BotLevelConfig> BotLevelConfig = std::make_shared<::BotLevelConfig>();
    std::shared_ptr<::FishDataConfig> FishDataConfig = std::make_shared<::FishDataConfig>();
    std::shared_ptr<::FishAssetsConfig> FishAssetsConfig = std::make_shared<::FishAssetsConfig>();
    std::shared_ptr<FlagAssetConfig> FlagAssetsConfig = std::make_shared<FlagAssetConfig>();
    std::shared_ptr<::BotNameConfig> BotNameConfig = std::make_shared<::BotNameConfig>();
    std::shared_ptr<::GameShopConfig> GameShopConfig = std::make_shared<::GameShopConfig>();
    // The main road's source; the road manager reads it unless given its own.
    std::shared_ptr<::ProgressionDataConfig> ProgressionDataConfig = std::make_shared<::ProgressionDataConfig>();
    // The main road (the scene's when unset). The downloader replaces the rows of
    // the road's own table, so a road given a table of its own gets the new order
    // too; without a road, the holder's table.
    engine::Ref<ProgressionMapManager> progressionMapManager;
    std::shared_ptr<::SnowBallDataConfig> SnowBallDataConfig = std::make_shared<::SnowBallDataConfig>();
    std::shared_ptr<::StorePriceConfig> StorePriceConfig = std::make_shared<::StorePriceConfig>();

    // Where the tables come from: "tables" under the engine's content folder unless set.
    std::string tablesFolder;

    void OnCreated() override;
    bool WantsUpdate() const override { return false; }

    // Reads every table file of the folder; a missing or unreadable file is logged
    // with its name and leaves that table as it was. False when any failed.
    bool LoadTables(const std::string& folder);

    // Replace the tuning / the fish table by the stored override when the key exists;
    // an override that does not read is logged and ignored.
    void LoadGamePlayConfig();
    void LoadFishDataConfig();
    void SaveGamePlayConfig();
    void SaveFishDataConfig();

    engine::Routine IInit();

    // The spreadsheet refresh of the road order and the snowball row. Off unless an
    // address is configured: a direct CSV address, or a sheet id with a tab id
    // (turned into the spreadsheet's export link). A download that fails, or a CSV
    // that gives no rows or does not read, ends the routine and changes nothing.
    std::string roadCsvUrl;
    std::string snowBallCsvUrl;
    std::string sheetId;
    std::string roadTabId;
    std::string snowBallTabId;
    // Where downloads are written: the profile folder of the running game unless set.
    std::string persistentDataPath;
    // The HTTP client of the running game unless set.
    platform::Http* http = nullptr;

    void UpdateRemoteConfig();
    void UpdateSnowBallConfig();
    engine::Routine GetUrlOnline(engine::Callback<> onDownloadCompleted);
    engine::Routine GetUrlSnowBallOnline(engine::Callback<> onDownloadCompleted);
    engine::Routine GetText(std::string url, engine::Callback<bool, std::string> onResultCallback);
    std::string SaveFile(const std::string& filename, const std::string& data);
    // Reads a downloaded tab and applies it when it gives at least one row.
    bool ApplyRoadCsv(const std::string& path);
    bool ApplySnowBallCsv(const std::string& path);

private:
    struct Tab;
    engine::Routine Download(Tab tab, engine::Callback<> onDownloadCompleted);
    int applied_ = 0;
    ::ProgressionDataConfig& RoadTable();

    template <class Table> bool LoadTable(const std::string& folder, const char* file, Table& table);
};
