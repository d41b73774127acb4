#pragma once
// One row of the match's top five: a fish's name and whole points, and a crown
// while the row shows a fish. The local player's row is drawn in gold.
#include "data/fish_point.h"
#include "engine/core/component.h"

#include <optional>

namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine

class SecondLook;

class UIPlayerRanking : public engine::Component {
public:
    std::optional<FishPoint> mFishPoint;
    engine::Ref<engine::Label> UI_Name;
    engine::Ref<engine::Label> UI_Point;
    engine::Ref<engine::Object> Crown;  // optional

    void Bind(engine::Binder& bind);
    // With a record: its name and points; without one: two empty texts.
    void Init(const FishPoint* point);
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<SecondLook> nameLook_, pointLook_;  // the player's tint
};
