/*
 * Reads a blade's rig from JSON and checks it before handing it out. Load reads the file and
 * passes its text to Parse, which fills the models in order and throws at the first rule that is
 * broken, so callers get a complete rig or an exception.
 */
#include "engine/render/blade_rig.h"

#include "engine/render/rig_json.h"

#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;
using namespace rig_json;

// The result points into doc, which must stay alive while it is used.
const json& ThreeOf(const json& doc, const char* key, const std::string& file) {
    const json& list = Field(doc, key, file, "the rig");
    if (!list.is_array() || list.size() != BladeRig::kLevels)
        throw RigError(file, std::string("\"") + key + "\" must list one entry for each of the 3 models");
    return list;
}

}  // namespace

BladeRig BladeRig::Load(const std::string& path) { return Parse(ReadFile(path), path); }

BladeRig BladeRig::Parse(std::string_view text, const std::string& file) {
    json doc = ParseObject(text, file);
    OnlyKeys(doc, {"grip", "tip", "heads"}, file, "the rig");
    BladeRig rig;
    rig.file = file;
    rig.atlas = AtlasOf(file);
    const json& grips = ThreeOf(doc, "grip", file);
    const json& tips = ThreeOf(doc, "tip", file);
    const json& heads = ThreeOf(doc, "heads", file);
    for (int i = 0; i < kLevels; ++i) {
        std::string model = "model " + std::to_string(i + 1);
        Model& m = rig.models[i];
        m.grip = Pair(grips[i], file, model + "'s grip");
        m.tip = Pair(tips[i], file, model + "'s tip");
        // Not a point: the pair holds the first and last x of the span.
        glm::vec2 span = Pair(heads[i], file, model + "'s heads");
        m.headsFrom = span.x;
        m.headsTo = span.y;
        if (m.Length() <= 0) throw RigError(file, model + "'s tip must lie to the right of its grip (+x)");
        // Equal values pass, so a span may shrink to a single x. With grip x 10 and tip x 200,
        // [40, 180] fits but [5, 180] does not.
        if (m.headsFrom > m.headsTo || m.headsFrom < m.grip.x || m.headsTo > m.tip.x)
            throw RigError(file, model + "'s heads must be [x0, x1] with grip <= x0 <= x1 <= tip");
    }
    return rig;
}

const BladeRig::Model& BladeRig::Level(int level) const {
    if (level < 1 || level > kLevels) throw std::out_of_range("a blade has levels 1 to 3, not " + std::to_string(level));
    return models[level - 1];
}

std::string BladeRig::PartName(int level) { return std::to_string(level); }

}  // namespace engine
