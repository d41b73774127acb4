/*
 * Turns a node's text fields into links, pad, path dots, guard, glass tube and score label, then
 * animates them during play. Build must run first, since the later methods work on the references
 * it fills and skip those that are empty. The label hangs under a separate layer, not under the
 * node, so its position and visibility are copied from the node every frame and it is destroyed by
 * hand with the node. RunCrack plays the glass sequence once and ends by removing the guard
 * through KillDefender.
 */
#include "minigames/game1/point_base.h"

#include "data/fish_assets_config.h"
#include "data/game_config_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object_templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"
#include "engine/world/camera_2d.h"
#include "engine/world/sprite_renderer.h"
#include "fish/fish_body.h"
#include "fish/fish_templates.h"
#include "framework/names/sound_name.h"
#include "app/audio/audio_controller.h"  // layering: the nodes' cracks and bursts have sounds

#include <cmath>
#include <sstream>

namespace {

// Splits on any run of whitespace, so extra spaces do no harm and an empty text gives an empty
// list, meaning no links.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

engine::Object* FindNode(engine::Object& level, const std::string& name) { return level.FindDeep(name); }

void WithoutColliders(engine::Object& model) {
    std::vector<engine::Collider2D*> colliders;
    model.GetComponentsInChildren(colliders, true);
    for (auto* c : colliders) c->SetEnabled(false);
}

// The new object becomes a child of the given parent, so positions set on it afterwards are
// relative to the node.
engine::Object* FromTemplate(engine::Object& parent, const std::string& name) {
    engine::Engine& e = parent.GetEngine();
    return engine::ObjectTemplates::Of(e.ContentDir()).Instantiate(e, name, &parent);
}

}  // namespace

// Returns false when a linked node is missing, but still builds everything else. A guard without a
// model is only logged and does not change the result. A null label layer means the node gets no
// score label.
bool PointBase::Build(engine::Object& level, engine::Object* labelLayer) {
    bool whole = true;
    // The links are read anew on every call, so they are cleared first; otherwise a second Build
    // would double them.
    ListNextPosition.clear();
    ListPrePosition.clear();
    for (const std::string& name : Words(next)) {
        if (engine::Object* o = FindNode(level, name)) {
            ListNextPosition.emplace_back(o);
        } else {
            engine::Log::Error("Minigame1: the node {} leads to {}, which the level does not hold", GetObject().name, name);
            whole = false;
        }
    }
    for (const std::string& name : Words(pre)) {
        if (engine::Object* o = FindNode(level, name)) {
            ListPrePosition.emplace_back(o);
        } else {
            engine::Log::Error("Minigame1: the node {} names {} before it, which the level does not hold",
                               GetObject().name, name);
            whole = false;
        }
    }
    // From here on the work is done once per node: a repeated call would add a second pad, guard
    // and label.
    if (built_) return whole;
    built_ = true;
    engine::Object& self = GetObject();
    // The pad under the node: the boss's ring, a power node's glow, a corner's
    // buoy, or the plain stone.
    if (!hidden) {
        // The first match wins, so a boss node that is also a power node gets the boss ring.
        const char* pad = isBoss ? "mg1PadBoss" : isX2Score ? "mg1PadPower" : isConner ? "mg1Corner" : "mg1Pad";
        FromTemplate(self, pad);
    }
    // The way on to each next node is drawn as a line of dots.
    for (auto& to : ListNextPosition) {
        if (!to) continue;
        // The offset is taken between local positions, which assumes that both nodes lie in the
        // same parent space.
        glm::vec3 d = to->transform.localPosition - self.transform.localPosition;
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Three units are kept free at each end and the dots share the rest, about one per 2.4
        // units. For a length of 20, 14 / 2.4 gives 5 dots, at 5.33, 7.67, 10, 12.33 and 14.67
        // along the line. Below 8.4 there are none, so two nodes on the same spot never reach the
        // division by length.
        int dots = static_cast<int>((length - 6) / 2.4f);
        for (int i = 1; i <= dots; ++i) {
            float t = (3 + (length - 6) * static_cast<float>(i) / static_cast<float>(dots + 1)) / length;
            if (engine::Object* dot = FromTemplate(self, "mg1PathDot")) dot->transform.localPosition = {d.x * t, d.y * t - 0.8f, 0};
        }
    }
    if (!guard.empty()) {
        engine::Object* model = nullptr;
        // A slash marks the text as a sprite path; without one it is a fish id to look up in the
        // configuration.
        if (guard.find('/') != std::string::npos) {
            // A power node is guarded by a charm, not a fish.
            model = FromTemplate(self, "mg1Charm");
            if (model)
                if (auto* sprite = model->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->SetSprite(guard);
        } else if (auto config = GameConfigManager::instance()) {
            const FishAsset* asset = config->FishAssetsConfig->FindFishAssetById(guard);
            engine::Object* holder = FromTemplate(self, "mg1GuardHolder");
            if (asset && holder) model = FishTemplates::BuildBody(asset->Body, holder);
            if (model) {
                WithoutColliders(*model);
                if (auto* body = model->GetComponent<FishBody>()) {
                    body->Init();
                    body->HideEffect(true);
                }
                // From here the holder stands for the guard, so the mirroring and later scaling
                // act on the holder and leave the body's own scale alone.
                model = holder;
            } else {
                engine::Log::Error("Minigame1: the node {} is guarded by {}, which has no model", self.name, guard);
            }
        }
        if (model) {
            // Guards face the fish coming from the left.
            model->transform.localScale = {-guardScale, guardScale, 1};
            defender = model;
        }
    }
    if (tube) {
        if (engine::Object* glass = FromTemplate(self, "mg1Tube")) {
            tubeGo = glass;
            // Children whose names begin with "Crack" are collected in child order, which is the
            // order RunCrack fades them in. They start fully transparent, so the glass looks
            // whole.
            for (auto& child : glass->Children())
                if (child->name.rfind("Crack", 0) == 0)
                    if (auto* sprite = child->GetComponent<engine::SpriteRenderer>()) {
                        sprite->color.a = 0;
                        LisSpriteCrack.emplace_back(sprite);
                    }
            BreakParticle = glass->GetComponentInChildren<engine::ParticleSystem>(true);
        }
    }
    // Keeps the burst from running before RunCrack starts it.
    if (BreakParticle) BreakParticle->Stop(true);
    isBreak = false;
    // Corners and hidden nodes get no label, so scoreText and label_ can stay empty, and their
    // users test for that.
    if (labelLayer && !isConner && !hidden) {
        engine::UiLibrary& library = engine::UiSystem::Get(self.GetEngine()).Library();
        if (engine::Object* o = library.InstantiateTemplate("Mg1NodeScore", labelLayer, true)) {
            label_ = o;
            scoreText = o->GetComponent<engine::Label>();
        }
    }
    // A node nobody guards shows no score.
    if (!defender && scoreText) scoreText->GetObject().transform.localScale = {0, 0, 1};
    UpdateScore();
    PlaceLabel();
    return whole;
}

// Puts the label 4.6 world units above the node, converted to window coordinates. It runs at the
// end of Build and then every frame, so the label keeps its place while the camera moves or zooms.
void PointBase::PlaceLabel() {
    engine::Camera2D* camera = engine::Camera2D::Main();
    if (!label_ || !camera) return;
    auto* rect = label_->GetComponent<engine::RectTransform>();
    glm::vec3 at = GetObject().WorldPosition();
    if (rect) rect->SetWindowPosition(camera->WorldToScreen({at.x, at.y + 4.6f}));
    // The label goes with its node when the level is hidden.
    bool shown = GetObject().ActiveInHierarchy();
    if (label_->ActiveSelf() != shown) label_->SetActive(shown);
}

void PointBase::LateUpdate() { PlaceLabel(); }

// The label is not a child of the node, so it would stay on screen if it were not destroyed here.
void PointBase::OnDestroyed() {
    if (engine::Object* o = label_.Get()) GetEngine().Destroy(o);
}

// The text is not bound to defendScore: after a change to the number, this has to be called again.
// A power node shows "x2" whatever its score.
void PointBase::UpdateScore() {
    if (!scoreText) return;
    scoreText->SetText(isX2Score ? "x2" : std::to_string(defendScore));
}

// The score vanishes at once while the guard shrinks over 0.1 seconds. The guard object is not
// destroyed, so defender stays set.
void PointBase::KillDefender() {
    if (scoreText) scoreText->GetObject().transform.localScale = {0, 0, 1};
    DoScaleDefender(0);
}

// The scale is relative to guardScale, and the sign of the current x is kept so that the guard
// does not turn round. With guardScale 2 and a guard facing left, a scale of 1.5 leads to (-3, 3).
void PointBase::DoScaleDefender(float scale) {
    if (!defender) return;
    engine::Ref<engine::Object> guardRef = defender;
    float sx = defender->transform.localScale.x, sy = defender->transform.localScale.y;
    float tx = sx < 0 ? -scale * guardScale : scale * guardScale, ty = scale * guardScale;
    GetEngine().Tweens().Progress(defender.Get(), 0.1, [guardRef, sx, sy, tx, ty](float p) {
        if (guardRef) guardRef->transform.localScale = {sx + (tx - sx) * p, sy + (ty - sy) * p, 1};
    });
}

// Starts from the current x scale and writes the same value to x and y, so a text with unequal
// scales becomes uniform at the first step.
void PointBase::DoScaleText(engine::Label* label, float scale, float duration) {
    if (!label) return;
    engine::Ref<engine::Label> ref(label);
    float from = label->GetObject().transform.localScale.x;
    GetEngine().Tweens().Float(label, from, scale, duration, [ref](float v) {
        if (ref) ref->GetObject().transform.localScale = {v, v, 1};
    });
}

// Runs once per Build; further calls return at once. With three cracks and timeCrack 0.5, the
// fades start at 0, 0.5 and 1.0 seconds and the glass bursts at 1.5. Without cracks the burst is
// scheduled with no delay.
void PointBase::RunCrack() {
    if (isBreak) return;
    isBreak = true;
    auto audio = AudioController::instance();
    // Each crack fades in after the one before; then the glass bursts. The crack
    // sounds are all started with the sequence.
    float step = std::max(timeCrack, 0.01f);
    for (std::size_t i = 0; i < LisSpriteCrack.size(); ++i) {
        engine::Ref<engine::SpriteRenderer> crack = LisSpriteCrack[i];
        if (audio) audio->PlaySFX(SoundName::crackGlass, 1, false, 0);
        if (crack)
            GetEngine().Tweens().Float(crack.Get(), 0, 1, step, [crack](float a) {
                if (crack) crack->color.a = a;
            }).SetDelay(static_cast<double>(i) * step);
    }
    engine::Ref<PointBase> self(this);
    // The delay equals the total of all crack fades, so the burst follows the last one. The node
    // may be gone by then, hence the reference that is tested before use.
    GetEngine().Delayed().Call(this, static_cast<double>(LisSpriteCrack.size()) * step, [self, step] {
        if (!self) return;
        if (self->BreakParticle) self->BreakParticle->Play();
        // The guard and its score go at the moment of the burst, not when the cracking begins.
        self->KillDefender();
        if (auto a = AudioController::instance()) a->PlaySFX(SoundName::breakGlass);
        for (auto& crack : self->LisSpriteCrack)
            if (crack) {
                engine::Ref<engine::SpriteRenderer> c = crack;
                self->GetEngine().Tweens().Float(c.Get(), 1, 0, step, [c](float a) {
                    if (c) c->color.a = a;
                });
            }
        // The glass goes; the burst, which lives beside it, plays on.
        if (self->tubeGo)
            for (auto& child : self->tubeGo->Children())
                if (!child->GetComponent<engine::ParticleSystem>()) child->SetActive(false);
    });
}
