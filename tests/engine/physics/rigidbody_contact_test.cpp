// Solid contacts of rigid bodies: each side hears one enter per contact, a
// frozen body holds against velocity writes, and continuous collision keeps a
// fast body from passing through a thin wall.
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

class Hits : public Component, public CollisionListener {
public:
    std::vector<std::string>* log = nullptr;
    bool WantsUpdate() const override { return false; }
    void OnCollisionEnter2D(Collider2D& other) override {
        log->push_back(GetObject().name + ":hit:" + other.GetObject().name);
    }
};

struct Contacts : PhysicsWorldTest {
    Rigidbody2D* Body(Object* o, RigidbodyType2D type) {
        auto* b = o->AddComponent<Rigidbody2D>();
        b->bodyType = type;
        return b;
    }
    Object* Wall(glm::vec2 at, glm::vec2 size, RigidbodyType2D type = RigidbodyType2D::Static) {
        Object* wall = Make("wall", at);
        auto* box = wall->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = false;
        Body(wall, type);
        return wall;
    }
};

}  // namespace

TEST_F(Contacts, BothSidesHearOneEnterPerContactAndTriggersHearNone) {
    Physics2D::SetGravity({0, 0});
    std::vector<std::string> log;
    Object* wall = Wall({0, 0}, {1, 6}, RigidbodyType2D::Kinematic);
    wall->AddComponent<Hits>()->log = &log;
    Object* ball = Make("ball", {-4, 0});
    Circle(ball, 0.5f)->isTrigger = false;
    ball->AddComponent<Hits>()->log = &log;
    auto* body = Body(ball, RigidbodyType2D::Dynamic);
    Object* zone = Make("zone", {-2, 0});
    Circle(zone, 0.5f);  // a trigger: never a solid contact
    zone->AddComponent<Hits>()->log = &log;
    body->SetVelocity({6, 0});
    Step(60);
    // The kinematic wall hears the dynamic ball that hits it, and the ball the wall.
    EXPECT_EQ(log, (std::vector<std::string>{"wall:hit:ball", "ball:hit:wall"}));
    EXPECT_LT(ball->transform.localPosition.x, -0.5f);
}

TEST_F(Contacts, AFrozenBodyHoldsAgainstVelocityAndForcesAndMovesAgainWhenReleased) {
    Object* fish = Make("fish", {0, 3});
    Circle(fish, 0.5f)->isTrigger = false;
    auto* body = Body(fish, RigidbodyType2D::Dynamic);
    body->Freeze(true, true);
    Step();
    body->SetVelocity({10, 10});
    body->AddImpulse({5, 0});
    Step(30);
    EXPECT_FLOAT_EQ(fish->transform.localPosition.x, 0);
    EXPECT_FLOAT_EQ(fish->transform.localPosition.y, 3);
    body->Freeze(false, true);
    Step(30);
    EXPECT_LT(fish->transform.localPosition.y, 3);  // gravity again
}

TEST_F(Contacts, ContinuousCollisionStopsAFastBallAtAThinWall) {
    Physics2D::SetGravity({0, 0});
    // A 0.1-wide wall and a ball covering ten times that in a step: swept, it
    // stops at the wall; without the sweep it would tunnel.
    for (bool sweep : {true, false}) {
        Object* wall = Wall({0, 0}, {0.1f, 6}, RigidbodyType2D::Dynamic);
        wall->GetComponent<Rigidbody2D>()->mass = 1000;
        Object* ball = Make("ball", {-3, 0});
        Circle(ball, 0.1f)->isTrigger = false;
        auto* body = Body(ball, RigidbodyType2D::Dynamic);
        body->continuousCollision = sweep;
        Step();
        body->SetVelocity({60, 0});
        Step(10);
        if (sweep)
            EXPECT_LT(ball->transform.localPosition.x, 0) << "the swept ball stays on its side";
        else
            EXPECT_GT(ball->transform.localPosition.x, 0) << "this wall is thin enough to tunnel";
        engine->Destroy(wall);
        engine->Destroy(ball);
        Step();
    }
}
