/*
 * Reads the text attributes of scene elements into the world's components. RegisterWorldComponents
 * ties each element name to a Configure function, which walks the attributes, parses the values
 * and throws std::invalid_argument for a bad value or an unknown key. Settings that depend on one
 * another are settled after the loop, when the whole set is known. Fields set before a throw keep
 * their new values.
 */
#include "engine/world/world_registration.h"

#include "engine/ui/xml/value_parsing.h"
#include "engine/world/camera_2d.h"
#include "engine/world/raw_image.h"
#include "engine/world/sorting_layers.h"
#include "engine/world/sprite_renderer.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void Bad(const std::string& key, const std::string& value, const char* expected) {
    throw std::invalid_argument(fmt::format("{}=\"{}\": expected {}", key, value, expected));
}

// Turns an empty parse result into an exception that names the key, the text and what was
// expected, so the wrappers below can return plain values.
template <class T> T Need(std::optional<T> parsed, const std::string& key, const std::string& value, const char* expected) {
    if (!parsed) Bad(key, value, expected);
    return *parsed;
}

float Float(const std::string& k, const std::string& v) { return Need(ParseFloat(v), k, v, "a number"); }
int Int(const std::string& k, const std::string& v) { return Need(ParseInt(v), k, v, "a whole number"); }
bool Bool(const std::string& k, const std::string& v) { return Need(ParseBool(v), k, v, "true or false"); }
glm::vec2 Vec2(const std::string& k, const std::string& v) { return Need(ParseVec2(v), k, v, "two numbers"); }
glm::vec4 Color(const std::string& k, const std::string& v) { return Need(ParseColor(v), k, v, "#rrggbb or #rrggbbaa"); }

glm::ivec2 PixelSize(const std::string& k, const std::string& v) {
    glm::vec2 size = Vec2(k, v);
    // Tested as floats before the cut to integers, so 0.5 by 10 is refused, while 64.9 by 32
    // passes and becomes 64 by 32.
    if (size.x < 1 || size.y < 1) Bad(k, v, "a size of at least 1 by 1 pixels");
    return glm::ivec2(size);
}

std::vector<std::string> Names(const std::string& text) {
    std::string spaced = text;
    // Commas become spaces and the stream skips runs of spaces, so "Fish, Effect" and "Fish
    // Effect" both give two names. Empty text gives none, which as a culling mask means every
    // layer.
    for (char& c : spaced)
        if (c == ',') c = ' ';
    std::istringstream in(spaced);
    std::vector<std::string> out;
    for (std::string name; in >> name;) out.push_back(name);
    return out;
}

[[noreturn]] void Unknown(const char* element, const std::string& key) {
    throw std::invalid_argument(fmt::format("{} has no setting '{}'", element, key));
}

void ConfigureSprite(SpriteRenderer& s, const Attributes& attrs) {
    for (auto& [k, v] : attrs) {
        // The settings shared by all renderers get the first look; only keys they don't know reach
        // the chain below.
        if (ApplyRendererAttribute(s, k, v)) continue;
        if (k == "sprite") {
            // An empty sprite name counts as success and leaves the component without a picture.
            if (!s.SetSprite(v)) throw std::invalid_argument(fmt::format("no picture named '{}'", v));
        } else if (k == "flipX") s.flipX = Bool(k, v);
        else if (k == "flipY") s.flipY = Bool(k, v);
        else if (k == "pixelsPerUnit") {
            s.pixelsPerUnit = Float(k, v);
            if (s.pixelsPerUnit <= 0) Bad(k, v, "a positive number");
        } else if (k == "size") s.size = Vec2(k, v);
        else if (k == "drawMode") {
            if (v == "simple") s.drawMode = SpriteDrawMode::Simple;
            else if (v == "sliced") s.drawMode = SpriteDrawMode::Sliced;
            else if (v == "tiled") s.drawMode = SpriteDrawMode::Tiled;
            else Bad(k, v, "simple, sliced or tiled");
        } else if (k == "blend") {
            if (v == "alpha") s.blend = BlendMode::Alpha;
            else if (v == "additive") s.blend = BlendMode::Additive;
            else Bad(k, v, "alpha or additive");
        } else Unknown("SpriteRenderer", k);
    }
    // A size given without a mode means a stretched backdrop.
    if (attrs.count("size") && !attrs.count("drawMode")) s.drawMode = SpriteDrawMode::Sliced;
}

void ConfigureCamera(Camera2D& c, const Attributes& attrs) {
    for (auto& [k, v] : attrs) {
        if (k == "orthographicSize") {
            c.orthographicSize = Float(k, v);
            if (c.orthographicSize <= 0) Bad(k, v, "a positive number");
        } else if (k == "background") c.backgroundColor = Color(k, v);
        else if (k == "depth") c.depth = Int(k, v);
        else if (k == "culling") c.cullingMask = Names(v);
        else if (k == "target" || k == "targetSize") continue;
        else Unknown("Camera2D", k);
    }
    // The target and its size are read together here, because the loop may meet them in either
    // order. The size, 512 by 512 unless given, matters only when the name has no living texture
    // yet.
    if (auto t = attrs.find("target"); t != attrs.end()) {
        glm::ivec2 size{512, 512};
        if (auto s = attrs.find("targetSize"); s != attrs.end()) size = PixelSize(s->first, s->second);
        c.targetTexture = RenderTexture::Get(t->second, size.x, size.y);
    } else if (attrs.count("targetSize")) {
        // A size alone has nothing to apply to, so it is refused rather than ignored.
        throw std::invalid_argument("targetSize needs a target");
    }
}

void ConfigureRawImage(RawImage& r, const Attributes& attrs) {
    for (auto& [k, v] : attrs) {
        // RawImage is a Graphic, not a Renderer2D, so it reads its own color instead of going
        // through ApplyRendererAttribute.
        if (k == "color") r.color = Color(k, v);
        else if (k == "uv") {
            auto uv = ParseFloats(v, 4, 4);
            if (!uv) Bad(k, v, "four numbers u0 v0 u1 v1");
            // The values are not range-checked, so ones outside 0 to 1 or in reversed order are
            // kept as given.
            r.uvRect = {(*uv)[0], (*uv)[1], (*uv)[2], (*uv)[3]};
        } else if (k == "raycastTarget") r.raycastTarget = Bool(k, v);
        else if (k == "texture" || k == "textureSize") continue;
        else Unknown("RawImage", k);
    }
    // An image and a camera that name the same texture share it, and whichever is configured first
    // sets its size.
    if (auto t = attrs.find("texture"); t != attrs.end()) {
        glm::ivec2 size{512, 512};
        if (auto s = attrs.find("textureSize"); s != attrs.end()) size = PixelSize(s->first, s->second);
        r.SetTexture(t->second, size.x, size.y);
    }
}

}  // namespace

// Returning false leaves the key to the caller, which can try its own settings before refusing it,
// as ConfigureSprite does. The layer name is checked here because SortingLayerIndex would quietly
// sort an unknown one as "Default".
bool ApplyRendererAttribute(Renderer2D& renderer, const std::string& key, const std::string& value) {
    if (key == "sortingLayer") {
        if (!SortingLayers::Has(value)) Bad(key, value, "a sorting layer (Background, Default, Fish, Effect, Foreground, UI)");
        renderer.sortingLayer = value;
    } else if (key == "orderInLayer") {
        renderer.orderInLayer = Int(key, value);
    } else if (key == "color") {
        renderer.color = Color(key, value);
    } else {
        return false;
    }
    return true;
}

void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Register<Camera2D>("Camera2D", ConfigureCamera);
    registry.Register<RawImage>("RawImage", ConfigureRawImage);
    registry.Register<SpriteRenderer>("SpriteRenderer", ConfigureSprite);
}

}  // namespace engine
