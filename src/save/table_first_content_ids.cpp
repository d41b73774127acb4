/*
 * Answers each question by going from the current engine to its config holder, on to the tables
 * and then to the front row; a gap at any step gives an empty string.
 */
#include "save/table_first_content_ids.h"

#include "data/game_config_manager.h"
#include "engine/core/engine.h"

namespace {

// Calling front() on an empty table is undefined, hence the test.
template <class Rows> std::string FirstId(const Rows& rows) { return rows.empty() ? std::string() : rows.front().Id; }

const FishDataConfig* Tables() {
    // Only a holder that exists: asking must not make one.
    auto* holder = engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<GameConfigManager>() : nullptr;
    // Null also when the holder exists but holds no tables yet.
    return holder ? holder->FishDataConfig.get() : nullptr;
}

}  // namespace

std::string TableFirstContentIds::FirstFishId() const { return Tables() ? FirstId(Tables()->FishDatas) : std::string(); }
std::string TableFirstContentIds::FirstBladeId() const { return Tables() ? FirstId(Tables()->BladeDatas) : std::string(); }
std::string TableFirstContentIds::FirstTrailId() const { return Tables() ? FirstId(Tables()->TrailDatas) : std::string(); }
std::string TableFirstContentIds::FirstMapId() const { return Tables() ? FirstId(Tables()->MapDatas) : std::string(); }
