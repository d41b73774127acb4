/*
 * Joins two sources into one JSON string: the saved user data, parsed afresh on each call, and the
 * relic message if the GUI shows it now. The message is added to a copy of the stored record, so
 * nothing here goes back to the store.
 */
#include "relic_dump.h"

#include "engine/core/engine.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "screens/ocean/item_blade_relic.h"
#include "screens/ocean/map_relic_message.h"

#include <nlohmann/json.hpp>

namespace bladefin {

std::optional<std::string> RelicDumpJson(engine::Engine&) {
    // What the store holds: a trial granted but never saved does not show here.
    nlohmann::json doc = nlohmann::json::parse(PlayerPrefsHelper::GetString(UserDataService::USER_DATA_PREF), nullptr, false);
    // Parsing with exceptions off turns broken text into a discarded value, which fails is_object
    // and ends here as nullopt.
    if (!doc.is_object() || !doc.contains("Relic") || !doc["Relic"].is_object()) return std::nullopt;
    nlohmann::json j = doc["Relic"];
    auto gui = GFramework::GUI::GUIManagerBase::instance();
    const int id = GFramework::GUI::GUIName::GUI_MapRelicMessageHandler;
    auto* message = gui && gui->IsShowed(id) ? gui->GetGUI<MapRelicMessage>(id) : nullptr;
    if (message) {
        nlohmann::json cells = nlohmann::json::array();
        // Empty slots are skipped, so a cell's place in the array can differ from its slot; go by
        // "index".
        for (auto& cell : message->cells)
            if (cell) cells.push_back({{"index", cell->index}, {"blade", cell->id}, {"button", cell->ShownButton()},
                                       {"product", cell->productId}});
        j["message"] = {{"state", message->ShownState()}, {"cells", cells}, {"owned", message->listBladeLegendOwned}};
    }
    return j.dump();
}

}  // namespace bladefin
