// The renderer's per-frame work: the turn to the heading with the mirror, the arrow
// at the screen edge and the name tag above the fish.
#include "fish/fish_renderer.h"

#include "data/game_play_config.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera_2d.h"
#include "fish/bot_controller.h"
#include "fish/fish_name.h"
#include "fish/fish_services.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// The signed shortest turn from one heading to another, in (-180, 180].
float ShortestTurn(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d <= -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}

float Wrap360(float a) {
    float w = std::fmod(a, 360.0f);
    return w < 0 ? w + 360 : w;
}

// Critically damped smoothing towards a target.
glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec2 change = current - target;
    glm::vec2 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    glm::vec2 out = target + (change + temp) * e;
    // Never overshoot the target.
    if (glm::dot(target - current, out - target) > 0) {
        out = target;
        velocity = (out - target) / std::max(dt, 1e-6f);
    }
    return out;
}

}  // namespace

void FishRenderer::Update() {
    TurnTowardsHeading(static_cast<float>(GetEngine().Time().deltaTime));
}

void FishRenderer::TurnTowardsHeading(float deltaTime) {
    float d = ShortestTurn(rootAngles.z, currentAngles);
    float step = FishServices::GamePlay().RotateSpeed * deltaTime;
    if (std::fabs(d) < step)
        rootAngles.z = currentAngles;
    else
        rootAngles.z += d > 0 ? step : -step;
    if (Root) Root->transform.localEulerAngles = rootAngles;
    // The art faces +x: turned a quarter to the heading's zero (up), and mirrored
    // about its length while it swims leftwards so that its back stays up.
    float shown = Wrap360(rootAngles.z);
    bool mirrored = shown > 0 && shown < 180;
    glm::vec3 angles{0, mirrored ? 180.0f : 0.0f, 90};
    if (angles != rendererAngles || !Renderer || Renderer->transform.localEulerAngles.z != 90) {
        rendererAngles = angles;
        if (Renderer) {
            Renderer->transform.localEulerAngles = {0, 0, 90};
            Renderer->transform.localScale.y = mirrored ? -std::fabs(Renderer->transform.localScale.y)
                                                        : std::fabs(Renderer->transform.localScale.y);
        }
    }
}

void FishRenderer::LateUpdate() {
    if (engine::Camera2D* camera = engine::Camera2D::Main()) {
        engine::Rect view = camera->ViewRect();
        ViewBound bound;
        bound.center = view.Center();
        bound.half = view.Size() * 0.5f;
        cameraBound = bound;
        UpdateSign(bound);
    }
    UpdateUserName(false);
}

void FishRenderer::UpdateSign(const ViewBound& bound) {
    engine::Object* sign = SignTran.Get();
    if (!sign) return;
    glm::vec3 at = GetObject().WorldPosition();
    curTranPos = at;
    glm::vec2 p{at.x, at.y};
    glm::vec2 lo = bound.center - bound.half, hi = bound.center + bound.half;
    bool inside = p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    if (inside) {
        sign->SetActive(false);
        return;
    }
    sign->SetActive(true);
    glm::vec2 clamped = glm::clamp(p, lo, hi);
    sign->SetWorldPosition({clamped.x, clamped.y, 0});
    // The arrow points from the middle of the view towards the fish.
    glm::vec2 towards = p - bound.center;
    sign->transform.localEulerAngles.z = glm::degrees(std::atan2(towards.y, towards.x));
}

void FishRenderer::UpdateUserName(bool force) {
    FishName* tag = UserName.Get();
    if (!tag || tag->Renderer.Get() != this) return;
    engine::Camera2D* camera = engine::Camera2D::Main();
    auto* rect = tag->GetObject().GetComponent<engine::RectTransform>();
    if (!camera || !rect) return;
    float size = std::fabs(GetObject().LossyScale().x);
    glm::vec3 at = GetObject().WorldPosition();
    glm::vec2 target = camera->WorldToScreen({at.x, at.y + 2 * size});
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    if (force || dt <= 0)
        curUserNamePos = target;
    else
        curUserNamePos = SmoothDamp(curUserNamePos, target, velocity, dt, dt);
    rect->SetWindowPosition(curUserNamePos);
    curUserNameScale = 1 + 0.1f * (size - 1);
    tag->GetObject().transform.localScale = {curUserNameScale, curUserNameScale, 1};
    if (FishServices::IsDebug()) tag->SetText(DebugTagText());
}

std::string FishRenderer::DebugTagText() const {
    if (!Owner) return {};
    float speed = Owner->agent ? Owner->agent->speed : 0;
    if (auto* bot = dynamic_cast<const BotController*>(Owner.Get()))
        return fmt::format("{}\nlv: {} :sp: {}", Owner->Data.Name, bot->BotLevel.Level, speed);
    return fmt::format("{}\n:sp: {}", Owner->Data.Name, speed);
}
