// Colliders declared in scene files, with their attributes, and attribute faults
// reported.
#include "engine/physics/physics_registration.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/scene_file.h"
#include "physics_fixture.h"

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace physics_test;

namespace {

// The stream is a temporary, so it is flushed and closed at the end of its statement, before the
// caller loads the file. Writing to the same name again replaces the old text.
std::string WriteScene(const std::string& name, const std::string& text) {
    auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path) << text;
    return path.string();
}

}  // namespace

using PhysicsScene = PhysicsWorldTest;

TEST_F(PhysicsScene, CollidersReadTheirAttributes) {
    RegisterPhysicsComponents(ComponentRegistry::Get());
    std::string path = WriteScene("bladefin_physics_scene.xml", R"(<Scene>
  <Object name="rock" layer="Barrier">
    <PolygonCollider2D points="0,0 4,0 4,1 1,1 1,4 0,4" offset="1 2" isTrigger="false"/>
  </Object>
  <Object name="coin"><CircleCollider2D radius="0.75" pairGroup="3"/></Object>
  <Object name="gate"><BoxCollider2D size="2,3" offset="0.5 0"/><Rigidbody2D bodyType="Static"/></Object>
</Scene>)");
    ASSERT_TRUE(BuildSceneFile(*engine, path));
    auto* poly = engine->FindObject("rock")->GetComponent<PolygonCollider2D>();
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->points.size(), 6u);
    // Index 4 is the fifth pair, "1,4", so the points keep their written order. A lone vector may
    // be split by a comma or a space, as size and offset show.
    EXPECT_EQ(poly->points[4], glm::vec2(1, 4));
    EXPECT_EQ(poly->offset, glm::vec2(1, 2));
    EXPECT_FALSE(poly->isTrigger);
    auto* circle = engine->FindObject("coin")->GetComponent<CircleCollider2D>();
    EXPECT_EQ(circle->radius, 0.75f);
    EXPECT_EQ(circle->pairGroup, 3);
    // The coin's element doesn't mention isTrigger, so this pins the default: a collider is a
    // trigger unless told otherwise.
    EXPECT_TRUE(circle->isTrigger);
    auto* box = engine->FindObject("gate")->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->size, glm::vec2(2, 3));
    EXPECT_EQ(engine->FindObject("gate")->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Static);
    // Runs the loaded scene through physics once; the fixture's destructor then checks that no
    // fault was counted.
    Step();

    Log::SetQuiet(true);
    // Each element has one flaw: a word for a number, one number for a size, two points for a
    // polygon, pairs without commas, "yes" for a flag, an unknown attribute.
    for (const char* bad : {R"(<CircleCollider2D radius="big"/>)", R"(<BoxCollider2D size="1"/>)",
                            R"(<PolygonCollider2D points="0,0 1,0"/>)", R"(<PolygonCollider2D points="0 0 1 0 1 1"/>)",
                            R"(<CircleCollider2D isTrigger="yes"/>)", R"(<CircleCollider2D colour="red"/>)"}) {
        std::string text = std::string("<Scene><Object name=\"x\">") + bad + "</Object></Scene>";
        EXPECT_FALSE(BuildSceneFile(*engine, WriteScene("bladefin_physics_bad.xml", text))) << bad;
    }
    // The checks above are EXPECTs, so a failing one still reaches this line and later tests log
    // again.
    Log::SetQuiet(false);
}
