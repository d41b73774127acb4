/*
 * Turns a folder's loaded parts into what a rigged model's atlas holds, working in place on the
 * caller's sprite list. Each kind first loads its rig and compares names in both directions, so a
 * missing picture and a stray one are both refused. Parts are then trimmed, and the composed
 * pictures are appended at the end. That order matters: appending can move the list's elements, so
 * pointers and references into it are used up before the first push_back.
 */
#include "model_bake.h"

#include "engine/render/blade_rig.h"
#include "engine/render/fish_rig.h"
#include "image_compose.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace bake {
namespace {

// Gives the first match or null. The pointer is good only until the list grows.
BakeSprite* Named(std::vector<BakeSprite>& sprites, const std::string& name) {
    for (BakeSprite& s : sprites)
        if (s.name == name) return &s;
    return nullptr;
}

// Runs before anything is composed, while a sprite with one of these names can only have come from
// the caller.
void RefuseReserved(std::vector<BakeSprite>& sprites, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (BakeSprite* s = Named(sprites, name))
            throw std::runtime_error(s->file + ": \"" + name + "\" is made by the bake from the parts; rename the file");
}

// A composed picture: its canvas is the model's canvas, its trim the visible part.
BakeSprite Composed(const std::string& name, const std::string& file, Surface image, float scale) {
    BakeSprite s;
    s.name = name;
    s.file = file;
    s.info.scale = scale;
    s.image = std::move(image);
    // Trimming here records the full canvas as the source size, so the composed picture lines up
    // with the parts.
    Trim(s);
    return s;
}

// A Surface has a single owner, so the pixels are duplicated by cropping to the full rectangle.
// The trim offsets are carried over, as measuring them again would lose the original canvas.
BakeSprite Copy(const BakeSprite& from, const std::string& name) {
    BakeSprite s;
    s.name = name;
    s.file = from.file;
    s.info.scale = from.info.scale;
    s.image = Crop(from.image.get(), {0, 0, from.image->w, from.image->h});
    s.trimX = from.trimX, s.trimY = from.trimY, s.sourceW = from.sourceW, s.sourceH = from.sourceH;
    return s;
}

// The trimmed fish fitted inside a square with a margin, centred.
BakeSprite Icon(const BakeSprite& img, const std::string& file) {
    float k = img.info.scale;
    // At scale 2 the side is 384 and the room inside the margins 344.
    int side = int(std::lround(kIconSize * k)), room = int(std::lround((kIconSize - 2 * kIconMargin) * k));
    // The tighter side decides, so the shape is kept; a small fish is enlarged. With room 344, a
    // 688 x 300 picture gets fit 0.5, becomes 344 x 150 and lands at (20, 117).
    float fit = std::min(float(room) / img.image->w, float(room) / img.image->h);
    // A very thin fish could round to a side of 0, hence the minimum of 1.
    int w = std::max(1, int(std::lround(img.image->w * fit))), h = std::max(1, int(std::lround(img.image->h * fit)));
    Surface small = Resize(img.image.get(), w, h);
    BakeSprite icon;
    icon.name = "icon";
    icon.file = file;
    icon.info.scale = k;
    icon.image = NewSurface(side, side);
    AlphaOver(icon.image.get(), small.get(), (side - w) / 2, (side - h) / 2);
    return icon;
}

void BakeFish(const std::string& rigPath, std::vector<BakeSprite>& sprites) {
    engine::FishRig rig = engine::FishRig::Load(rigPath);
    RefuseReserved(sprites, {"img", "icon"});
    std::set<std::string> named;
    for (const auto& part : rig.parts) {
        if (!Named(sprites, part.name))
            throw std::runtime_error(rigPath + ": part \"" + part.name + "\" has no picture " + part.name + ".svg");
        named.insert(part.name);
    }
    // "head" may exist without the rig naming it. It then skips the checks below and is neither
    // drawn into the whole fish nor trimmed.
    for (const BakeSprite& s : sprites)
        if (s.name != "head" && !named.count(s.name))
            throw std::runtime_error(s.file + ": no part of " + rigPath + " names \"" + s.name + "\"");

    const BakeSprite& first = *Named(sprites, rig.parts.front().name);
    float k = first.info.scale;
    // The rig's canvas is in unscaled units: 300 at scale 1.5 means pictures 450 pixels wide.
    int w = int(std::lround(rig.canvas.x * k)), h = int(std::lround(rig.canvas.y * k));
    Surface whole = NewSurface(w, h);
    for (const auto& part : rig.parts) {
        BakeSprite& s = *Named(sprites, part.name);
        if (s.info.scale != k) throw std::runtime_error(s.file + ": every part of a model needs the same data-scale");
        if (s.image->w != w || s.image->h != h)
            throw std::runtime_error(s.file + ": drawn at " + std::to_string(s.image->w) + " x " +
                                     std::to_string(s.image->h) + ", but the rig's canvas is " + std::to_string(w) +
                                     " x " + std::to_string(h) + " (every part shares the canvas)");
        // Must come before Trim: at this point the part still fills the canvas, so (0, 0) is its
        // right place. Parts later in the rig's list cover earlier ones.
        AlphaOver(whole.get(), s.image.get(), 0, 0);
        Trim(s);
    }
    BakeSprite img = Composed("img", rigPath, std::move(whole), k);
    // The icon is made from `img` before that is moved into the list.
    BakeSprite icon = Icon(img, rigPath);
    sprites.push_back(std::move(img));
    sprites.push_back(std::move(icon));
}

void BakeBlade(const std::string& rigPath, std::vector<BakeSprite>& sprites) {
    engine::BladeRig rig = engine::BladeRig::Load(rigPath);
    RefuseReserved(sprites, {"img", "img2"});
    for (int level = 1; level <= engine::BladeRig::kLevels; ++level) {
        std::string name = engine::BladeRig::PartName(level);
        if (!Named(sprites, name))
            throw std::runtime_error(rigPath + ": model " + name + " has no picture " + name + ".svg");
    }
    for (const BakeSprite& s : sprites)
        if (s.name != "1" && s.name != "2" && s.name != "3")
            throw std::runtime_error(s.file + ": a blade's folder holds its models 1, 2 and 3 only");
    // Trimmed before the copies are taken, since those inherit the trim.
    for (int level = 1; level <= engine::BladeRig::kLevels; ++level) Trim(*Named(sprites, engine::BladeRig::PartName(level)));
    // The shop pictures are the first two models as they are, trim included.
    for (auto [from, to] : {std::pair{"1", "img"}, std::pair{"2", "img2"}}) {
        sprites.push_back(Copy(*Named(sprites, from), to));
    }
}

}  // namespace

// Call it once per picture, as a second call would record the trimmed size as the canvas. For
// visible pixels 20..49 across and 30..39 down, well inside the canvas, the margin of 1 gives
// offset (19, 29) and size 32 x 12.
void Trim(BakeSprite& s) {
    SDL_Rect r = VisibleBounds(s.image.get(), kTrimMargin);
    if (r.w == 0) throw std::runtime_error(s.file + ": draws nothing visible");
    // The canvas size has to be read before the crop replaces the image.
    s.sourceW = s.image->w, s.sourceH = s.image->h;
    s.trimX = r.x, s.trimY = r.y;
    s.image = Crop(s.image.get(), r);
}

void BakeModel(ModelKind kind, const std::string& rigPath, std::vector<BakeSprite>& sprites) {
    if (kind == ModelKind::Fish) BakeFish(rigPath, sprites);
    else BakeBlade(rigPath, sprites);
}

}  // namespace bake
