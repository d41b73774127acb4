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
#include "framework/utils/motion_math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

void FishRenderer::Update() {
    TurnTowardsHeading(static_cast<float>(GetEngine().Time().deltaTime));
}

void FishRenderer::TurnTowardsHeading(float deltaTime) {
    // The last argument limits the turn of one frame. With a RotateSpeed of 300 and a frame of
    // 0.02 seconds the step is 6 degrees.
    rootAngles.z = motion::TurnTowards(rootAngles.z, currentAngles, FishServices::GamePlay().RotateSpeed * deltaTime);
    if (Root) Root->transform.localEulerAngles = rootAngles;
    // The art faces +x: turned a quarter to the heading's zero (up), and mirrored
    // about its length while it swims leftwards so that its back stays up.
    bool mirrored = motion::FacesLeft(rootAngles.z);
    // The 180 about y only records the mirrored state in rendererAngles for comparison. The object
    // itself keeps a z angle of 90 and is mirrored through its y scale.
    glm::vec3 angles{0, mirrored ? 180.0f : 0.0f, 90};
    if (angles != rendererAngles || !Renderer || Renderer->transform.localEulerAngles.z != 90) {
        rendererAngles = angles;
        if (Renderer) {
            Renderer->transform.localEulerAngles = {0, 0, 90};
            // Taking the absolute value first keeps the size and makes the result independent of
            // the current sign, so repeating it cannot flip the art back.
            Renderer->transform.localScale.y = mirrored ? -std::fabs(Renderer->transform.localScale.y)
                                                        : std::fabs(Renderer->transform.localScale.y);
        }
    }
}

void FishRenderer::LateUpdate() {
    // Without a main camera the arrow keeps its last state, and UpdateUserName returns early by
    // its own check.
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
    // The borders count as inside, so a fish exactly on the edge shows no arrow.
    bool inside = p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    if (inside) {
        sign->SetActive(false);
        return;
    }
    sign->SetActive(true);
    // For a view centred on (0, 0) with half size (10, 6), a fish at (15, 3) puts the arrow at
    // (10, 3), turned about 11 degrees.
    glm::vec2 clamped = glm::clamp(p, lo, hi);
    sign->SetWorldPosition({clamped.x, clamped.y, 0});
    // The arrow points from the middle of the view towards the fish.
    glm::vec2 towards = p - bound.center;
    sign->transform.localEulerAngles.z = glm::degrees(std::atan2(towards.y, towards.x));
}

void FishRenderer::UpdateUserName(bool force) {
    FishName* tag = UserName.Get();
    // A tag comes from a pool, so it is moved only while it still names this renderer as its own.
    if (!tag || tag->Renderer.Get() != this) return;
    engine::Camera2D* camera = engine::Camera2D::Main();
    auto* rect = tag->GetObject().GetComponent<engine::RectTransform>();
    if (!camera || !rect) return;
    float size = std::fabs(GetObject().LossyScale().x);
    glm::vec3 at = GetObject().WorldPosition();
    // The tag aims at a point two units above the fish per unit of size: a fish of size 1.5 has it
    // 3 units up.
    glm::vec2 target = camera->WorldToScreen({at.x, at.y + 2 * size});
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    // A forced call jumps to the target, so a new tag does not slide in from the position of an
    // earlier one. A frame without time jumps too, since dt also serves as the smoothing time.
    if (force || dt <= 0)
        curUserNamePos = target;
    else
        curUserNamePos = motion::SmoothDamp(curUserNamePos, target, velocity, dt, dt);
    rect->SetWindowPosition(curUserNamePos);
    // The tag grows by a tenth of the fish's growth: size 1 gives 1 and size 3 gives 1.2.
    curUserNameScale = 1 + 0.1f * (size - 1);
    tag->GetObject().transform.localScale = {curUserNameScale, curUserNameScale, 1};
    if (FishServices::IsDebug()) tag->SetText(DebugTagText());
}

std::string FishRenderer::DebugTagText() const {
    if (!Owner) return {};
    // A fish without a navigation agent reports a speed of 0.
    float speed = Owner->agent ? Owner->agent->speed : 0;
    if (auto* bot = dynamic_cast<const BotController*>(Owner.Get()))
        return fmt::format("{}\nlv: {} :sp: {}", Owner->Data.Name, bot->BotLevel.Level, speed);
    return fmt::format("{}\n:sp: {}", Owner->Data.Name, speed);
}
