#pragma once
// The live top five of the match: its rows, in display order, each shown with the
// record of the same place, or empty when the match has fewer fish.
#include "data/fish_point.h"
#include "engine/core/component.h"

#include <vector>

class UIPlayerRanking;
namespace engine {
class Binder;
}

class UIRanking : public engine::Component {
public:
    std::vector<engine::Ref<UIPlayerRanking>> listRanking;

    // Takes the rows "Rank1", "Rank2"... of its element, in that order.
    void Bind(engine::Binder& bind);
    void UpdateRanking(const std::vector<FishPoint>& list);
    bool WantsUpdate() const override { return false; }
};
