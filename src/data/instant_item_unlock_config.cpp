#include "data/instant_item_unlock_config.h"

#include "data/record_json_impl.h"
#include "engine/core/log.h"

std::string InstantItemUnlockConfig::CopyToJson() const {
    using data::record_json::Json;
    Json list = Json::array();
    auto add = [&](const std::vector<std::string>& ids, const char* type) {
        for (const std::string& id : ids) list.push_back(Json{{"Id", id}, {"Type", type}});
    };
    add(Fishes, "fish");
    add(Blades, "blade");
    add(Trails, "trail");
    Json j = Json::object();
    j["NumberRoll"] = NumberRoll;
    j["LevelShow"] = LevelShow;
    j["InstantUnlockDatas"] = std::move(list);
    std::string text = j.dump();
    engine::Log::Info("CopyToJson:: {}", text);
    return text;
}

DATA_RECORD_JSON(InstantItemUnlockConfig);
