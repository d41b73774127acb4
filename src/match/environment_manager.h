#pragma once
// The playable area of the current map, placed in the map's own scene: its bounds
// (four edge markers less paddings), its barrier polygons, and the grid of whole-
// number points inside the bounds and outside every barrier from which everything
// that needs a random place in the arena draws.
#include "engine/core/ref.h"
#include "match/view_bound.h"
#include "framework/singleton/singleton_mono.h"

#include <glm/vec2.hpp>

#include <deque>
#include <string>
#include <vector>

namespace engine {
class Camera2D;
class Object;
}  // namespace engine

class EnvironmentManager : public SingletonMono<EnvironmentManager> {
public:
    GFRAMEWORK_TYPE_NAME(EnvironmentManager)

    // Markers at the four edges; found among this object's children by these names
    // when not set in code.
    engine::Ref<engine::Object> Left, Right, Top, Bottom;
    float PaddingLeft = 0, PaddingRight = 0, PaddingTop = 0, PaddingBottom = 0;
    engine::Ref<engine::Object> Foreground1, Foreground2;
    // Barrier objects; when empty, every child of a child named "Barriers".
    std::vector<engine::Ref<engine::Object>> ListBarrier;

    std::vector<std::vector<glm::vec2>> listRect;
    std::vector<glm::vec2> listValid;
    std::vector<glm::vec2> listNotValid;

    float MinXBound() const;
    float MaxXBound() const;
    float MinYBound() const;
    float MaxYBound() const;

    // The view rectangle of the gameplay camera as centre and half extents.
    ViewBound CameraBound() const;
    float PixelScale() const;
    // The gameplay camera and the object that carries it; null without one.
    engine::Camera2D* GPCamera() const;
    engine::Object* CameraTrans() const;

    void Init();
    // Builds the grid from explicit barrier polygons (world coordinates).
    void BuildGrid(const std::vector<std::vector<glm::vec2>>& polygons);

    glm::vec2 RandomPoint();
    glm::vec2 RandomPointNotInCamera();
    glm::vec2 RandomPointWithAngleAndLength(glm::vec2 originPos, float lengthMin, float lengthMax, float angleMin,
                                            float angleMax);
    glm::vec2 RandomPointWithLength(glm::vec2 curPos, float length);
    bool IsOutBound(glm::vec2 curPos, float offset) const;
    std::deque<glm::vec2> GetListPosition(int number, int row) const;
    glm::vec2 ClaimPoint(glm::vec2 curPos) const;
    // Queries kept for arena tools; the match itself does not ask them.
    // 10 to 30 units from the origin, at angle plus 0 to 180 degrees.
    glm::vec2 RandomPointWithAngle(glm::vec2 originPos, float angle);
    // A valid point seen from curPos within margin degrees of straight behind
    // curAngle; when none is, RandomPointWithAngle(curPos, curAngle + margin).
    glm::vec2 RandomPointWithSide(glm::vec2 curPos, float curAngle, float margin);
    // length units from curPos, roughly square to the way back to the centre.
    glm::vec2 RandomPointWithDistance(glm::vec2 curPos, float length);
    // A point of the camera's view on a half-unit grid.
    glm::vec2 RandomPointInCamera();

    // How far a fish at `from` could swim towards `direction` (a unit vector)
    // before a barrier or the bounds stop it, counted up to `limit`.
    float FreeRun(glm::vec2 from, glm::vec2 direction, float limit = kOpenWaterReach) const;
    // The heading (degrees, 0 up, counter-clockwise) of the longest free run from
    // `from` among sixteen directions, so a fish starts facing open water rather
    // than a wall. Runs of `kOpenWaterReach` or more count as open alike, and the
    // first open one from facing right wins, so open water keeps the usual start.
    float OpenWaterHeading(glm::vec2 from) const;
    static constexpr float kOpenWaterReach = 40;

    void OnCreated() override;
    void OnDestroyed() override;
    bool WantsUpdate() const override { return false; }

private:
    void FindMarkers();
    std::vector<std::vector<glm::vec2>> BarrierPolygons() const;
    glm::vec2 Clamp(glm::vec2 p) const;
    float Draw(float min, float max);
    bool builtNavMesh_ = false;
};
