/*
 * Ties one Box2D body to the object's transform, in both directions. Enabling creates the body in
 * the PhysicsWorld's Box2D world and disabling destroys it. Around each step, BeforeStep pushes
 * settings, moved transforms and changed colliders into the body, and AfterStep writes the result
 * back. The written and last-seen values tell a move made by code from one the body made itself.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_shape.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {
namespace {

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// The direction of the object's x axis, in radians from -pi to pi; the axis length does not
// matter.
float WorldAngle(const glm::mat4& m) { return std::atan2(m[0][1], m[0][0]); }

// Fixture shapes carry Box2D's polygon skin; the overlap world's do not.
void AddFixtures(b2Body* body, const WorldShape& shape, std::uint64_t colliderId) {
    b2FixtureDef def;
    def.density = 1;
    def.userData.pointer = static_cast<uintptr_t>(colliderId);
    // Copied because the shape is const and Box2D takes a pointer to a mutable one; CreateFixture
    // clones what it is given. The polygon copies below also keep the skin out of the shapes that
    // SyncFixtures compares.
    for (b2CircleShape c : shape.Circles()) {
        def.shape = &c;
        body->CreateFixture(&def);
    }
    for (b2PolygonShape p : shape.Polygons()) {
        p.m_radius = b2_polygonRadius;
        def.shape = &p;
        body->CreateFixture(&def);
    }
}

}  // namespace

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

glm::vec2 Rigidbody2D::velocity() const {
    if (!body_) return {0, 0};
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

// Without a body the value is dropped, not kept for later; a body made by enabling again starts at
// rest.
void Rigidbody2D::SetVelocity(glm::vec2 v) {
    if (body_ && !freezePosition) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() : 0; }

void Rigidbody2D::SetAngularVelocity(float w) {
    if (body_) body_->SetAngularVelocity(w);
}

void Rigidbody2D::AddForce(glm::vec2 f) {
    if (body_ && !freezePosition) body_->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
}

void Rigidbody2D::AddImpulse(glm::vec2 i) {
    if (body_ && !freezePosition) body_->ApplyLinearImpulseToCenter(b2Vec2(i.x, i.y), true);
}

// Follows the body while there is one, so a transform moved by code shows here only after the next
// BeforeStep.
glm::vec2 Rigidbody2D::position() const {
    if (!body_) return glm::vec2(GetObject().WorldPosition());
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::OnEnabled() {
    PhysicsWorld& world = PhysicsWorld::Get(GetEngine());
    // Set before CreateBody, which reaches the Box2D world through it.
    world_ = &world;
    world.AddBody(this);
    CreateBody();
}

void Rigidbody2D::OnDisabled() {
    DestroyBody();
    if (world_) world_->RemoveBody(this);
    world_.Reset();
}

void Rigidbody2D::CreateBody() {
    glm::mat4 m = GetObject().WorldMatrix();
    b2BodyDef def;
    def.type = ToBox2D(bodyType);
    def.position.Set(m[3][0], m[3][1]);
    def.angle = WorldAngle(m);
    body_ = world_->Bodies().CreateBody(&def);
    writtenPosition_ = {m[3][0], m[3][1]};
    writtenAngle_ = def.angle;
    bodyAngle_ = def.angle;
    builtShapes_.clear();
    builtColliders_.clear();
    builtParameters_.clear();
    // A zero matrix can match no real frame, as toBody[3][3] is 1. Together with the cleared lists
    // it makes SyncFixtures start afresh for a body that has no fixtures yet.
    builtFrame_ = glm::mat4(0);
    SyncFixtures();
    ApplyMass();
}

void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    if (world_) world_->Bodies().DestroyBody(body_);
    body_ = nullptr;
}

glm::mat4 Rigidbody2D::BodyFrame() const {
    b2Transform xf = body_->GetTransform();
    glm::mat4 frame = glm::translate(glm::mat4(1), glm::vec3(xf.p.x, xf.p.y, 0));
    return glm::rotate(frame, xf.q.GetAngle(), glm::vec3(0, 0, 1));
}

void Rigidbody2D::SyncFixtures() {
    // b2Transform has no scale: shapes are built in the body's frame with the
    // scale applied, and rebuilt whenever they come out different.
    glm::mat4 toBody = glm::inverse(BodyFrame()) * GetObject().WorldMatrix();
    glm::vec2 scale(GetObject().LossyScale());
    // What the shapes are made from: the same colliders with the same numbers,
    // seen through (nearly) the same frame, make the same fixtures. The body's own
    // motion leaves the frame as it was, give or take rounding, so a moving body
    // of many colliders (a drawn line) builds nothing at each step.
    std::vector<std::uint64_t> ids;
    std::vector<float> parameters;
    for (auto& c : GetObject().Components()) {
        auto* collider = dynamic_cast<Collider2D*>(c.get());
        // The second loop below uses the same test, so that shapes[i] belongs to ids[i].
        if (!collider || !collider->IsAlive() || !collider->IsActiveAndEnabled() || collider->isTrigger) continue;
        ids.push_back(collider->Id());
        collider->AppendShapeParameters(parameters);
    }
    bool sameFrame = true;
    for (int col = 0; col < 4 && sameFrame; ++col)
        for (int row = 0; row < 4; ++row)
            if (std::abs(toBody[col][row] - builtFrame_[col][row]) > 1e-5f) sameFrame = false;
    if (sameFrame && ids == builtColliders_ && parameters == builtParameters_ && scale == builtScale_) return;
    // Replaced only when something differs, not at every step, so slow drift adds up against the
    // frame last built from until it passes the tolerance.
    builtFrame_ = toBody;
    builtParameters_ = parameters;
    builtScale_ = scale;
    std::vector<WorldShape> shapes;
    for (auto& c : GetObject().Components()) {
        auto* collider = dynamic_cast<Collider2D*>(c.get());
        if (!collider || !collider->IsAlive() || !collider->IsActiveAndEnabled() || collider->isTrigger) continue;
        shapes.emplace_back();
        collider->BuildShape(toBody, scale, shapes.back());
    }
    // Different inputs may still give equal shapes; keeping the fixtures then also keeps their
    // contacts, which would otherwise begin again.
    if (shapes == builtShapes_ && ids == builtColliders_) return;
    while (b2Fixture* f = body_->GetFixtureList()) body_->DestroyFixture(f);
    for (std::size_t i = 0; i < shapes.size(); ++i) AddFixtures(body_, shapes[i], ids[i]);
    builtShapes_ = std::move(shapes);
    builtColliders_ = std::move(ids);
}

// Box2D works the mass out again from the fixtures' density when fixtures, type or fixed rotation
// change, so this has to run after all of those.
void Rigidbody2D::ApplyMass() {
    // The shapes give the centre and the spread; the mass is the one asked for.
    float m = mass > 0 ? mass : 1;
    if (body_->GetType() != b2_dynamicBody || body_->GetMass() == m) return;
    b2MassData md;
    body_->GetMassData(&md);
    // Inertia grows in line with mass: fixtures of mass 4 and inertia 2 with a wanted mass of 1
    // give 2 * 1 / 4 = 0.5.
    if (md.mass > 0) md.I *= m / md.mass;
    md.mass = m;
    body_->SetMassData(&md);
}

void Rigidbody2D::BeforeStep() {
    if (!body_) return;
    b2BodyType type = ToBox2D(bodyType);
    // A kinematic body ignores forces and gravity, and with its velocities zeroed below it stays
    // put; a static one needs no change.
    if (freezePosition && type == b2_dynamicBody) type = b2_kinematicBody;
    if (body_->GetType() != type) body_->SetType(type);
    if (freezePosition) {
        body_->SetLinearVelocity(b2Vec2(0, 0));
        body_->SetAngularVelocity(0);
    }
    body_->SetBullet(continuousCollision);
    body_->SetGravityScale(gravityScale);
    body_->SetLinearDamping(linearDamping);
    body_->SetAngularDamping(angularDamping);
    body_->SetFixedRotation(fixedRotation);
    // Code that moved the transform since the last step moves the body with it.
    glm::mat4 m = GetObject().WorldMatrix();
    glm::vec2 p(m[3][0], m[3][1]);
    float angle = WorldAngle(m);
    // Compared with what AfterStep left, so the body's own motion is not taken for a move by code.
    // SetTransform leaves the velocity as it was.
    if (glm::distance(p, writtenPosition_) > 1e-5f || std::abs(angle - writtenAngle_) > 1e-5f) {
        body_->SetTransform(b2Vec2(p.x, p.y), angle);
        writtenPosition_ = p;
        writtenAngle_ = angle;
        bodyAngle_ = angle;
    }
    SyncFixtures();
    ApplyMass();
}

void Rigidbody2D::AfterStep() {
    if (!body_ || body_->GetType() == b2_staticBody) return;
    b2Vec2 p = body_->GetPosition();
    float angle = body_->GetAngle();
    Object& o = GetObject();
    glm::vec3 world = o.WorldPosition();
    o.SetWorldPosition(glm::vec3(p.x, p.y, world.z));
    // Only the change is added: from 0.10 to 0.15 radians adds about 2.86 degrees. The local angle
    // thus keeps its parent's share out and does not jump where WorldAngle wraps at pi.
    o.transform.localEulerAngles.z += glm::degrees(angle - bodyAngle_);
    bodyAngle_ = angle;
    glm::mat4 m = o.WorldMatrix();
    // Read back from the matrix rather than taken from p and angle, so the next BeforeStep
    // compares values computed the same way.
    writtenPosition_ = {m[3][0], m[3][1]};
    writtenAngle_ = WorldAngle(m);
}

}  // namespace engine
