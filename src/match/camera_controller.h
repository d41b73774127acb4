#pragma once
// The gameplay camera: follows the local player's fish inside the arena's bounds
// with critically damped smoothing, and zooms: briefly at a death, out as the blade
// grows, to a fixed size on the snowball map.
#include "engine/core/ref.h"
#include "engine/tween/tweens.h"
#include "framework/singleton/singleton_mono.h"
#include "match/view_bound.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Camera2D;
class Object;
}  // namespace engine

class CameraController : public SingletonMono<CameraController> {
public:
    GFRAMEWORK_TYPE_NAME(CameraController)

    static constexpr float DefaultSize = 10;

    engine::Ref<engine::Object> Player;
    engine::Ref<engine::Object> PlayerOnline;
    engine::Ref<engine::Camera2D> mCamera;
    bool SnapWithBoundEnvironment = true;
    engine::TweenRef ZoomSequence;
    glm::vec3 v{0, 0, 0};
    glm::vec3 velocity{0, 0, 0};
    float orthographicSize = DefaultSize;
    bool isFollow = false;
    bool isOnline = false;
    // How far inside the view, in canvas units of the head-up display, the fish
    // stays at the arena's edges: the camera looks past an edge by what its padding
    // lacks, so the fish, its blade and name tag stay clear of the clock, the top
    // banner and the ranking above, and of the stick and rush button below.
    float SafeTop = 0, SafeBottom = 0, SafeLeft = 0, SafeRight = 0;
    // The bottom corners' width and the height kept there instead of SafeBottom.
    glm::vec2 SafeCorner{0, 0};

    void FollowPlayer();
    void FollowPlayerOnline(engine::Ref<engine::Object> playerOnline);
    void StopFollowCamera();
    // A start point for the player: a random arena point once the first-match
    // tutorial is done, else the origin; the camera jumps there and the clamped
    // point is returned.
    glm::vec2 RandomPos();
    void UpdatePos(glm::vec2 position, bool isforce);

    ViewBound CameraBound() const;
    float PixelScale() const;
    float CurCameraSize() const { return orthographicSize; }
    // Never set, so the origin.
    glm::vec3 FirstPos() const { return firstPos; }
    float CurrentSize() const;

    void ZoomCamera(float duration, float zoomFactor, bool zoomOut);
    void SetZoom(float scale, float duration, float delay, bool forceSave);
    void ResetZoom();
    void SetZoomSnowBall();
    void SetZoomWithKillSnowBall(int killCount);

    void OnFirstFrame() override;
    void LateUpdate() override;

private:
    void SetSize(float size);
    float smoothDelta_ = 0;
    glm::vec3 firstPos{0, 0, 0};
};
