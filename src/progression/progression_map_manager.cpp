// The main road: building it from the table, and the node look-ups.
#include "progression/progression_map_manager.h"

#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/progression_data_config.h"
#include "engine/core/log.h"
#include "save/user_data_service.h"

namespace {

// Values are given by position and must follow the field order of ProgressUnlockItem; the first
// three are all text, so a swap would still compile.
ProgressUnlockItem CopyRow(const ProgressionDataConfig::ProgressUnlockInOrder& row) {
    return ProgressUnlockItem{row.level, row.id, row.type, row.fragmentRequire, row.coinPlus, row.coinProgression};
}

}  // namespace

FishDataConfig& ProgressionMapManager::Content() const {
    // A config set on this manager takes precedence over the shared one.
    if (FishDataConfig) return *FishDataConfig;
    return *GameConfigManager::Instance()->FishDataConfig;
}

// The order matters: the document and both configs have to be there before BuildRoad, and the
// refresh needs the built road.
void ProgressionMapManager::Init() {
    if (!UserDataService::Instance()->userData) {
        engine::Log::Error("ProgressionMapManager: Init before the saved document is loaded");
        return;
    }
    // Filled only when empty, so configs set before Init are kept.
    if (!ProgressionDataConfig) ProgressionDataConfig = GameConfigManager::Instance()->ProgressionDataConfig;
    if (!FishDataConfig) FishDataConfig = GameConfigManager::Instance()->FishDataConfig;
    BuildRoad();
    RefreshProgressStatus(true, false);
}

// Copies the table into a fresh road, dropping ordered rows whose fish, blade or trail is not in
// the content and rows of unknown type.
void ProgressionMapManager::BuildRoad() {
    const auto& table = ProgressionDataConfig->Data;
    const ::FishDataConfig& content = Content();
    ProgressionMap road;
    road.FragmentRequirePlusForCollected = table.FragmentRequirePlusForCollected;
    for (const auto& row : table.ListProgressUnlockInOrder) {
        bool keep = false;
        if (row.type == fishType) keep = content.GetFishById(row.id).has_value();
        else if (row.type == bladeType) keep = content.GetBladeById(row.id).has_value();
        else if (row.type == trailType) keep = content.GetTrailById(row.id).has_value();
        else if (row.type == mapType) keep = (content.GetMapById(row.id), true);  // unknown ids are logged and kept
        else if (row.type == miniGameType) keep = (content.GetMiniGameById(row.id), true);
        else if (row.type == coinType) keep = true;
        // A dropped row shifts the later ones: if the third row goes, the fourth takes index 2.
        // Saved positions count in this filtered list, not in the table.
        if (keep) road.ListProgressUnlockInOrder.push_back(CopyRow(row));
        else engine::Log::Error("ProgressionMapManager:  not found:: type:: {} ::id:: {}", row.type, row.id);
    }
    // Loop rows are copied without the content check.
    for (const auto& row : table.ListProgressLoop) road.ListProgressLoop.push_back(CopyRow(row));
    progressMap = std::move(road);
    // The cached pointer leads into the nodes of the replaced road, so it must be cleared along
    // with its index.
    _currentIndexProgressItem = -1;
    _currentProgressUnlockItem = nullptr;
}

// Finds the node for the saved index and remembers it. The pointer leads into progressMap and is
// valid until the road is built again.
ProgressUnlockItem* ProgressionMapManager::CurrentProgressItem() {
    if (!progressMap) return nullptr;
    int p = UserDataService::Instance()->userData->CurrentIndexProgression;
    // While the index is unchanged the remembered node is returned at once, without the bonus
    // check or the log lines.
    if (p == _currentIndexProgressItem && _currentProgressUnlockItem) return _currentProgressUnlockItem;
    auto& inOrder = progressMap->ListProgressUnlockInOrder;
    auto& loop = progressMap->ListProgressLoop;
    ProgressUnlockItem* node = nullptr;
    // With 20 ordered and 4 loop nodes, index 25 gives (25 - 20) % 4 = 1, the second loop node. A
    // negative index, or one past the end without a loop, finds nothing.
    if (p >= 0 && p < static_cast<int>(inOrder.size())) node = &inOrder[p];
    else if (p >= 0 && !loop.empty()) node = &loop[(static_cast<std::size_t>(p) - inOrder.size()) % loop.size()];
    if (!node) return nullptr;
    _currentProgressUnlockItem = node;
    _currentIndexProgressItem = p;
    // Every fifth level from 9 on (9, 14, 19...) pays the loop's coin bonus; the
    // write stays on the node, so a loop node keeps it on its later turns this run.
    int level = p + 1;
    // BuildRoad leaves these three values at their defaults of 5, 4 and 100. Level 4 also has
    // remainder 4 but is not above 5, so it gets no bonus; level 9 is the first that does.
    if (level > progressMap->minLevelCoin && level % progressMap->minLevelCoin == progressMap->stepLevelCoin)
        node->coinPlus = progressMap->coinPlusLoop;
    engine::Log::Info("_currentProgressUnlockItem::level: {}", level);
    engine::Log::Info("_currentProgressUnlockItem::coinPlus2: {}", node->coinPlus);
    return node;
}

// Levels count from 1, so a match at index 0 gives 1. Loop nodes are not searched; an item found
// only there gives -1, as does a road not yet built.
int ProgressionMapManager::GetLevelUnlockItem(const std::string& id, const std::string& type) const {
    if (!progressMap) return -1;
    const auto& inOrder = progressMap->ListProgressUnlockInOrder;
    for (std::size_t i = 0; i < inOrder.size(); ++i)
        if (inOrder[i].type == type && inOrder[i].id == id) return static_cast<int>(i) + 1;
    return -1;
}

std::vector<ProgressUnlockItem> ProgressionMapManager::GetAllItemInMap(const std::string& curMapId) const {
    std::vector<ProgressUnlockItem> stretch;
    if (!progressMap) return stretch;
    const auto& inOrder = progressMap->ListProgressUnlockInOrder;
    // Stays 0 when no node has the id, so an unknown map gives the stretch before the first map
    // node.
    std::size_t start = 0;
    for (std::size_t i = 0; i < inOrder.size(); ++i)
        if (inOrder[i].id == curMapId) {
            start = i + 1;
            break;
        }
    // Stops before the next map node. For fish a, map m1, fish b, coin, map m2, asking for m1
    // gives b and the coin; asking for m2, the last node, gives an empty list.
    for (std::size_t i = start; i < inOrder.size() && inOrder[i].type != mapType; ++i) stretch.push_back(inOrder[i]);
    return stretch;
}
