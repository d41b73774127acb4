// Rigid bodies: gravity onto a static floor, kinematic motion, moving the
// transform by code, scaled shapes, and trigger pairs on moving bodies.
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

struct Bodies : PhysicsWorldTest {
    Rigidbody2D* Body(Object* o, RigidbodyType2D type) {
        auto* b = o->AddComponent<Rigidbody2D>();
        b->bodyType = type;
        return b;
    }
    Object* Floor() {
        Object* floor = Make("floor", {0, -1});
        auto* box = floor->AddComponent<BoxCollider2D>();
        box->size = {20, 2};
        box->isTrigger = false;
        Body(floor, RigidbodyType2D::Static);
        return floor;
    }
};

}  // namespace

TEST_F(Bodies, ADynamicBodyFallsAndRestsOnAStaticFloor) {
    Floor();
    Object* ball = Make("ball", {0, 5});
    Circle(ball, 0.5f)->isTrigger = false;
    auto* body = Body(ball, RigidbodyType2D::Dynamic);
    Step(10);
    EXPECT_LT(ball->transform.localPosition.y, 5);
    EXPECT_LT(body->velocity().y, 0);
    Step(200);
    // Resting on the floor's top (y = 0), give or take Box2D's skin.
    EXPECT_NEAR(ball->transform.localPosition.y, 0.5f, 0.05f);
    EXPECT_NEAR(body->velocity().y, 0, 0.05f);

    // Grown to twice the size, it rests twice as high: shapes follow the scale.
    ball->transform.localScale = {2, 2, 1};
    Step(200);
    EXPECT_NEAR(ball->transform.localPosition.y, 1.0f, 0.05f);
}

TEST_F(Bodies, KinematicBodiesMoveByVelocityAndCodeMovesTheBody) {
    Physics2D::SetGravity({0, 0});
    Object* o = Make("mover", {0, 0});
    auto* body = Body(o, RigidbodyType2D::Kinematic);
    body->SetVelocity({5, 0});
    Step(50);  // one second of 0.02 s steps
    EXPECT_NEAR(o->transform.localPosition.x, 5, 1e-3);
    EXPECT_NEAR(body->position().x, 5, 1e-3);

    o->transform.localPosition = {-3, 2, 0};
    body->SetVelocity({0, 0});
    Step();
    EXPECT_NEAR(body->position().x, -3, 1e-5);
    EXPECT_NEAR(body->position().y, 2, 1e-5);

    body->SetAngularVelocity(glm::radians(90.0f));
    Step(50);
    EXPECT_NEAR(o->transform.localEulerAngles.z, 90, 0.01);
}

TEST_F(Bodies, AFallingBodysColliderEntersATrigger) {
    std::vector<std::string> log;
    Object* zone = Make("zone", {0, 0});
    zone->AddComponent<BoxCollider2D>()->size = {4, 1};
    zone->AddComponent<Recorder>()->log = &log;
    Object* ball = Make("ball", {0, 3});
    Circle(ball, 0.25f)->isTrigger = false;
    Body(ball, RigidbodyType2D::Dynamic);
    Step(200);
    // The trigger is no wall: the ball passes through, in and out once.
    EXPECT_EQ(log, (std::vector<std::string>{"zone:enter:ball", "zone:exit:ball"}));
    EXPECT_LT(ball->transform.localPosition.y, -1);
}

TEST_F(Bodies, BodiesAndCollidersOutlivingTheWorldLetGoQuietly) {
    Object* ball = Make("ball", {0, 5});
    Circle(ball, 0.5f)->isTrigger = false;
    Body(ball, RigidbodyType2D::Dynamic);
    Step();
    // At shutdown the kept world can go before objects made earlier.
    engine->Destroy(engine->FindObject("Physics2D"));
    Step();
    ball->SetActive(false);
    ball->SetActive(true);  // joins a new world
    Step(5);
    EXPECT_LT(ball->transform.localPosition.y, 5);
}
