// Scenes from XML: objects and components built whole before callbacks run, and
// faults reported with file and line.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Writes small scene files, builds them into an engine with BuildSceneFile and checks the objects
// and the logged faults. Peer looks for the object "second" from its OnCreated, and the first
// scene places a Peer ahead of that object, so the flag is true only if creation finished before
// callbacks began. Both tests listen to the log just for the build, and both expect it to return
// false while the remaining objects are still made.
struct Peer : Component {
    std::string label;
    bool sawOther = false;
    void OnCreated() override { sawOther = GetEngine().FindObject("second") != nullptr; }
};

// An older file of that name is truncated. Names are fixed, so each caller picks its own and
// removes the file when done.
std::string WriteFile(const std::string& name, const std::string& text) {
    auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path) << text;
    return path.string();
}

}  // namespace

TEST(SceneFile, BuildsWholeTreeBeforeCallbacksAndReportsUnknownComponents) {
    Engine e;
    ComponentRegistry::Get().Register<Peer>("Peer", [](Peer& p, const Attributes& a) {
        if (auto it = a.find("label"); it != a.end()) p.label = it->second;
    });
    std::string path = WriteFile("bladefin_scene_test.xml", R"(<Scene>
  <Object name="first"><Peer label="one"/></Object>
  <Object name="second" tag="Player">
    <Object name="child" active="false"><Peer/></Object>
    <Nonesuch/>
  </Object>
</Scene>)");
    std::string errors;
    Log::SetQuiet(true);
    Log::SetListener([&](LogLevel, std::string_view t) { errors += std::string(t) + "\n"; });
    bool ok = BuildSceneFile(e, path);
    // The lambda refers to the local errors string, so it must be detached before the test
    // returns.
    Log::SetListener({});
    Log::SetQuiet(false);
    EXPECT_FALSE(ok);
    EXPECT_NE(errors.find(":5: unknown component 'Nonesuch'"), std::string::npos) << errors;
    Object* first = e.FindObject("first");
    ASSERT_NE(first, nullptr);
    auto* peer = first->GetComponent<Peer>();
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(peer->label, "one");
    EXPECT_TRUE(peer->sawOther);  // the later object existed at the first callback
    EXPECT_EQ(e.FindObject("second")->tag, "Player");
    // Lookup by name also finds inactive objects; this would otherwise dereference null.
    EXPECT_FALSE(e.FindObject("child")->ActiveSelf());
    std::filesystem::remove(path);
}

TEST(SceneFile, ReadsObjectPlacementAndReportsMalformedOnes) {
    Engine e;
    // Two position numbers leave z at 0. A single scale of 2 applies to x and y and keeps z at 1,
    // and a single rotation turns about z.
    std::string path = WriteFile("bladefin_scene_place_test.xml", R"(<Scene>
  <Object name="rock" position="-45 22" rotation="90" scale="2"/>
  <Object name="flat" position="1 2 3" scale="-1 0.5"/>
  <Object name="bad" position="left"/>
</Scene>)");
    std::string errors;
    Log::SetQuiet(true);
    Log::SetListener([&](LogLevel, std::string_view t) { errors += std::string(t) + "\n"; });
    bool ok = BuildSceneFile(e, path);
    Log::SetListener({});
    Log::SetQuiet(false);
    EXPECT_FALSE(ok);
    EXPECT_NE(errors.find(":4: object 'bad': malformed position"), std::string::npos) << errors;
    const Transform& rock = e.FindObject("rock")->transform;
    EXPECT_EQ(rock.localPosition, glm::vec3(-45, 22, 0));
    EXPECT_EQ(rock.localEulerAngles.z, 90);
    EXPECT_EQ(rock.localScale, glm::vec3(2, 2, 1));
    const Transform& flat = e.FindObject("flat")->transform;
    EXPECT_EQ(flat.localPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(flat.localScale, glm::vec3(-1, 0.5f, 1));
    std::filesystem::remove(path);
}
