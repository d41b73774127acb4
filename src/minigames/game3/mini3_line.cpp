/*
 * Lets the player draw a wall with one finger and turns it into a solid physics body. The drawer
 * opens for input on DrawShape, creates a line on a press, feeds it pointer positions each frame
 * and finishes it on release or at an obstacle. The line stores its points in local space and adds
 * colliders as it grows, while its renderer draws the same points. A finished line closes input
 * and starts the countdown, and Decide has it removed shortly after.
 */
#include "minigames/game3/mini3.h"

#include "app/audio/audio_controller.h"  // layering: the mini game plays its sounds
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object_templates.h"
#include "engine/ui/ui_system.h"
#include "engine/world/camera_2d.h"
#include "engine/world/world_draw_context.h"

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- Mini3Line

glm::vec2 Mini3Line::GetLastPoint() const {
    // Points are kept in local space and returned in world space. An empty line reports its
    // object's own position.
    if (points.empty()) return glm::vec2(GetObject().WorldPosition());
    glm::vec4 w = GetObject().WorldMatrix() * glm::vec4(points.back(), 0, 1);
    return {w.x, w.y};
}

void Mini3Line::OnCreated() {
    lineRender = GetObject().GetComponent<Mini3LineRenderer>();
    lineRb = GetObject().GetComponent<engine::Rigidbody2D>();
}

void Mini3Line::AddPoint(glm::vec2 newPoint) {
    // Points closer than the minimum distance to the last one are dropped, so a resting finger
    // adds no colliders. The first point is always taken.
    if (!points.empty() && glm::distance(GetLastPoint(), newPoint) < pointMinDistance) return;
    glm::vec4 local = glm::inverse(GetObject().WorldMatrix()) * glm::vec4(newPoint, 0, 1);
    glm::vec2 p(local.x, local.y);
    points.push_back(p);
    ++pointCount;
    if (lineRender) lineRender->positions.push_back(p);
    // Solid as a chain of round joints and a box along every segment, so the wall
    // is as thick as it is drawn and has area (and mass) everywhere.
    auto* circle = GetObject().AddComponent<engine::CircleCollider2D>();
    circle->isTrigger = false;
    circle->offset = p;
    // The radius is copied into each new collider, so SetLineWidth has to run before the first
    // point.
    circle->radius = circleCollider2DRadius;
    if (points.size() >= 2) {
        glm::vec2 a = points[points.size() - 2], b = p;
        glm::vec2 along = b - a;
        float length = glm::length(along);
        if (length > 1e-5f) {
            // n points sideways and is as long as the radius. From (0, 0) to (2, 0) with radius
            // 0.1 it is (0, 0.1), so the box reaches from y -0.1 to 0.1 and meets the round joints
            // flush.
            glm::vec2 n = glm::vec2(-along.y, along.x) / length * circleCollider2DRadius;
            auto* box = GetObject().AddComponent<engine::PolygonCollider2D>();
            box->isTrigger = false;
            box->points = {a + n, b + n, b - n, a - n};
        }
    }
}

void Mini3Line::SetLineWidth(float w) {
    if (lineRender) lineRender->width = w;
    // Colliders already added keep their old radius; only later points use the new one.
    circleCollider2DRadius = w / 2;
}

// Kinematic keeps the line in place while it is being drawn; Dynamic lets gravity and collisions
// move it.
void Mini3Line::UsePhysic(bool usePhysic) {
    if (lineRb)
        lineRb->bodyType = usePhysic ? engine::RigidbodyType2D::Dynamic : engine::RigidbodyType2D::Kinematic;
}

void Mini3Line::SetLineColor(const Gradient& colorGradient) {
    if (!lineRender) return;
    lineRender->startColor = colorGradient.start;
    lineRender->endColor = colorGradient.end;
}

bool Mini3LineRenderer::LocalBounds(engine::Rect& out) const {
    const auto& points = positions;
    if (points.empty()) return false;
    glm::vec2 lo = points.front(), hi = points.front();
    for (glm::vec2 p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Pads by the full width although the drawing reaches only half of it, so the bounds are
    // generous.
    float r = width;
    out.min = lo - glm::vec2(r);
    out.max = hi + glm::vec2(r);
    return true;
}

void Mini3LineRenderer::Draw(engine::WorldDrawContext& ctx) {
    const auto& points = positions;
    if (points.empty()) return;
    glm::vec4 tint = DrawColor(ctx);
    std::vector<engine::DrawVertex> vertices;
    std::vector<int> indices;
    const float r = width / 2;
    const int sides = 14;
    auto colorAt = [&](std::size_t i) {
        // Runs from 0 at the first point to 1 at the last: five points give 0, 0.25, 0.5, 0.75 and
        // 1. A single point uses the start colour, which avoids dividing by zero.
        float t = points.size() > 1 ? static_cast<float>(i) / static_cast<float>(points.size() - 1) : 0;
        return glm::mix(startColor, endColor, t) * tint;
    };
    // The dark rim first, the bright core over it: the line reads on any water.
    for (int pass = 0; pass < 2; ++pass) {
        // For a width of 0.2 the rim has radius 0.1 and the core 0.068.
        float rr = pass == 0 ? r : r * 0.68f;
        for (std::size_t i = 0; i < points.size(); ++i) {
            glm::vec4 c = pass == 0 ? glm::vec4(0.33f, 0.16f, 0.05f, 0.95f * tint.a) : colorAt(i);
            int centre = static_cast<int>(vertices.size());
            vertices.push_back({ctx.LocalToWindow(points[i]), c, {0.5f, 0.5f}});
            // Goes up to and including sides, so the last rim vertex repeats the first and closes
            // the disc. Each triangle joins the centre to the previous and the current rim vertex.
            for (int s = 0; s <= sides; ++s) {
                float a = 6.2831853f * static_cast<float>(s) / sides;
                vertices.push_back({ctx.LocalToWindow(points[i] + rr * glm::vec2(std::cos(a), std::sin(a))), c, {0.5f, 0.5f}});
                if (s > 0) indices.insert(indices.end(), {centre, centre + s, centre + s + 1});
            }
            if (i == 0) continue;
            glm::vec2 a = points[i - 1], b = points[i];
            glm::vec2 along = b - a;
            float length = glm::length(along);
            // Coinciding points have no direction to build a side vector from, and their discs
            // already cover the spot.
            if (length < 1e-5f) continue;
            glm::vec2 n = glm::vec2(-along.y, along.x) / length * rr;
            glm::vec4 ca = pass == 0 ? c : colorAt(i - 1);
            int q = static_cast<int>(vertices.size());
            vertices.push_back({ctx.LocalToWindow(a + n), ca, {0.5f, 0.5f}});
            vertices.push_back({ctx.LocalToWindow(b + n), c, {0.5f, 0.5f}});
            vertices.push_back({ctx.LocalToWindow(b - n), c, {0.5f, 0.5f}});
            vertices.push_back({ctx.LocalToWindow(a - n), ca, {0.5f, 0.5f}});
            // Two triangles per segment, with the colour blending from the previous point to this
            // one.
            indices.insert(indices.end(), {q, q + 1, q + 2, q, q + 2, q + 3});
        }
    }
    ctx.List().AddTriangles(ctx.Key(), 0, vertices, indices);
}

void Mini3Line::OnCollisionEnter2D(engine::Collider2D& other) {
    // At most one hit sound per tenth of a second, so several enemies striking together don't
    // stack the effect.
    if (other.GetObject().tag != "Enemy" || isplayingSound) return;
    isplayingSound = true;
    if (auto audio = AudioController::instance()) audio->PlaySFX("ShapeHtting", 0.5f);
    Start(&Mini3Line::ISoundReset);
}

engine::Routine Mini3Line::ISoundReset() {
    co_await engine::Wait::Seconds(0.1);
    isplayingSound = false;
}

// ---------------------------------------------------------------- Mini3LineDrawer

void Mini3LineDrawer::OnEnabled() {
    stateHandler_ = Mini3Manager::OnMini3StateChanged.Add(this, [this](Mini3State s) { ChangeState(s); });
}

void Mini3LineDrawer::OnDisabled() {
    Mini3Manager::OnMini3StateChanged.Remove(stateHandler_);
}

void Mini3LineDrawer::OnFirstFrame() {
    canDrawOverLayerIndex = engine::Physics2D::LayerIndex("Stoper");
    if (auto manager = Mini3Manager::Current()) {
        if (engine::Object* cam = GetEngine().FindObject(manager->CameraName)) GPcam = cam->GetComponent<engine::Camera2D>();
    }
    // Falls back to the main camera when the manager or its named camera isn't there.
    if (!GPcam) GPcam = engine::Camera2D::Main();
}

glm::vec2 Mini3LineDrawer::PointerWorld() const {
    auto& input = GetEngine().Input();
    glm::vec2 screen{0};
    // Prefers touch 0, then the first other touch, then the plain pointer. Without a camera the
    // screen position is returned unconverted.
    if (const engine::Touch* t = input.Find(0))
        screen = t->position;
    else if (!input.Touches().empty())
        screen = input.Touches().front().position;
    else if (input.PointerPosition())
        screen = *input.PointerPosition();
    return GPcam ? GPcam->ScreenToWorld(screen) : screen;
}

void Mini3LineDrawer::Update() {
    if (!canDraw) {
        // A line left half drawn when drawing stops (an outcome, a popup) is dropped.
        if (currentLine) EndDraw();
        return;
    }
    auto& input = GetEngine().Input();
    const engine::Touch* touch = input.Find(0);
    if (!touch && !input.Touches().empty()) touch = &input.Touches().front();
    bool pressed = touch && touch->phase == engine::TouchPhase::Began;
    bool released = touch && touch->phase == engine::TouchPhase::Ended;
    // The order matters: a press creates the line, Draw gives it a point in the same frame, and a
    // release adds the final point before the line is closed.
    if (pressed) {
        // A press on a button (Skip, a tutorial step) or under an open popup draws nothing.
        auto hit = engine::UiSystem::Get(GetEngine()).HitTest(touch->position);
        if (!hit || !hit->graphic) BeginDraw();
    }
    if (currentLine) Draw();
    if (released) EndDraw();
}

void Mini3LineDrawer::BeginDraw() {
    auto manager = Mini3Manager::Current();
    if (manager && manager->TutorialControl) {
        if (!manager->isFinishTutorial) manager->TutorialControl->OnclickStep1();
        manager->TutorialControl->OnclickStep2();
    }
    // Removes what an earlier finished line left behind, so a new stroke replaces it.
    DestroyLine();
    if (currentLine) GetEngine().Destroy(&currentLine->GetObject());
    engine::Engine& e = GetEngine();
    // The line becomes a child of the drawer, which is how EndDraw finds it when collecting
    // objects to destroy.
    engine::Object* o = engine::ObjectTemplates::Of(e.ContentDir()).Instantiate(e, linePreFab, &GetObject());
    auto* line = o ? o->GetComponent<Mini3Line>() : nullptr;
    if (!line) {
        engine::Log::Warn("Mini3LineDrawer: no line template '{}'", linePreFab);
        if (o) e.Destroy(o);
        return;
    }
    // All of this is set before the first AddPoint, which reads the minimum distance and the
    // collider radius.
    line->UsePhysic(false);
    line->SetLineColor({lineColor, lineColorEnd});
    line->SetPointMinDistance(linePointMinDistance);
    line->SetLineWidth(lineWidth);
    currentLine = line;
    drawing_ = true;
}

void Mini3LineDrawer::Draw() {
    if (!currentLine) return;
    glm::vec2 point = PointerWorld();
    // Off the screen counts as a stopper: a line never leaves the room on view.
    bool outside = GPcam && !GPcam->ViewRect().Contains(point);
    int mask = engine::Physics2D::LayerMask(Mini3Names(canDrawOverLayer));
    // The probe is a third of the width, smaller than the line's own radius of one half, so the
    // edge of a line may overlap a stopper slightly.
    bool blocked = outside || !engine::Physics2D::OverlapCircle(point, lineWidth / 3, mask, 1).empty();
    if (blocked) {
        // Hitting a stopper finishes the stroke, so with enough points the part drawn so far
        // becomes the wall.
        EndDraw();
        return;
    }
    currentLine->AddPoint(point);
}

void Mini3LineDrawer::EndDraw() {
    // Draw may already have ended the line in the frame of the release; the second call then
    // returns here.
    if (!currentLine || !drawing_) return;
    drawing_ = false;
    Mini3Line* line = currentLine.Get();
    currentLine.Reset();
    // A stroke of four points is discarded and canDraw stays true, so the player can try again;
    // five are enough to keep it.
    if (line->pointCount < 5 || !canDraw) {
        GetEngine().Destroy(&line->GetObject());
        return;
    }
    line->UsePhysic(true);
    line->GetObject().layer = "Stoper";
    // Collects every descendant of the drawer without recursion, so anything else parented under
    // it is destroyed along with the line.
    std::vector<engine::Object*> stack{&GetObject()};
    while (!stack.empty()) {
        engine::Object* at = stack.back();
        stack.pop_back();
        for (std::size_t i = at->ChildCount(); i-- > 0;) {
            engine::Object* child = at->Child(i);
            lineCLone.emplace_back(child);
            stack.push_back(child);
        }
    }
    // One finished line per DrawShape: input stays closed until that state comes again.
    canDraw = false;
    if (auto manager = Mini3Manager::Current())
        if (manager->UiControl) manager->UiControl->ShowCountDown(3);
}

void Mini3LineDrawer::DestroyLine() {
    // Entries whose object is already gone are skipped, so this can be called repeatedly.
    for (auto& o : lineCLone)
        if (o) GetEngine().Destroy(o.Get());
}

void Mini3LineDrawer::ChangeState(Mini3State state) {
    if (state == Mini3State::DrawShape) canDraw = true;
    if (state == Mini3State::Decide) {
        canDraw = false;
        Start(&Mini3LineDrawer::IDestroyLater);
    }
}

engine::Routine Mini3LineDrawer::IDestroyLater() {
    // The same half second the enemies wait before they freeze, so the wall stays up until about
    // then.
    co_await engine::Wait::Seconds(0.5);
    DestroyLine();
}
