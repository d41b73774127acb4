/*
 * Collects the numbered rows once at binding, then hands each row its record by index on every
 * update.
 */
#include "match/ui/ui_ranking.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "match/ui/ui_player_ranking.h"

#include <string>

void UIRanking::Bind(engine::Binder& bind) {
    // Stops at the first missing number: with Rank1, Rank2 and Rank4 present, only two rows are
    // taken.
    for (int i = 1;; ++i) {
        engine::Ref<UIPlayerRanking> row;
        bind.Optional("Rank" + std::to_string(i), row);
        if (!row) break;
        // A row's place is its number in the list.
        if (engine::Object* place = row->GetObject().FindDeep("Place"))
            if (auto* label = place->GetComponent<engine::Label>()) label->SetText(std::to_string(i));
        listRanking.push_back(row);
    }
}

void UIRanking::UpdateRanking(const std::vector<FishPoint>& list) {
    for (std::size_t i = 0; i < listRanking.size(); ++i)
        if (listRanking[i]) listRanking[i]->Init(i < list.size() ? &list[i] : nullptr);
}
