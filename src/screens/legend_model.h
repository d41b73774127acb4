#pragma once
// The live legend fish or blade that the road bar and the reached-item offer show
// in place of a picture: built from the content's assets under a view's node, in
// the UI layer, at the place and scale each screen's entry of
// content/configs/legend_models.json gives it.
#include "engine/core/fields.h"

#include <string>

namespace engine {
class Object;
}

struct LegendModelPlace {
#define LEGEND_MODEL_PLACE_FIELDS(F) \
    F(float, fishScale, 70)          \
    F(float, fishX, 0)               \
    F(float, fishY, 0)               \
    F(int, fishDepth, 0)             \
    F(float, bladeScale, 100)        \
    F(float, bladeX, 0)              \
    F(float, bladeY, 0)              \
    F(float, bladeAngle, 30)         \
    F(int, bladeDepth, 0)
    ENGINE_FIELDS(LegendModelPlace, LEGEND_MODEL_PLACE_FIELDS)
#undef LEGEND_MODEL_PLACE_FIELDS
};

struct LegendModels {
#define LEGEND_MODELS_FIELDS(F)  \
    F(LegendModelPlace, result)  \
    F(LegendModelPlace, offer)
    ENGINE_FIELDS(LegendModels, LEGEND_MODELS_FIELDS)
#undef LEGEND_MODELS_FIELDS

    static const LegendModels& Get();

    // The fish's body under parent (scaled to the place's fish scale); null when
    // the fish has no asset. A depth of 0 leaves the model's own drawing depth.
    static engine::Object* BuildFish(engine::Object& parent, const std::string& fishId, const LegendModelPlace& place);
    // The blade's first-level model under parent, turned by the place's angle.
    static engine::Object* BuildBlade(engine::Object& parent, const std::string& bladeId, const LegendModelPlace& place);
};
