/*
 * Gathers what the event screens hold into one JSON text whose keys keep the order in which they
 * are added. The last draw comes from a static record of the match manager, the rest from
 * components found in the engine, kept while their object is active. The draw and the card list
 * are written on every call; the cell and level maps get a key only when something is in them.
 */
#include "events_dump.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "match/game_play_manager.h"
#include "screens/gui_waiting_unlock_item.h"
#include "screens/midautumn/gui_item_mid_autumn_event.h"
#include "screens/xmas_track/christmas_event.h"

#include <nlohmann/json.hpp>

namespace bladefin {

std::optional<std::string> EventsDumpJson(engine::Engine& engine) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // A draw of 3 on 50 coins counts as applied at exactly 150 afterwards. Any type but 0 is
    // judged by its heads.
    const auto& draw = GamePlayManager::LastLuckyDraw();
    // Whether the drawn multiple reached the prize it names.
    bool applied = draw.multiple > 0 && (draw.type == 0 ? draw.coinsAfter == draw.coinsBefore * draw.multiple
                                                        : draw.headsAfter == draw.headsBefore * draw.multiple);
    j["luckydraw"] = {{"multiple", draw.multiple}, {"type", draw.type == 0 ? "coin" : "head"}, {"applied", applied},
                      {"coinsBefore", draw.coinsBefore}, {"coinsAfter", draw.coinsAfter},
                      {"headsBefore", draw.headsBefore}, {"headsAfter", draw.headsAfter}};
    nlohmann::ordered_json moon = nlohmann::ordered_json::object();
    for (GUI_ItemMidAutumnEvent* cell : engine.FindComponents<GUI_ItemMidAutumnEvent>())
        if (cell->GetObject().ActiveInHierarchy()) moon[cell->ID] = cell->State();
    if (!moon.empty()) j["moonCells"] = moon;
    nlohmann::ordered_json winter = nlohmann::ordered_json::object();
    static const char* kLooks[] = {"locked", "ticket", "claim", "claimed"};
    for (GUI_ItemChrismaxEvent* cell : engine.FindComponents<GUI_ItemChrismaxEvent>()) {
        int state = cell->State();
        // The range check comes before the lookup, as kLooks has words for states 0 to 3 only.
        if (cell->GetObject().ActiveInHierarchy() && state >= 0 && state < 4) winter[cell->ID] = kLooks[state];
    }
    if (!winter.empty()) j["winterLevels"] = winter;
    // An array from the start, so with no card on show it is written as [] and not null.
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    for (GUI_WaitingUnlockItem* card : engine.FindComponents<GUI_WaitingUnlockItem>())
        if (card->GetObject().ActiveInHierarchy() && card->itemStatus != StatusItem::Empty)
            cards.push_back({{"id", card->itemId}, {"type", card->itemType}, {"timeLeft", static_cast<long>(card->timeLeft)},
                             {"free", card->btnUnlockFree && card->btnUnlockFree->ActiveSelf()}});
    j["waitingCards"] = cards;
    return j.dump();
}

}  // namespace bladefin
