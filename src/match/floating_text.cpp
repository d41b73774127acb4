/*
 * Runs a label that rises from a world point and fades out. Play starts one tween whose callback
 * writes only the height and the alpha, while LateUpdate projects the anchor plus that height
 * through the main camera again, so the label stays over its point when the camera moves. On
 * completion OnFinished runs, and the coin version parks itself there, which ends the following.
 */
#include "match/floating_text.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"
#include "engine/world/camera_2d.h"

#include <cmath>
#include <string>

namespace {

// The exponential ease-in of the whole sequence: slow at first, fast at the end.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10.0f * (t - 1.0f)); }

}  // namespace

engine::Object* FloatingText::Instantiate(const std::string& templateName, engine::Object& layer) {
    engine::UiLibrary& library = engine::UiSystem::Get(layer.GetEngine()).Library();
    engine::Object* o = library.InstantiateTemplate(templateName, &layer, true);
    if (!o) engine::Log::Error("{}: {}", templateName, library.LastErrors().empty() ? "missing" : library.LastErrors().front());
    return o;
}

float FloatingText::Alpha() const { return mPoint ? mPoint->color.a : 0; }

void FloatingText::Play(int value, glm::vec3 worldPos, float rise, float riseTime, float fadeTime) {
    if (!mPoint) mPoint = GetObject().GetComponent<engine::Label>();
    // Ends a run still in progress, so that two tweens never write the same height and alpha.
    mSequence.Kill();
    anchor_ = worldPos;
    rise_ = 0;
    shown_ = true;
    if (mPoint) {
        mPoint->SetText("+ " + std::to_string(value));
        mPoint->color.a = 1;
    }
    float length = std::max(riseTime, fadeTime);
    engine::Ref<FloatingText> self(this);
    mSequence = GetEngine()
                    .Tweens()
                    .Progress(this, length,
                              [self, rise, riseTime, fadeTime, length](float p) {
                                  if (!self) return;
                                  // The tween is linear and the curve bends the elapsed time
                                  // instead, so rise and fade share it. With length 2, p = 0.5
                                  // gives 2^-5 * 2 = 0.0625 s, and a rise of 3 over 2 s has then
                                  // reached about 0.09.
                                  float t = InExpo(p) * length;
                                  self->rise_ = rise * std::min(1.0f, t / riseTime);
                                  if (self->mPoint) self->mPoint->color.a = 1 - std::min(1.0f, t / fadeTime);
                              })
                    .SetEase(engine::Ease::Linear)
                    .OnComplete(this, [self] {
                        if (self) self->OnFinished();
                    });
    Place();
}

void FloatingText::LateUpdate() {
    if (shown_) Place();
}

void FloatingText::Place() {
    engine::Camera2D* camera = engine::Camera2D::Main();
    auto* rect = GetObject().GetComponent<engine::RectTransform>();
    if (!camera || !rect) return;
    rect->SetWindowPosition(camera->WorldToScreen({anchor_.x, anchor_.y + rise_}));
}

void FloatingText::Park(glm::vec3 worldPos) {
    anchor_ = worldPos;
    rise_ = 0;
    // Placed by hand, since clearing the flag stops LateUpdate from doing it.
    Place();
    shown_ = false;
}

void CoinPoinFloating::OnFinished() { Park({5000, 5000, 0}); }
