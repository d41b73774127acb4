/*
 * Gives the id of the first row of a content table, or an empty string when the manager, its
 * tables or the rows are missing.
 */
#include "data/table_first_content_ids.h"

#include "data/game_config_manager.h"

namespace {

// The empty check has to come first, since front() on an empty container is undefined.
template <class Rows> std::string FirstId(const Rows& rows) { return rows.empty() ? std::string() : rows.front().Id; }

// The pointer is borrowed from the manager and isn't meant to be kept.
const FishDataConfig* Tables() {
    auto holder = GameConfigManager::instance();
    return holder ? holder->FishDataConfig.get() : nullptr;
}

}  // namespace

std::string TableFirstContentIds::FirstFishId() const { return Tables() ? FirstId(Tables()->FishDatas) : std::string(); }
std::string TableFirstContentIds::FirstBladeId() const { return Tables() ? FirstId(Tables()->BladeDatas) : std::string(); }
std::string TableFirstContentIds::FirstTrailId() const { return Tables() ? FirstId(Tables()->TrailDatas) : std::string(); }
std::string TableFirstContentIds::FirstMapId() const { return Tables() ? FirstId(Tables()->MapDatas) : std::string(); }
