/*
 * Answers id, default and random look-ups over the content lists through a few shared templates.
 * Picks that go through Clone come back as an optional, empty when there is no row. The others
 * return a pointer into the list itself, which holds only as long as that list is not resized or
 * replaced. Random picks share DrawIndex and with it the gameplay stream.
 */
#include "data/fish_data_config.h"

#include "data/content_random.h"
#include "data/find_by_id.h"
#include "engine/core/log.h"
#include "engine/serial/record_json.h"

using data::FindById;
using data::IndexById;

namespace {

// Turns a look-up's pointer into an owned copy, or an empty optional for null. The return type is
// taken from Clone, so it serves fish, blades and trails alike.
template <class Row> auto CloneOf(const Row* row) -> std::optional<decltype(row->Clone())> {
    if (!row) return std::nullopt;
    return row->Clone();
}

// A uniform index in [from, size); -1 when the range is empty.
int DrawIndex(int from, std::size_t size) {
    // Compared as int so that from and size have the same sign type. With from 1, a list of one
    // row gives 1 <= 1 and returns -1; a list of four goes on to draw 1, 2 or 3. An empty range
    // returns before the random stream is used.
    if (static_cast<int>(size) <= from) return -1;
    return data::ContentRandom(data::kGameplayStream).Range(from, static_cast<int>(size));
}

// The rows.front() in the return type is never run, so an empty list is fine here.
template <class Row> auto RandomCloneOf(const std::vector<Row>& rows, int from = 0)
    -> std::optional<decltype(rows.front().Clone())> {
    int i = DrawIndex(from, rows.size());
    if (i < 0) return std::nullopt;
    return rows[i].Clone();
}

// Unlike FindById alone, this gives null only for an empty list. The pointer is to the row itself,
// so a caller cannot tell from it that the id was unknown; it has to compare the row's id.
template <class Row> Row* RowOrFirst(std::vector<Row>& rows, const std::string& id) {
    if (Row* row = FindById(rows, id)) return row;
    engine::Log::Error("Didn't found this map, id: {}", id);
    return rows.empty() ? nullptr : &rows.front();
}

}  // namespace

std::optional<FishData> FishDataConfig::GetFishById(const std::string& id) const { return CloneOf(FindById(FishDatas, id)); }
FishData* FishDataConfig::GetFishShopById(const std::string& id) { return FindById(FishDatas, id); }
const FishData* FishDataConfig::GetFishShopById(const std::string& id) const { return FindById(FishDatas, id); }
int FishDataConfig::GetFishIndexById(const std::string& id) const { return IndexById(FishDatas, id); }
// The first row of the list is the default, so the order of the rows in the table matters.
std::optional<FishData> FishDataConfig::GetDefaultFish() const {
    return FishDatas.empty() ? std::nullopt : std::optional(FishDatas.front().Clone());
}
std::optional<FishData> FishDataConfig::RandomFish() const { return RandomCloneOf(FishDatas); }

std::vector<std::string> FishDataConfig::GetFishTutorial() const {
    std::vector<std::string> ids;
    // The size test comes first, so a table of five fish gives five ids instead of reading past
    // the end.
    for (std::size_t i = 0; i < FishDatas.size() && i < 8; ++i) ids.push_back(FishDatas[i].Id);
    return ids;
}

std::optional<FishData> FishDataConfig::GetBossById(const std::string& id) const { return CloneOf(FindById(BossDatas, id)); }
std::optional<FishData> FishDataConfig::RandomBoss() const { return RandomCloneOf(BossDatas); }

std::optional<BladeData> FishDataConfig::GetBladeById(const std::string& id) const { return CloneOf(FindById(BladeDatas, id)); }
BladeData* FishDataConfig::GetBladeShopById(const std::string& id) { return FindById(BladeDatas, id); }
const BladeData* FishDataConfig::GetBladeShopById(const std::string& id) const { return FindById(BladeDatas, id); }
int FishDataConfig::GetBladeIndexById(const std::string& id) const { return IndexById(BladeDatas, id); }
std::optional<BladeData> FishDataConfig::GetDefaultBlade() const {
    return BladeDatas.empty() ? std::nullopt : std::optional(BladeDatas.front().Clone());
}
std::optional<BladeData> FishDataConfig::RandomBlade() const { return RandomCloneOf(BladeDatas); }
// Starts at index 1 to leave out row 0, the same row GetDefaultBlade gives.
std::optional<BladeData> FishDataConfig::RandomBaldeIntutorial() const { return RandomCloneOf(BladeDatas, 1); }

std::optional<TrailData> FishDataConfig::GetTrailById(const std::string& id) const { return CloneOf(FindById(TrailDatas, id)); }
TrailData* FishDataConfig::GetTrailShopById(const std::string& id) { return FindById(TrailDatas, id); }
const TrailData* FishDataConfig::GetTrailShopById(const std::string& id) const { return FindById(TrailDatas, id); }
int FishDataConfig::GetTrailIndexById(const std::string& id) const { return IndexById(TrailDatas, id); }
std::optional<TrailData> FishDataConfig::GetDefaultTrail() const {
    return TrailDatas.empty() ? std::nullopt : std::optional(TrailDatas.front().Clone());
}
std::optional<TrailData> FishDataConfig::RandomTrail() const { return RandomCloneOf(TrailDatas); }

MapData* FishDataConfig::GetMapById(const std::string& id) { return RowOrFirst(MapDatas, id); }
const MapData* FishDataConfig::GetMapById(const std::string& id) const {
    // The cast only reaches the other overload, which searches and logs without changing a row, so
    // both share one fallback.
    return const_cast<FishDataConfig*>(this)->GetMapById(id);
}
MiniGameData* FishDataConfig::GetMiniGameById(const std::string& id) { return RowOrFirst(MiniGameDatas, id); }
const MiniGameData* FishDataConfig::GetMiniGameById(const std::string& id) const {
    return const_cast<FishDataConfig*>(this)->GetMiniGameById(id);
}

MiniFishData* FishDataConfig::GetMiniFishById(const std::string& id) { return FindById(MiniFishDatas, id); }
const MiniFishData* FishDataConfig::GetMiniFishById(const std::string& id) const { return FindById(MiniFishDatas, id); }

// Gives the table's own row rather than a clone, so a change made through it would reach every
// later user of the table.
const MiniFishData* FishDataConfig::GetMiniFishRandom() const {
    int i = DrawIndex(0, MiniFishDatas.size());
    if (i < 0) {
        engine::Log::Error("null data here");
        return nullptr;
    }
    return &MiniFishDatas[i];
}

ChrismasEventItemData* FishDataConfig::FindItemDatasByID(const std::string& id) { return FindById(ChrismasEventItemDatas, id); }

namespace {

// The lists the editing aid copies out, in the object's member order.
struct FishBladeTrailLists {
#define FISH_BLADE_TRAIL_LISTS_FIELDS(F)  \
    F(std::vector<FishData>, FishDatas)   \
    F(std::vector<BladeData>, BladeDatas) \
    F(std::vector<TrailData>, TrailDatas)
    ENGINE_FIELDS(FishBladeTrailLists, FISH_BLADE_TRAIL_LISTS_FIELDS)
#undef FISH_BLADE_TRAIL_LISTS_FIELDS
};

}  // namespace

std::string FishDataConfig::CopyToJson() const {
    // The brace values must follow the order of the field list above. Whole rows are copied here,
    // not clones, so unlock and shop data stay in them.
    std::string text = engine::serial::ToJson(FishBladeTrailLists{FishDatas, BladeDatas, TrailDatas});
    engine::Log::Info("CopyToJson:: {}", text);
    return text;
}

