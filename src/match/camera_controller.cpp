/*
 * Steers the camera in late update: the followed object's position goes to UpdatePos, which clamps
 * it to the arena plus any margin and smooths the transform towards the result. RandomPos uses the
 * same clamp but jumps. Zooming works separately on the orthographic size, by tween or at once,
 * and since the clamp reads the live size, a zoom also moves the limits. The member
 * orthographicSize is the remembered size that ResetZoom goes back to.
 */
#include "match/camera_controller.h"

#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "data/snow_ball_data_config.h"
#include "engine/core/engine.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera_2d.h"
#include "framework/utils/motion_math.h"
#include "match/environment_manager.h"

#include <algorithm>
#include <cmath>

void CameraController::OnFirstFrame() {
    if (!mCamera) mCamera = GetObject().GetComponent<engine::Camera2D>();
    if (mCamera) orthographicSize = mCamera->orthographicSize;
}

void CameraController::FollowPlayer() {
    isFollow = true;
    isOnline = false;
}

void CameraController::FollowPlayerOnline(engine::Ref<engine::Object> playerOnline) {
    isFollow = true;
    isOnline = true;
    PlayerOnline = std::move(playerOnline);
}

void CameraController::StopFollowCamera() { isFollow = false; }

float CameraController::CurrentSize() const { return mCamera ? mCamera->orthographicSize : orthographicSize; }

void CameraController::SetSize(float size) {
    if (mCamera) mCamera->orthographicSize = size;
}

float CameraController::PixelScale() const {
    const engine::ScreenInfo& screen = GetEngine().Screen();
    return screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 16.0f / 9.0f;
}

ViewBound CameraController::CameraBound() const {
    glm::vec3 p = GetObject().WorldPosition();
    float size = CurrentSize();
    return ViewBound{{p.x, p.y}, {PixelScale() * size, size}};
}

glm::vec2 CameraController::RandomPos() {
    glm::vec2 point{0, 0};
    auto env = EnvironmentManager::instance();
    auto service = GameService::instance();
    if (env && service && service->IsFinishTutorial()) point = env->RandomPoint();
    v = glm::vec3(point, 0);
    // UpdatePos leaves the clamped point in v, which is what gets returned.
    UpdatePos(point, true);
    return {v.x, v.y};
}

void CameraController::UpdatePos(glm::vec2 position, bool isforce) {
    auto env = EnvironmentManager::instance();
    // Clamping needs all four edge markers; otherwise the camera follows without limits.
    if (SnapWithBoundEnvironment && env && env->Left && env->Right && env->Top && env->Bottom) {
        ViewBound bound = CameraBound();
        float left = env->Left->WorldPosition().x, right = env->Right->WorldPosition().x;
        float bottom = env->Bottom->WorldPosition().y, top = env->Top->WorldPosition().y;
        // Past each edge by what the arena's padding lacks of the safe margin.
        const engine::ScreenInfo& screen = GetEngine().Screen();
        float pixelsPerCanvas = engine::Canvas::ScaleFor(screen.width, screen.height);
        float unitsPerCanvas = 0;
        if (screen.height > 0 && pixelsPerCanvas > 0) {
            // World units per canvas unit: size 10, a screen 1000 pixels high and 2 pixels per
            // canvas unit give 2 * 10 * 2 / 1000 = 0.04. A safe margin of 100 is then 4 units, and
            // a padding of 1 leaves the edge to move out by 3.
            unitsPerCanvas = 2 * bound.half.y * pixelsPerCanvas / static_cast<float>(screen.height);
            auto past = [&](float safe, float padding) { return std::max(0.0f, safe * unitsPerCanvas - padding); };
            left -= past(SafeLeft, env->PaddingLeft);
            right += past(SafeRight, env->PaddingRight);
            top += past(SafeTop, env->PaddingTop);
        }
        // Kept before the clamp overwrites position.x. The corner test needs both the fish's x and
        // the clamped view, so x has to be settled before the bottom edge.
        const float fishX = position.x;
        if (position.x < left + bound.half.x)
            position.x = left + bound.half.x;
        else if (position.x > right - bound.half.x)
            position.x = right - bound.half.x;
        if (unitsPerCanvas > 0) {
            // The stick and the rush button stand in the bottom corners: a fish
            // beside a side edge keeps higher above the bottom than elsewhere.
            float fromSide = std::min(fishX - (position.x - bound.half.x), position.x + bound.half.x - fishX);
            float safe = fromSide < SafeCorner.x * unitsPerCanvas ? std::max(SafeBottom, SafeCorner.y) : SafeBottom;
            bottom -= std::max(0.0f, safe * unitsPerCanvas - env->PaddingBottom);
        }
        if (position.y < bottom + bound.half.y)
            position.y = bottom + bound.half.y;
        else if (position.y > top - bound.half.y)
            position.y = top - bound.half.y;
    }
    v.x = position.x;
    v.y = position.y;
    engine::Transform& t = GetObject().transform;
    if (isforce) {
        t.localPosition.x = v.x;
        t.localPosition.y = v.y;
        // Without this the next smoothed frame would carry on with the old speed.
        velocity = {0, 0, 0};
        return;
    }
    float speed = GameConfigManager::Instance()->GamePlayConfig->CameraSpeed;
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    // CameraSpeed works as a number of smoothed frames, so a larger value makes the camera lag
    // more: 10 at 0.016 s a frame gives 0.16 s.
    float smoothTime = speed * smoothDelta_;
    t.localPosition.x = motion::SmoothDamp(t.localPosition.x, v.x, velocity.x, smoothTime, dt);
    t.localPosition.y = motion::SmoothDamp(t.localPosition.y, v.y, velocity.y, smoothTime, dt);
}

void CameraController::LateUpdate() {
    // The smoothed frame time: a short running average of the scaled frame time.
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    // The first frame takes dt whole; later ones move a fifth of the way, so 0.02 followed by 0.03
    // gives 0.022. This comes before the follow check to keep the average current while the camera
    // stands still.
    smoothDelta_ = smoothDelta_ <= 0 ? dt : smoothDelta_ + (dt - smoothDelta_) * 0.2f;
    if (!isFollow) return;
    engine::Ref<engine::Object> target = isOnline ? PlayerOnline : Player;
    if (!target) return;
    glm::vec3 p = target->WorldPosition();
    UpdatePos({p.x, p.y}, false);
}

void CameraController::ZoomCamera(float duration, float zoomFactor, bool zoomOut) {
    if (!mCamera) return;
    float from = mCamera->orthographicSize;
    // At size 10 and factor 2, zoomOut true goes to 5 and false to 20; the second half returns to
    // the size read on entry.
    float to = zoomOut ? from / zoomFactor : from * zoomFactor;
    engine::Ref<CameraController> self(this);
    engine::Tweens& tweens = GetEngine().Tweens();
    ZoomSequence = tweens.Float(mCamera.Get(), from, to, duration / 2, [self](float s) {
        if (self) self->SetSize(s);
    });
    double half = duration / 2;
    // The way back is created only once the way out has completed, and ZoomSequence then refers to
    // that second tween.
    ZoomSequence.OnComplete(this, [self, to, from, half] {
        if (!self || !self->mCamera) return;
        self->ZoomSequence = self->GetEngine().Tweens().Float(self->mCamera.Get(), to, from, half, [self](float s) {
            if (self) self->SetSize(s);
        });
    });
}

void CameraController::SetZoom(float scale, float duration, float delay, bool forceSave) {
    if (!mCamera) return;
    float target;
    // A saved zoom grows from the remembered size and replaces it, so scale 0.6 on 10 makes 11.5
    // the size ResetZoom returns to. An unsaved one grows from the live size and leaves the
    // remembered one alone.
    if (forceSave) {
        target = orthographicSize * (1 + scale * 0.25f);
        orthographicSize = target;
    } else {
        target = mCamera->orthographicSize * (1 + scale * 0.25f);
    }
    engine::Tweens& tweens = GetEngine().Tweens();
    // Tweens still running on the camera would otherwise write the size in competition with the
    // new one.
    tweens.Kill(mCamera.Get());
    engine::Ref<CameraController> self(this);
    tweens.Float(mCamera.Get(), mCamera->orthographicSize, target, duration, [self](float s) {
              if (self) self->SetSize(s);
          })
        .SetDelay(delay)
        .OnComplete(this, [] { engine::LogDebug("======> SetZoom"); });
}

void CameraController::ResetZoom() { SetSize(orthographicSize); }

void CameraController::SetZoomSnowBall() {
    SetSize(static_cast<float>(GameConfigManager::Instance()->SnowBallDataConfig->SnowBallDatas.sizeCamera));
}

// The steps are unsaved and build on the live size: from 10, counts 15, 30 and 50 lead to 11.5,
// 13.8 and 17.25 if each tween finishes and nothing else zooms. Other counts change nothing.
void CameraController::SetZoomWithKillSnowBall(int killCount) {
    if (killCount == 15)
        SetZoom(0.6f, 1, 0, false);
    else if (killCount == 30)
        SetZoom(0.8f, 1, 0, false);
    else if (killCount == 50)
        SetZoom(1.0f, 1, 0, false);
}
