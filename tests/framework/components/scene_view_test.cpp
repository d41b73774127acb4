// A view built into a scene object by a scene file: it is part of the scene build,
// so its callbacks come after the whole scene exists; a missing view is an error.
#include "framework/components/scene_view.h"
#include "framework/framework.h"

#include "../../engine/ui/ui_test_support.h"

#include "engine/core/object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/xml/ui_library.h"
#include "engine/ui/xml/view_registry.h"

#include <gtest/gtest.h>

namespace {

// Builds small scene files whose SceneView elements instantiate a view, then checks when that
// view's callbacks run. The probe component is the view's class: it counts its OnCreated calls and
// notes whether the object named Later could be found at that moment. The fixture registers the
// probe under the name that views/Probe.xml uses and writes that file to a temporary folder. Each
// test then passes a scene body to BuildScene and looks the results up through the engine.
struct ProbeOverlay : engine::Component {
    bool sawLaterObject = false;
    int created = 0;
    void OnCreated() override {
        ++created;
        sawLaterObject = GetEngine().FindObject("Later") != nullptr;
    }
};

struct SceneViewTest : uitest::UiFixture {
    uitest::TempContent content;
    void SetUp() override {
        UiFixture::SetUp();
        GFramework::RegisterFrameworkComponents(engine::ComponentRegistry::Get());
        engine::ViewRegistry::Register<ProbeOverlay>("ProbeOverlay");
        content.Write("strings/en.json", "{}");
        content.Write("views/Probe.xml", R"(<View class="ProbeOverlay" order="5"><Image id="Dot" size="10 10"/></View>)");
        Ui().SetLibrary(std::make_unique<engine::UiLibrary>(content.Dir()));
    }
    void TearDown() override {
        // The registration was made through a static call, not on a fixture member, so it has to
        // be taken back by hand after each test.
        engine::ViewRegistry::Unregister("ProbeOverlay");
        UiFixture::TearDown();
    }
    // Wraps the body in a Scene root and overwrites the same Test.xml, so one test can build
    // several scenes in turn. The log is quiet during the build because some tests expect errors;
    // the result is returned after logging is on again.
    bool BuildScene(const std::string& body) {
        content.Write("scenes/Test.xml", "<Scene>\n" + body + "\n</Scene>\n");
        engine::Log::SetQuiet(true);
        bool ok = engine::BuildSceneFile(*engine, content.Dir() + "/scenes/Test.xml");
        engine::Log::SetQuiet(false);
        return ok;
    }
};

}  // namespace

TEST_F(SceneViewTest, TheViewIsBuiltWithTheSceneAndWakesAfterIt) {
    // Later stands last on purpose: a callback run while Hud was being built could not find it
    // yet.
    ASSERT_TRUE(BuildScene(R"(<Object name="Hud"><SceneView view="Probe"/></Object>
                              <Object name="Hidden"><SceneView view="Probe" active="false"/></Object>
                              <Object name="Later"/>)"));
    auto* hud = engine->FindObject("Hud")->GetComponent<SceneView>();
    ASSERT_NE(hud->View<ProbeOverlay>(), nullptr);
    EXPECT_EQ(hud->View<ProbeOverlay>()->created, 1);
    EXPECT_TRUE(hud->View<ProbeOverlay>()->sawLaterObject) << "woken only once the whole scene was built";
    EXPECT_NE(hud->Root()->FindDeep("Dot"), nullptr);

    auto* hidden = engine->FindObject("Hidden")->GetComponent<SceneView>();
    ASSERT_NE(hidden->View<ProbeOverlay>(), nullptr) << "built, though inactive";
    EXPECT_EQ(hidden->View<ProbeOverlay>()->created, 0);
    // With both roots inactive, the lookup has two hidden candidates and must return the one under
    // Hud, the earlier object in the scene.
    hidden->Root()->SetActive(false);
    hud->Root()->SetActive(false);
    EXPECT_EQ(SceneView::Find<ProbeOverlay>(*engine), hud->View<ProbeOverlay>()) << "found while hidden";
    // The first activation delivers the OnCreated that was held back while the view was inactive,
    // taking the count from 0 to 1.
    hidden->Root()->SetActive(true);
    EXPECT_EQ(hidden->View<ProbeOverlay>()->created, 1);
}

TEST_F(SceneViewTest, AMissingViewFailsTheSceneBuild) {
    // Two ways to have no view: a name without a file, then no view attribute at all.
    EXPECT_FALSE(BuildScene(R"(<Object name="Hud"><SceneView view="Nowhere"/></Object>)"));
    EXPECT_FALSE(BuildScene(R"(<Object name="Hud"><SceneView/></Object>)"));
}
