// Trigger pairs: enter and exit once per pair after the step, pairs that survive
// rescaling and zero scale, pair groups, exact concave shapes through the whole
// transform chain, and handlers that deactivate or destroy during dispatch.
#include "physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

struct Triggers : PhysicsWorldTest {
    std::vector<std::string> log;

    Recorder* Listen(Object* o) {
        auto* r = o->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    Object* Fish(const std::string& name, glm::vec2 at, float radius = 1) {
        Object* o = Make(name, at);
        Circle(o, radius);
        Listen(o);
        return o;
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(Triggers, EnterAndExitOncePerPairAfterTheStepOnTheCollidersOwnObject) {
    Object* a = Fish("a", {0, 0});
    Object* b = Fish("b", {5, 0});
    Object* child = Make("child", {0, 0}, a);
    Listen(child);  // a listener on a child hears nothing of its parent's collider
    Listen(a);      // every listener on the object hears
    Step();
    EXPECT_EQ(Take(), Lines{});

    b->transform.localPosition.x = 1.5f;
    Step();
    EXPECT_EQ(Take(), (Lines{"a:enter:b", "a:enter:b", "b:enter:a"}));
    Step(4);
    EXPECT_EQ(Take(), Lines{});

    b->transform.localPosition.x = 2.5f;
    Step();
    EXPECT_EQ(Take(), (Lines{"a:exit:b", "a:exit:b", "b:exit:a"}));
    Step(2);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(Triggers, APairSurvivesRescalingMirroringAndZeroScale) {
    Object* body = Fish("body", {0, 0});
    Object* blade = Fish("blade", {1.5f, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"body:enter:blade", "blade:enter:body"}));

    // Growth, shrinking, mirroring and a pass through zero while touching.
    for (glm::vec3 scale : {glm::vec3(2, 2, 1), glm::vec3(0.8f, 0.8f, 1), glm::vec3(-1, 1, 1), glm::vec3(0, 0, 0),
                            glm::vec3(1, 0, 1), glm::vec3(3, 3, 0), glm::vec3(1, 1, 1)}) {
        body->transform.localScale = scale;
        Step();
        EXPECT_EQ(Take(), Lines{}) << scale.x << "," << scale.y;
    }

    // Without a shape the pair is kept even when apart; it ends once the shape is back.
    body->transform.localScale = glm::vec3(0);
    blade->transform.localPosition.x = 10;
    Step(2);
    EXPECT_EQ(Take(), Lines{});
    body->transform.localScale = glm::vec3(1);
    Step();
    EXPECT_EQ(Take(), (Lines{"body:exit:blade", "blade:exit:body"}));

    // Growing into a collider is an enter, as any other approach.
    body->transform.localScale = glm::vec3(10);
    Step();
    EXPECT_EQ(Take(), (Lines{"body:enter:blade", "blade:enter:body"}));
}

TEST_F(Triggers, OneGroupNeverPairsAndTwoSolidCollidersMakeNoTriggerPair) {
    Object* body = Fish("body", {0, 0});
    Object* blade = Fish("blade", {0.5f, 0});
    body->GetComponent<Collider2D>()->pairGroup = 7;
    blade->GetComponent<Collider2D>()->pairGroup = 7;
    Object* rival = Fish("rival", {-0.5f, 0});
    rival->GetComponent<Collider2D>()->pairGroup = 8;
    Step();
    EXPECT_EQ(Take(), (Lines{"body:enter:rival", "rival:enter:body", "blade:enter:rival", "rival:enter:blade"}));

    Object* wall = Fish("wall", {20, 0});
    Object* rock = Fish("rock", {20.5f, 0});
    wall->GetComponent<Collider2D>()->isTrigger = false;
    rock->GetComponent<Collider2D>()->isTrigger = false;
    Step();
    EXPECT_EQ(Take(), Lines{});
    rock->GetComponent<Collider2D>()->isTrigger = true;  // a trigger meets a solid collider
    Step();
    EXPECT_EQ(Take(), (Lines{"wall:enter:rock", "rock:enter:wall"}));
}

TEST_F(Triggers, ConcavePolygonFollowsMirroredRotatedParents) {
    // An L: arms along +x and +y from the origin, the notch between them empty.
    Object* pivot = Make("pivot", {0, 0});
    pivot->transform.localEulerAngles.z = 90;
    Object* barrier = Make("barrier", {0, 0}, pivot);
    barrier->transform.localScale = {-1, 1, 1};
    auto* l = barrier->AddComponent<PolygonCollider2D>();
    l->points = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
    Listen(barrier);

    // Mirror x, then turn a quarter: local (x, y) lands at (-y, -x).
    struct Probe {
        glm::vec2 at;
        bool inside;
    };
    const Probe probes[] = {
        {{-0.5f, -3}, true},     // the x arm
        {{-3, -0.5f}, true},     // the y arm
        {{-2.5f, -2.5f}, false}, // the notch, inside the bounding box
        {{-0.5f, 3}, false},     // where the x arm would be unmirrored
        {{3, -0.5f}, false},
    };
    for (std::size_t i = 0; i < std::size(probes); ++i) {
        Object* p = Make("p" + std::to_string(i), probes[i].at);
        Circle(p, 0.2f)->pairGroup = 99;  // probes never pair with each other
    }
    Step();
    Lines expected;
    for (std::size_t i = 0; i < std::size(probes); ++i)
        if (probes[i].inside) expected.push_back("barrier:enter:p" + std::to_string(i));
    EXPECT_EQ(Take(), expected);

    // A zero-scaled polygon is no shape (and no crash) and keeps its pairs.
    barrier->transform.localScale = {0, 1, 1};
    Step();
    EXPECT_EQ(Take(), Lines{});
    EXPECT_FALSE(l->HasShape());
}

TEST_F(Triggers, ActivatedWhileOverlappingEntersAtTheNextStep) {
    Fish("a", {0, 0});
    Object* b = Fish("b", {1, 0});
    b->SetActive(false);
    Step();
    EXPECT_EQ(Take(), Lines{});
    b->SetActive(true);
    EXPECT_EQ(Take(), Lines{});
    Step();
    EXPECT_EQ(Take(), (Lines{"a:enter:b", "b:enter:a"}));
}

TEST_F(Triggers, DeactivatedColliderEndsItsPairsAndPartnersHearExitsOfLiveOnesOnly) {
    Object* a = Fish("a", {0, 0});
    Object* b = Fish("b", {1, 0});
    Object* c = Fish("c", {-1, 0});
    Step();
    Take();

    b->SetActive(false);
    Engine::Current().Destroy(c);
    EXPECT_EQ(Take(), Lines{});
    Step();
    // The inactive side hears nothing; a destroyed partner is nothing to pass.
    EXPECT_EQ(Take(), Lines{"a:exit:b"});

    // A collider switched off on a live object: its own object still hears the exit.
    b->SetActive(true);
    Step();
    Take();
    a->GetComponent<Collider2D>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), (Lines{"a:exit:b", "b:exit:a"}));
}

TEST_F(Triggers, HandlersThatDeactivateOrDestroyDuringDispatch) {
    Object* a = Fish("a", {0, 0});
    Fish("b", {1.5f, 0});
    Object* c = Fish("c", {-1.5f, 0});  // touches a, not b
    Object* d = Fish("d", {0, 1.5f});   // touches a only
    Ref<Object> cRef(c), dRef(d);
    a->GetComponent<Recorder>()->onEnter = [&](Collider2D& other) {
        if (other.GetObject().name != "b") return;
        cRef->SetActive(false);
        Engine::Current().Destroy(dRef.Get());
    };
    Step();
    // The pairs with c and d ended before their turn: their enters are dropped.
    EXPECT_EQ(Take(), (Lines{"a:enter:b", "b:enter:a"}));
    Step();
    EXPECT_EQ(Take(), Lines{});  // no exits for enters never heard

    a->GetComponent<Recorder>()->onEnter = nullptr;
    c->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"a:enter:c", "c:enter:a"}));

    // A handler that switches its own object off: the rest of its events go nowhere.
    Object* e = Fish("e", {0, -1.5f});
    e->GetComponent<Recorder>()->onEnter = [&](Collider2D&) { Engine::Current().FindObject("e")->SetActive(false); };
    Listen(e);
    Step();
    EXPECT_EQ(Take(), (Lines{"a:enter:e", "e:enter:a"}));
    Step();
    EXPECT_EQ(Take(), Lines{"a:exit:e"});
}

namespace {

// Moves its object into place in its fixed callback and notes whether it had
// heard the enter by then.
class FixedMover : public Component {
public:
    std::vector<std::string>* log = nullptr;
    glm::vec2 to{0, 0};
    std::size_t heardBefore = 0;
    void FixedUpdate() override {
        heardBefore = log->size();
        GetObject().transform.localPosition = glm::vec3(to, 0);
    }
};

}  // namespace

TEST_F(Triggers, PairsSeeTheFixedCallbacksOfTheirOwnStep) {
    Fish("a", {0, 0});
    Object* b = Fish("b", {10, 0});
    auto* mover = b->AddComponent<FixedMover>();
    mover->log = &log;
    mover->to = {1, 0};
    Step();
    EXPECT_EQ(mover->heardBefore, 0u);
    EXPECT_EQ(Take(), (Lines{"a:enter:b", "b:enter:a"}));
}
