#pragma once
// The ranking crown over a fish: one of its crowns (first place first) shown, or none.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <vector>

namespace engine {
class Object;
}

class FishCrown : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> crownList;

    // Shows crown rank - 1; a rank with no crown hides all.
    void SetCrown(int rank);
    void ReturnToPool();

    void OnCreated() override;
    bool WantsUpdate() const override { return false; }
};
