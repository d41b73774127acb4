/*
 * Loads fish and blade rigs through caches shared by path, and keeps one model per renderer with
 * the pose it is drawn in. Setting a rig clears the old state first, then builds the model, and a
 * fish starts its idle clip. Each animation phase advances the clip clock, raises the events of
 * finished passes and samples a new pose. Drawing only reads that pose, turning each layer's
 * sprite into a quad in window space.
 */
#include "engine/animation/rig_renderer.h"

#include "engine/animation/animation_phase.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/blade_rig.h"
#include "engine/render/fish_rig.h"
#include "engine/render/rig_error.h"
#include "engine/render/sprites.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const FishRig>>& FishRigs() {
    static std::map<std::string, std::shared_ptr<const FishRig>> rigs;
    return rigs;
}
std::map<std::string, std::shared_ptr<const BladeRig>>& BladeRigs() {
    static std::map<std::string, std::shared_ptr<const BladeRig>> rigs;
    return rigs;
}

// "fish_shark" is the built content's art/fish_shark.rig.json; a path stays as it is.
std::string RigPath(const Engine& engine, const std::string& rig) {
    if (rig.find('/') != std::string::npos || rig.ends_with(".json")) return rig;
    return engine.ContentDir() + "/art/" + rig + ".rig.json";
}

// If loading throws, nothing is stored, so the next request for that path reads the file again.
template <class Rig> std::shared_ptr<const Rig> Read(std::map<std::string, std::shared_ptr<const Rig>>& cache,
                                                     const std::string& path) {
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    auto rig = std::make_shared<const Rig>(Rig::Load(path));
    cache[path] = rig;
    return rig;
}

}  // namespace

// Renderers already showing a rig keep it alive through their own shared pointer; only later
// requests read the files anew.
void RigRenderer::ForgetRigs() {
    FishRigs().clear();
    BladeRigs().clear();
}

void RigRenderer::OnCreated() {
    // Fish of a school don't blink together.
    age_ = static_cast<float>(Id() % 97) * 0.37f;
    RunInAnimationPhase(*this, [](RigRenderer& r, const TimeState& time) { r.Advance(static_cast<float>(time.deltaTime)); });
}

// The old model is dropped before the new one is tried, so a failure leaves an empty renderer, not
// the previous fish. Only RigError is caught here; other exceptions pass to the caller.
bool RigRenderer::SetRig(const std::string& rig) {
    Clear();
    try {
        auto fish = Read(FishRigs(), RigPath(GetEngine(), rig));
        model_ = RigModel::Fish(*fish, Sprites::Get());
        // Must be set before Play, which refuses to run without a fish.
        fish_ = std::move(fish);
    } catch (const RigError& e) {
        Log::Error("{}: {}", GetObject().name, e.what());
        Clear();
        return false;
    }
    rigName_ = rig;
    Play("Idle", true);
    return true;
}

// A level out of range is refused before any file is read, but the previous model is gone by then
// too.
bool RigRenderer::SetBlade(const std::string& rig, int level) {
    Clear();
    if (level < 1 || level > BladeRig::kLevels) {
        Log::Error("{}: blade {} has no level {}", GetObject().name, rig, level);
        return false;
    }
    try {
        auto blade = Read(BladeRigs(), RigPath(GetEngine(), rig));
        model_ = RigModel::Blade(*blade, level, Sprites::Get());
        blade_ = std::move(blade);
    } catch (const RigError& e) {
        Log::Error("{}: {}", GetObject().name, e.what());
        Clear();
        return false;
    }
    rigName_ = rig;
    bladeLevel_ = level;
    // With no clip to play, this gives the pose one resting entry per layer.
    Repose();
    return true;
}

void RigRenderer::Clear() {
    rigName_.clear();
    fish_.reset();
    blade_.reset();
    bladeLevel_ = 0;
    model_.reset();
    clip_ = nullptr;
    pose_ = RigPose{};
}

bool RigRenderer::Play(const std::string& clip, bool loop) {
    if (!fish_) return false;
    const RigClip* c = RigMotion::Find(clip);
    if (!c) return false;
    // Asking again for a running clip keeps its time, so calling this every frame doesn't restart
    // it. A second "Get_Hit" during the first changes nothing, while a different loop setting
    // starts the clip over.
    if (c == clip_ && clock_.Loop() == loop && !clock_.Finished()) return true;
    clip_ = c;
    clock_.Start(c->length, loop);
    Repose();
    return true;
}

bool RigRenderer::IsPlaying(const std::string& clip) const {
    // A finished once clip stays in clip_, so CurrentClip still names it while this returns false.
    return clip_ && clip_->name == clip && !clock_.Finished();
}

void RigRenderer::Advance(float dt) {
    if (!model_) return;
    // Takes the plain dt, so `speed` changes the pace of the clips but not of the blinks.
    age_ += dt;
    if (clip_) {
        // A handler may start another clip; the copy makes the remaining events still name the one
        // whose passes ended.
        const RigClip* clip = clip_;
        int passes = clock_.Advance(dt * speed);
        // A handler may also destroy this renderer. The reference then turns false, which ends the
        // loop and returns before any member is touched.
        Ref<RigRenderer> self(this);
        for (int i = 0; i < passes && self; ++i) Guard("clip event", [&] { ClipEvent.Invoke(clip->name); });
        if (!self) return;
    }
    // Runs after the events, so a clip started by a handler is already posed this frame.
    Repose();
}

void RigRenderer::Repose() {
    if (fish_ && clip_) RigMotion::Sample(*fish_, *clip_, clock_.Time(), age_, pose_);
    else RigMotion::Rest(model_ ? model_->Layers().size() : 0, pose_);
}

// With the origin at (200, 100) and 100 pixels per unit, canvas point (300, 50) becomes (1, 0.5).
glm::vec2 RigRenderer::CanvasToLocal(glm::vec2 canvas) const {
    glm::vec2 origin = model_ ? model_->Origin() : glm::vec2(0);
    glm::vec2 d = (canvas - origin) / pixelsPerUnit;
    return {d.x, -d.y};
}

// Mounts are taken from the rig as drawn, so they don't follow the swing, bob or flinch of the
// current pose.
std::optional<glm::vec2> RigRenderer::FindMount(const std::string& name) const {
    if (fish_) {
        if (auto at = fish_->Mount(name)) return CanvasToLocal(*at);
        return std::nullopt;
    }
    if (blade_) {
        // SetBlade checked the level before setting blade_, so it is in range here.
        const BladeRig::Model& m = blade_->Level(bladeLevel_);
        if (name == "grip") return CanvasToLocal(m.grip);
        if (name == "tip") return CanvasToLocal(m.tip);
        // The heads' ends are only x positions on the canvas; the grip supplies the y.
        if (name == "headsFrom") return CanvasToLocal({m.headsFrom, m.grip.y});
        if (name == "headsTo") return CanvasToLocal({m.headsTo, m.grip.y});
    }
    return std::nullopt;
}

glm::vec2 RigRenderer::Mount(const std::string& name) const {
    if (auto at = FindMount(name)) return *at;
    throw std::out_of_range((rigName_.empty() ? std::string("a renderer with no model") : rigName_) +
                            " has no mount \"" + name + "\"");
}

void RigRenderer::Draw(WorldDrawContext& ctx) {
    if (!model_) return;
    glm::vec4 tint = DrawColor(ctx);
    if (tint.a <= 0) return;
    const auto& layers = model_->Layers();
    const glm::vec2 origin = model_->Origin();
    // Takes points already relative to the origin, which is why the model's pose turns about {0,
    // 0}. The flip to y up comes last, as poses work with y down.
    auto toWindow = [&](glm::vec2 canvas) {
        glm::vec2 p = pose_.model.Apply(canvas, {0, 0}) / pixelsPerUnit;
        return ctx.LocalToWindow({p.x, -p.y});
    };
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const RigModel::Layer& layer = layers[i];
        // A layer without an entry in the pose is drawn at rest.
        const PartPose part = i < pose_.parts.size() ? pose_.parts[i] : PartPose{};
        const SpriteRef& s = layer.sprite;
        float k = s.scale > 0 ? s.scale : 1;  // atlas pixels per canvas pixel
        // Trim offset and size are in atlas pixels, hence the division. With k = 2, offset (40,
        // 20), size (100, 60) and origin (10, 10), min is (10, 0) and max (60, 30).
        glm::vec2 min = s.trimOffset / k - origin, max = min + s.size / k;
        glm::vec2 pivot = layer.pivot - origin;
        const glm::vec2 corners[4] = {toWindow(part.Apply(min, pivot)), toWindow(part.Apply({max.x, min.y}, pivot)),
                                      toWindow(part.Apply(max, pivot)), toWindow(part.Apply({min.x, max.y}, pivot))};
        ctx.List().AddQuad(ctx.Key(), s.texture, corners, s.uv, tint);
        // The flash lays the part over itself once more, added, so it lights up
        // in its own colours rather than turning flat white.
        if (pose_.flash > 0)
            ctx.List().AddQuad(ctx.Key(), s.texture, corners, s.uv, {1, 1, 1, tint.a * pose_.flash}, BlendMode::Additive);
    }
}

}  // namespace engine
