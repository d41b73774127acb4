/*
 * Reads a fish's rig from JSON and checks it while filling it in. Parse runs the readers in a
 * fixed order, because each leans on what came before: pivots are checked against the canvas, and
 * motion is written into parts already read. The first broken rule throws an error that names the
 * file, and the half-filled rig is dropped with it. FindPart and Mount serve both these checks and
 * later lookups by name.
 */
#include "engine/render/fish_rig.h"

#include "engine/render/rig_json.h"

#include <algorithm>

namespace engine {
namespace {

using nlohmann::json;
using namespace rig_json;

// Every model has these; the rest (dorsal, belly fin, extras) are the artist's choice.
constexpr const char* kRequiredParts[] = {"body", "tail", "eye"};
// ReadMounts refuses a rig that lacks any of these; further mounts are accepted under any name.
constexpr const char* kRequiredMounts[] = {"blade", "crown", "trail", "name"};

// The edges count as inside: on a 100 by 80 canvas the point (100,80) passes.
bool Inside(glm::vec2 p, glm::vec2 canvas) { return p.x >= 0 && p.y >= 0 && p.x <= canvas.x && p.y <= canvas.y; }

// Needs rig.file and rig.canvas to be set already. Parts keep the order of the file.
void ReadParts(const json& doc, FishRig& rig) {
    const json& parts = Field(doc, "parts", rig.file, "the rig");
    if (!parts.is_array() || parts.empty()) throw RigError(rig.file, "\"parts\" must be a list of parts");
    for (const json& p : parts) {
        if (!p.is_object()) throw RigError(rig.file, "each part must be an object with a name and a pivot");
        OnlyKeys(p, {"name", "pivot"}, rig.file, "a part");
        const json& name = Field(p, "name", rig.file, "a part");
        if (!name.is_string() || name.get<std::string>().empty()) throw RigError(rig.file, "a part's name must be text");
        FishRig::Part part;
        part.name = name.get<std::string>();
        // Searches the parts read so far, so it is the second of two equal names that throws.
        if (rig.FindPart(part.name)) throw RigError(rig.file, "part \"" + part.name + "\" is listed twice");
        part.pivot = Pair(Field(p, "pivot", rig.file, "part \"" + part.name + "\""), rig.file, part.name + "'s pivot");
        if (!Inside(part.pivot, rig.canvas)) throw RigError(rig.file, part.name + "'s pivot is outside the canvas");
        rig.parts.push_back(part);
    }
    for (const char* required : kRequiredParts)
        if (!rig.FindPart(required)) throw RigError(rig.file, std::string("needs a part \"") + required + "\"");
}

void ReadMounts(const json& doc, FishRig& rig) {
    const json& mounts = Field(doc, "mounts", rig.file, "the rig");
    if (!mounts.is_object()) throw RigError(rig.file, "\"mounts\" must be an object of name to [x, y]");
    // Unlike pivots, mounts are not held to the canvas and may lie outside it.
    for (auto& [name, at] : mounts.items()) rig.mounts[name] = Pair(at, rig.file, "mount \"" + name + "\"");
    for (const char* required : kRequiredMounts)
        if (!rig.Mount(required)) throw RigError(rig.file, std::string("needs a mount \"") + required + "\"");
}

void ReadMotion(const json& doc, FishRig& rig) {
    auto motion = doc.find("motion");
    // Motion is optional; without it the parts keep their default swing and blink.
    if (motion == doc.end()) return;
    if (!motion->is_object()) throw RigError(rig.file, "\"motion\" must be an object of part name to motion");
    for (auto& [name, m] : motion->items()) {
        // FindPart returns a const pointer, and this part is about to be changed, so the search is
        // done here.
        auto part = std::find_if(rig.parts.begin(), rig.parts.end(), [&](auto& p) { return p.name == name; });
        if (part == rig.parts.end()) throw RigError(rig.file, "motion names \"" + name + "\", which isn't a part");
        if (!m.is_object()) throw RigError(rig.file, "the motion of " + name + " must be an object");
        OnlyKeys(m, {"swing", "blink"}, rig.file, "the motion of " + name);
        // Swing and blink are each optional, and a missing one leaves the part's default in place.
        if (auto swing = m.find("swing"); swing != m.end()) part->swing = Number(*swing, rig.file, name + "'s swing");
        if (auto blink = m.find("blink"); blink != m.end()) {
            if (!blink->is_boolean()) throw RigError(rig.file, name + "'s blink must be true or false");
            part->blink = blink->get<bool>();
        }
    }
}

}  // namespace

FishRig FishRig::Load(const std::string& path) { return Parse(ReadFile(path), path); }

FishRig FishRig::Parse(std::string_view text, const std::string& file) {
    json doc = ParseObject(text, file);
    OnlyKeys(doc, {"canvas", "parts", "mounts", "motion", "radius"}, file, "the rig");
    FishRig rig;
    rig.file = file;
    rig.atlas = AtlasOf(file);
    // Read before the parts, whose pivots are checked against it.
    rig.canvas = Pair(Field(doc, "canvas", file, "the rig"), file, "\"canvas\"");
    if (rig.canvas.x <= 0 || rig.canvas.y <= 0) throw RigError(file, "\"canvas\" must be a positive size");
    ReadParts(doc, rig);
    ReadMounts(doc, rig);
    ReadMotion(doc, rig);
    rig.radius = Number(Field(doc, "radius", file, "the rig"), file, "\"radius\"");
    if (rig.radius <= 0) throw RigError(file, "\"radius\" must be above 0");
    return rig;
}

// The pointer leads into parts and is valid only while that list is not changed. Null means there
// is no such part.
const FishRig::Part* FishRig::FindPart(std::string_view name) const {
    for (const Part& p : parts)
        if (p.name == name) return &p;
    return nullptr;
}

// Returns a copy of the point. The optional keeps a mount at (0,0) apart from a missing one.
std::optional<glm::vec2> FishRig::Mount(std::string_view name) const {
    auto it = mounts.find(name);
    if (it == mounts.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
