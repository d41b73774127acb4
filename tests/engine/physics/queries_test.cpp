// Circle queries: exact shapes, this frame's transforms, layer masks, the asker's
// own colliders last, truncation; and the table of layer names.
#include "engine/physics/physics2d.h"
#include "physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

struct Queries : PhysicsWorldTest {
    // Keeps the order of the results, so comparing lists checks ranking as well as membership.
    std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
        std::vector<std::string> out;
        for (auto* c : found) out.push_back(c->GetObject().name);
        return out;
    }
};

using List = std::vector<std::string>;

}  // namespace

TEST_F(Queries, AskersOwnCollidersComeLastAndResultsAreTruncated) {
    // The asker's body and blade exist first, so by creation they would lead.
    Object* body = Make("body", {0, 0});
    Circle(body, 1)->pairGroup = 42;
    Object* blade = Make("blade", {0.5f, 0}, body);
    Circle(blade, 0.5f)->pairGroup = 42;
    // The pickups sit at (-1, 1), (0, 1) and (1, 1), at most 1.42 from the origin and so well
    // inside the query radius of 2.
    for (int i = 0; i < 3; ++i) Circle(Make("pickup" + std::to_string(i), {-1.0f + i, 1}), 0.3f);
    Circle(Make("far", {30, 0}), 1);

    EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 2, Physics2D::AllLayers, 5, 42)),
              (List{"pickup0", "pickup1", "pickup2", "body", "blade"}));
    // The asker's group is moved to the end before the list is cut, so a tight limit drops the
    // asker's own colliders first: here the blade, and with a limit of 2 the body too.
    EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 2, Physics2D::AllLayers, 4, 42)),
              (List{"pickup0", "pickup1", "pickup2", "body"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 2, Physics2D::AllLayers, 2, 42)), (List{"pickup0", "pickup1"}));
    // Without an asker group the order is creation order.
    EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 2, Physics2D::AllLayers, 2)), (List{"body", "blade"}));
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 2).size(), 5u);
}

TEST_F(Queries, SeeThisFramesTransformsAndExactShapes) {
    Object* box = Make("box", {0, 0});
    box->AddComponent<BoxCollider2D>()->size = {2, 2};
    auto* inactive = Make("inactive", {0, 0});
    Circle(inactive, 1);
    inactive->SetActive(false);
    // The only step in this test. The later turn and move of the box must be seen by the queries
    // without another.
    Step();

    // Near the corner the rectangles meet but the shapes do not.
    EXPECT_TRUE(Physics2D::OverlapCircle({1.6f, 1.6f}, 0.8f, Physics2D::AllLayers, 5).empty());
    // The box corner is at (1, 1). From (1.4, 1.4) it is 0.57 away, within 0.8; from (1.6, 1.6) it
    // is 0.85, just out of reach.
    EXPECT_EQ(Names(Physics2D::OverlapCircle({1.4f, 1.4f}, 0.8f, Physics2D::AllLayers, 5)), List{"box"});
    // Turned 45 degrees, the corner reaches out along the diagonal, with no step between.
    box->transform.localEulerAngles.z = 45;
    // The turned box has a flat face towards this point, 1 from its centre. The point is 1.98 out,
    // which leaves a gap of 0.98.
    EXPECT_TRUE(Physics2D::OverlapCircle({1.4f, 1.4f}, 0.8f, Physics2D::AllLayers, 5).empty());
    EXPECT_EQ(Names(Physics2D::OverlapCircle({1.5f, 0}, 0.2f, Physics2D::AllLayers, 5)), List{"box"});
    box->transform.localPosition = {10, 0, 0};
    // Also the query that tests the inactive circle, which covers the origin. The earlier ones
    // could not reach it: (1.4, 1.4) is 1.98 away, more than 1 + 0.8.
    EXPECT_TRUE(Physics2D::OverlapCircle({0, 0}, 0.5f, Physics2D::AllLayers, 5).empty());
    // A radius of zero is valid and asks which shapes contain the point.
    EXPECT_EQ(Names(Physics2D::OverlapCircle({10, 0}, 0, Physics2D::AllLayers, 5)), List{"box"});
}

TEST_F(Queries, LayerMasksFilterByTheObjectsLayerName) {
    Object* player = Make("player", {0, 0});
    player->layer = "Player";
    Circle(player, 1);
    // No layer is set here, and the object is still found under "Default" below.
    Circle(Make("plain", {0, 0}), 1);
    Object* ui = Make("ui", {0, 0});
    ui->layer = "UI";
    Circle(ui, 1);

    EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 1, Physics2D::LayerMask({"Player"}), 5)), List{"player"});
    EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 1, Physics2D::LayerMask({"Player", "Default"}), 5)),
              (List{"player", "plain"}));
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1, Physics2D::AllLayers, 5).size(), 3u);
    EXPECT_TRUE(Physics2D::OverlapCircle({0, 0}, 1, 0, 5).empty());

    EXPECT_EQ(Physics2D::LayerBit("Default"), 1);
    EXPECT_EQ(Physics2D::LayerIndex("UI"), 5);
    int bit = Physics2D::LayerBit("Player");
    EXPECT_EQ(Physics2D::LayerBit("Player"), bit);  // stable once given
    // Naming other layers, even one not used before, must not hand out the bit that "Player"
    // already holds.
    EXPECT_NE(bit & Physics2D::LayerMask({"Default", "UI", "SomethingElse"}), bit);
}

TEST_F(Queries, ShapesFollowEditsOfTheirNumbersAndParentsBetweenQueries) {
    // Counts colliders, not objects. All three shapes sit on one object, so a result of 1 means
    // exactly one of them was hit. No step runs in this test.
    auto hits = [&](glm::vec2 at) { return Physics2D::OverlapCircle(at, 0.1f, Physics2D::AllLayers, 5).size(); };
    Object* o = Make("o", {0, 0});
    auto* circle = Circle(o, 1);
    auto* box = o->AddComponent<BoxCollider2D>();
    auto* poly = o->AddComponent<PolygonCollider2D>();
    poly->points = {{10, 0}, {11, 0}, {11, 1}};
    EXPECT_EQ(hits({0, 1.5f}), 0u);
    circle->radius = 2;
    EXPECT_EQ(hits({0, 1.5f}), 1u);
    circle->offset = {5, 0};
    // The circle's centre is now 5.2 from the probe, beyond 2 + 0.1.
    EXPECT_EQ(hits({0, 1.5f}), 0u);
    box->size = {6, 0.2f};
    // The box spans x from -3 to 3. The circle starts at x = 3, out of the probe's reach, so the
    // one hit is the box.
    EXPECT_EQ(hits({2.5f, 0}), 1u);
    EXPECT_EQ(hits({10.9f, 0.5f}), 1u);
    // Writes a single vertex in place, with no call that could announce the change. The triangle
    // flips below y = 0, leaving the probe 0.5 above it.
    poly->points[2] = {11, -1};
    EXPECT_EQ(hits({10.9f, 0.5f}), 0u);

    // Moving a parent, or moving under another parent, moves the shapes.
    Object* holder = Make("holder", {0, 100});
    EXPECT_EQ(hits({0, 100}), 0u);
    o->SetParent(holder);
    // The local position stays (0, 0) under the new parent, so the object jumps to (0, 100). The
    // hit is the box, as the circle is offset by 5.
    EXPECT_EQ(hits({0, 100}), 1u);
    holder->transform.localPosition.y = -100;
    EXPECT_EQ(hits({0, -100}), 1u);
}
