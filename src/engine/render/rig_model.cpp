/*
 * Turns a rig into a list of layers once, then draws them as quads wherever a placement puts them.
 * Fish and Blade set the origin and look up each picture through AddLayer; Draw measures every
 * layer from that origin. Layers are drawn in the order they were added.
 */
#include "engine/render/rig_model.h"

#include "engine/render/blade_rig.h"
#include "engine/render/fish_rig.h"
#include "engine/render/rig_error.h"
#include "engine/render/sprites.h"

namespace engine {

RigModel RigModel::Fish(const FishRig& rig, const Sprites& sprites) {
    RigModel model;
    model.origin_ = rig.Centre();
    for (const FishRig::Part& part : rig.parts) model.AddLayer(rig.file, rig.atlas, part.name, part.pivot, sprites);
    return model;
}

RigModel RigModel::Blade(const BladeRig& rig, int level, const Sprites& sprites) {
    RigModel model;
    const BladeRig::Model& m = rig.Level(level);
    model.origin_ = m.grip;
    model.AddLayer(rig.file, rig.atlas, BladeRig::PartName(level), m.grip, sprites);
    return model;
}

void RigModel::AddLayer(const std::string& file, const std::string& atlas, const std::string& name, glm::vec2 pivot,
                        const Sprites& sprites) {
    std::string full = atlas + "/" + name;
    const SpriteRef* sprite = sprites.Find(full);
    if (!sprite) throw RigError(file, "no picture " + full);
    // The sprite is copied, so the model doesn't need the pointer from Find to stay valid.
    layers_.push_back({name, *sprite, pivot});
}

void RigModel::Draw(DrawList& list, const SortKey& key, const ModelPlacement& at, const glm::vec4& color) const {
    for (const Layer& layer : layers_) {
        const SpriteRef& s = layer.sprite;
        float k = s.scale > 0 ? s.scale : 1;  // atlas pixels per canvas pixel
        // Along one axis, k 0.5, trim offset 10, size 40 and origin 100 give min 10 / 0.5 - 100 =
        // -80 and max -80 + 40 / 0.5 = 0.
        glm::vec2 min = s.trimOffset / k - origin_, max = min + s.size / k;
        const glm::vec2 corners[4] = {at.Apply(min), at.Apply({max.x, min.y}), at.Apply(max), at.Apply({min.x, max.y})};
        list.AddQuad(key, s.texture, corners, s.uv, color);
    }
}

}  // namespace engine
