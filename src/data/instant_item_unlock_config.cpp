/*
 * Flattens the three id lists of the editing table into one list of typed rows and writes it as
 * JSON through a record local to this file.
 */
#include "data/instant_item_unlock_config.h"

#include "data/firebase_config_records.h"
#include "engine/core/log.h"
#include "engine/serial/record_json.h"

namespace {

// The remote configuration's instant-unlock record, members in the editor's order.
struct InstantUnlockCopy {
// CopyToJson fills this record by position. The first two fields are both int, so swapping them
// would still compile and exchange their values.
#define INSTANT_UNLOCK_COPY_FIELDS(F) \
    F(int, NumberRoll, 0)             \
    F(int, LevelShow, 0)              \
    F(std::vector<InstantUnlockData>, InstantUnlockDatas)
    ENGINE_FIELDS(InstantUnlockCopy, INSTANT_UNLOCK_COPY_FIELDS)
#undef INSTANT_UNLOCK_COPY_FIELDS
};

}  // namespace

std::string InstantItemUnlockConfig::CopyToJson() const {
    InstantUnlockCopy copy{NumberRoll, LevelShow, {}};
    auto add = [&](const std::vector<std::string>& ids, const char* type) {
        for (const std::string& id : ids) copy.InstantUnlockDatas.push_back(InstantUnlockData{id, type});
    };
    // The type text is the only trace of the source list: Fishes {a, b} and Blades {c} give
    // a/fish, b/fish, c/blade.
    add(Fishes, "fish");
    add(Blades, "blade");
    add(Trails, "trail");
    std::string text = engine::serial::ToJson(copy);
    engine::Log::Info("CopyToJson:: {}", text);
    return text;
}
