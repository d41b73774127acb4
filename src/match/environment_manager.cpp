/*
 * Measures the arena from its edge markers, sorts its whole-number points into open and blocked
 * ones, and answers position queries from the result. Init finds the markers, reads the barrier
 * outlines, fills the grid and then builds the navigation mesh from the same bounds and outlines.
 * The random queries pick a grid point or clamp a computed one to the bounds, and all of them draw
 * from the "gameplay" random stream. Until the grid is built, RandomPoint can only return its
 * fallback.
 */
#include "match/environment_manager.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/world/camera_2d.h"
#include "framework/utils/utils.h"
#include "match/arena/envir_parallax.h"
#include "framework/utils/polygon_utils.h"
#include "match/camera_controller.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kDegToRad = 0.017453292f;

engine::Object* ChildNamed(engine::Object& parent, const std::string& name) {
    for (const auto& child : parent.Children())
        if (child->name == name) return child.get();
    return nullptr;
}
}  // namespace

void EnvironmentManager::OnCreated() { FindMarkers(); }

void EnvironmentManager::FindMarkers() {
    engine::Object& self = GetObject();
    auto find = [&](engine::Ref<engine::Object>& marker, const char* name) {
        // A marker that is already set is kept, so this search can run on creation and again in
        // Init.
        if (!marker) marker = ChildNamed(self, name);
    };
    find(Left, "Left");
    find(Right, "Right");
    find(Top, "Top");
    find(Bottom, "Bottom");
    find(Foreground1, "Foreground1");
    find(Foreground2, "Foreground2");
    // Filled only while empty, so the second search does not add the same barriers twice.
    if (ListBarrier.empty()) {
        if (engine::Object* barriers = ChildNamed(self, "Barriers"))
            for (const auto& child : barriers->Children()) ListBarrier.emplace_back(child.get());
    }
}

// A missing marker counts as 0, so the bound is then the padding alone. Paddings move every side
// inwards: Left at -50 with PaddingLeft 3 gives -47.
float EnvironmentManager::MinXBound() const { return (Left ? Left->WorldPosition().x : 0) + PaddingLeft; }
float EnvironmentManager::MaxXBound() const { return (Right ? Right->WorldPosition().x : 0) - PaddingRight; }
float EnvironmentManager::MinYBound() const { return (Bottom ? Bottom->WorldPosition().y : 0) + PaddingBottom; }
float EnvironmentManager::MaxYBound() const { return (Top ? Top->WorldPosition().y : 0) - PaddingTop; }

ViewBound EnvironmentManager::CameraBound() const {
    auto camera = CameraController::instance();
    return camera ? camera->CameraBound() : ViewBound{};
}

float EnvironmentManager::PixelScale() const {
    auto camera = CameraController::instance();
    return camera ? camera->PixelScale() : 16.0f / 9.0f;
}

engine::Camera2D* EnvironmentManager::GPCamera() const {
    auto camera = CameraController::instance();
    return camera && camera->mCamera ? camera->mCamera.Get() : nullptr;
}

engine::Object* EnvironmentManager::CameraTrans() const {
    engine::Camera2D* camera = GPCamera();
    return camera ? &camera->GetObject() : nullptr;
}

// The order matters: the bounds need the markers, and the mesh reads listRect, which BuildGrid has
// just filled. Layers that are missing or carry no EnvirParallax are passed over.
void EnvironmentManager::Init() {
    FindMarkers();
    const auto& tuning = *GameConfigManager::Instance()->GamePlayConfig;
    auto setSpeed = [](engine::Ref<engine::Object>& layer, int speed) {
        if (!layer) return;
        if (auto* parallax = layer->GetComponent<EnvirParallax>()) parallax->moveSpeed = static_cast<float>(speed);
    };
    setSpeed(Foreground1, tuning.Fg1Speed);
    setSpeed(Foreground2, tuning.Fg2Speed);
    BuildGrid(BarrierPolygons());
    // The fish swim in the same area: the bounds less the barriers.
    engine::Rect bounds{{MinXBound(), MinYBound()}, {MaxXBound(), MaxYBound()}};
    engine::NavMesh::Build(bounds, listRect);
    builtNavMesh_ = true;
}

void EnvironmentManager::OnDestroyed() {
    // The mesh is reached through static calls and belongs to no single object, so an arena that
    // never built one leaves it alone.
    if (builtNavMesh_) engine::NavMesh::Clear();
}

// Each call starts from empty lists, so it can be repeated with other outlines. Without polygons
// every point is open.
void EnvironmentManager::BuildGrid(const std::vector<std::vector<glm::vec2>>& polygons) {
    listNotValid.clear();
    listValid.clear();
    listRect = polygons;
    // Truncation goes towards zero and both ends are included: bounds of -10.5 and 10.5 give the
    // columns -10 to 10, which is 21 of them.
    int x0 = static_cast<int>(std::trunc(MinXBound())), x1 = static_cast<int>(std::trunc(MaxXBound()));
    int y0 = static_cast<int>(std::trunc(MinYBound())), y1 = static_cast<int>(std::trunc(MaxYBound()));
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            glm::vec2 p(static_cast<float>(x), static_cast<float>(y));
            bool inside = std::any_of(listRect.begin(), listRect.end(), [&](const std::vector<glm::vec2>& poly) {
                return PolygonUtils::isInside(poly, static_cast<int>(poly.size()), p);
            });
            (inside ? listNotValid : listValid).push_back(p);
        }
    }
}

glm::vec2 EnvironmentManager::Clamp(glm::vec2 p) const {
    // std::clamp needs an upper limit no lower than the lower one. If the paddings overlap so far
    // that the bounds cross, the inner max makes both limits equal and the minimum bound wins.
    return {std::clamp(p.x, MinXBound(), std::max(MinXBound(), MaxXBound())),
            std::clamp(p.y, MinYBound(), std::max(MinYBound(), MaxYBound()))};
}

glm::vec2 EnvironmentManager::ClaimPoint(glm::vec2 curPos) const { return Clamp(curPos); }

float EnvironmentManager::Draw(float min, float max) { return GetEngine().Random("gameplay").Range(min, max); }

glm::vec2 EnvironmentManager::RandomPoint() {
    // An arena without a single open point falls back to its clamped centre.
    if (listValid.empty()) return Clamp({0, 0});
    // The size is passed as the upper end on the understanding that the integer Range leaves it
    // out; otherwise the index could run past the list.
    int at = GetEngine().Random("gameplay").Range(0, static_cast<int>(listValid.size()));
    return listValid[static_cast<std::size_t>(at)];
}

glm::vec2 EnvironmentManager::RandomPointNotInCamera() {
    ViewBound view = CameraBound();
    std::vector<glm::vec2> off;
    for (glm::vec2 p : listValid)
        if (!view.StrictlyContains(p)) off.push_back(p);
    // When the view covers every open point, any open point will do, even a visible one.
    if (off.empty()) return RandomPoint();
    int at = GetEngine().Random("gameplay").Range(0, static_cast<int>(off.size()));
    return off[static_cast<std::size_t>(at)];
}

glm::vec2 EnvironmentManager::RandomPointWithAngleAndLength(glm::vec2 originPos, float lengthMin, float lengthMax,
                                                            float angleMin, float angleMax) {
    // Here 0 degrees points right and 90 up: from (0, 0), angle 90 and length 5 give (0, 5). The
    // angle is drawn before the length, and swapping them would change the results of a given
    // random sequence. Near an edge the clamp can bring the point closer than lengthMin.
    float angle = Draw(angleMin, angleMax) * kDegToRad;
    float length = Draw(lengthMin, lengthMax);
    return Clamp(originPos + length * glm::vec2(std::cos(angle), std::sin(angle)));
}

glm::vec2 EnvironmentManager::RandomPointWithLength(glm::vec2 curPos, float length) {
    glm::vec2 to = RandomPoint() - curPos;
    float d = std::sqrt(to.x * to.x + to.y * to.y);
    glm::vec2 dir = d < 0.00001f ? glm::vec2(0, 0) : to / d;
    return Clamp(dir * length);
}

// The offset narrows the area on all four sides: with MaxXBound 50 and offset 2, an x of 48 is
// still inside and 48.5 is out.
bool EnvironmentManager::IsOutBound(glm::vec2 p, float offset) const {
    return p.x > MaxXBound() - offset || p.x < MinXBound() + offset || p.y > MaxYBound() - offset ||
           p.y < MinYBound() + offset;
}

std::deque<glm::vec2> EnvironmentManager::GetListPosition(int number, int row) const {
    std::deque<glm::vec2> out;
    if (row <= 0) return out;
    // Whole division drops the remainder: number 10 in 3 rows gives 3 columns and 9 points, and a
    // number below row gives none. Callers must not count on getting exactly the number they asked
    // for.
    int columns = number / row;
    if (columns <= 0) return out;
    float w = (MaxXBound() - MinXBound()) / static_cast<float>(columns);
    float h = (MaxYBound() - MinYBound()) / static_cast<float>(row);
    // Points are the centres of equal cells, listed column by column from the left and upwards
    // within each. An arena 30 wide with 3 columns has them 5, 15 and 25 from its left bound.
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < row; ++j)
            out.emplace_back(MinXBound() + w * static_cast<float>(i) + w / 2, MinYBound() + h * static_cast<float>(j) + h / 2);
    return out;
}

glm::vec2 EnvironmentManager::RandomPointWithAngle(glm::vec2 originPos, float angle) {
    float a = (angle + Draw(0, 180)) * kDegToRad;
    float length = Draw(10, 30);
    return Clamp(originPos + length * glm::vec2(std::cos(a), std::sin(a)));
}

glm::vec2 EnvironmentManager::RandomPointWithSide(glm::vec2 curPos, float curAngle, float margin) {
    // For curAngle 0 and margin 30 the window runs from 150 to 210 degrees, both ends included.
    float low = curAngle + 180 - margin, high = curAngle + 180 + margin;
    std::vector<glm::vec2> behind;
    for (glm::vec2 p : listValid) {
        float a = Utils::ToAngle(p - curPos);
        if (a >= low && a <= high) behind.push_back(p);
    }
    if (behind.empty()) return RandomPointWithAngle(curPos, curAngle + margin);
    int at = GetEngine().Random("gameplay").Range(0, static_cast<int>(behind.size()));
    return behind[static_cast<std::size_t>(at)];
}

glm::vec2 EnvironmentManager::RandomPointWithDistance(glm::vec2 curPos, float length) {
    float a = (Utils::ToAngle(glm::vec2(0, 0) - curPos) + 90 + Draw(-45, 45)) * kDegToRad;
    return Clamp(curPos + length * glm::vec2(std::cos(a), std::sin(a)));
}

glm::vec2 EnvironmentManager::RandomPointInCamera() {
    ViewBound view = CameraBound();
    auto steps = [](float centre, float half) {
        std::vector<float> out;
        // Both ends can be drawn: centre 0 and half 1 give -1, -0.5, 0, 0.5 and 1. A half of 0
        // gives the centre alone, and only a negative one leaves the list empty.
        for (float v = centre - half; v <= centre + half; v += 0.5f) out.push_back(v);
        return out;
    };
    std::vector<float> xs = steps(view.center.x, view.half.x), ys = steps(view.center.y, view.half.y);
    if (xs.empty() || ys.empty()) return Clamp(view.center);
    auto& random = GetEngine().Random("gameplay");
    float x = xs[static_cast<std::size_t>(random.Range(0, static_cast<int>(xs.size())))];
    float y = ys[static_cast<std::size_t>(random.Range(0, static_cast<int>(ys.size())))];
    // The view may reach past the arena, so the point is clamped. It does not come from listValid
    // and can therefore lie inside a barrier.
    return Clamp({x, y});
}
