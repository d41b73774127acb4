// The framework's components as scene files name them, with their settings.
#include "framework/framework.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_file.h"
#include "framework/components/auto_disable.h"
#include "framework/components/auto_rotate.h"
#include "framework/components/clone_script.h"
#include "framework/singleton/dont_destroy_on_load.h"

#include "test_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

// Registers the framework's components, loads a temporary scene file that names them, and checks
// both the fields it set and the errors it reported. Two of the file's objects carry faulty
// settings on purpose. The build then returns false, yet the objects are still there to inspect,
// with good settings applied and bad ones left at their defaults.
TEST(FrameworkComponents, SceneFilesNameThemAndSetTheirFields) {
    GFramework::RegisterFrameworkComponents(engine::ComponentRegistry::Get());
    testing_support::TestEngine t;
    testing_support::LogLines log;
    // The process id keeps test processes running side by side from writing to the same file.
    auto path = std::filesystem::temp_directory_path() / ("bladefin_framework_" + std::to_string(::getpid()) + ".xml");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the build reads the file.
    std::ofstream(path) << R"(<Scene>
  <Object name="Managers"><DontDestroyOnLoad/><MessageBus/><NotificationManager/></Object>
  <Object name="Coin"><AutoRotate axis="0, 0, 1" rotSpeed="45"/><ToolSetDeepLayer/></Object>
  <Object name="Notice"><AutoDisable TimeDisable="2.5" Typo="1"/><CloneScript newName="Copy"/></Object>
  <Object name="Bad"><AutoRotate axis="0 1" rotSpeed="fast"/></Object>
</Scene>)";
    EXPECT_FALSE(engine::BuildSceneFile(*t.engine, path.string())) << "a bad setting fails the file";
    std::filesystem::remove(path);

    auto* spin = t->FindObject("Coin")->GetComponent<AutoRotate>();
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->axis, glm::vec3(0, 0, 1));
    EXPECT_EQ(spin->rotSpeed, 45.0f);
    EXPECT_EQ(t->FindObject("Notice")->GetComponent<AutoDisable>()->TimeDisable, 2.5f);
    // The file sets just newName on this component, so newPath shows its default.
    EXPECT_EQ(t->FindObject("Notice")->GetComponent<CloneScript>()->newPath, "Scripts/GUI");
    EXPECT_TRUE(t->FindObject("Managers")->GetScene()->persistent);
    auto* bad = t->FindObject("Bad")->GetComponent<AutoRotate>();
    EXPECT_EQ(bad->axis, glm::vec3(0, 1, 0));  // unreadable settings keep their defaults
    EXPECT_EQ(bad->rotSpeed, 100.0f);
    std::string file = path.string();
    // The list is compared whole, so the correct elements must not log errors. Line numbers count
    // from the Scene tag as 1, which puts Notice on 4 and Bad on 5. The two bad values of one
    // element are joined into a single message.
    EXPECT_EQ(log.errors, (std::vector<std::string>{
                              file + ":4: <AutoDisable>: AutoDisable has no setting 'Typo'",
                              file + ":5: <AutoRotate>: '0 1' is not a value for axis; 'fast' is not a value for rotSpeed"}));
}
