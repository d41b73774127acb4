// Effects and animated models written in scene files: every setting read from its
// attribute, and a misspelt or unreadable one reported with the file and line.
#include "engine/animation/animation_registration.h"

#include "engine/animation/animator.h"
#include "engine/animation/line_trail.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/rig_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/sprites.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

const std::string kModels = std::string(BLADEFIN_TEST_ART_DIR) + "/art-models";

// The folder is made on demand, and creating it again does no harm, so no test needs a setup step.
// Its name is fixed and nothing is deleted, so files stay between tests; the missing controller
// case relies on no test writing anim/Missing.json.
std::filesystem::path Folder() {
    auto dir = std::filesystem::temp_directory_path() / "bladefin_anim_registration";
    std::filesystem::create_directories(dir / "anim");
    return dir;
}

std::string Write(const std::string& name, const std::string& text) {
    auto path = Folder() / name;
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before a caller can open the returned path. Opening it also empties an existing file of that
    // name.
    std::ofstream(path) << text;
    return path.string();
}

}  // namespace

TEST(AnimationRegistration, SceneFilesSetEverySetting) {
    RegisterAnimationComponents(ComponentRegistry::Get());
    Sprites::Get().LoadAtlas(kModels + "/fish_probe.json");
    Engine e;
    e.SetContentDir(Folder().string());
    // The scene names its controller just Bob, which is looked up as anim/Bob.json under the
    // content folder, so this file has to exist before the scene is built.
    Write("anim/Bob.json", R"({"clips": [{"name": "Up", "length": 1, "loop": true,
        "tracks": [{"property": "position", "keys": [[0, 0, 0], [1, 0, 1]]}]}]})");
    std::string scene = Write("effects.xml", R"(<Scene>
  <Object name="Fish">
    <RigRenderer rig=")" + kModels + R"(/fish_probe.rig.json" clip="Swim_fast" sortingLayer="Fish" orderInLayer="2"/>
    <LineTrail time="0.4" width="0.8" endWidthScale="0.2" startColor="#ff000080" emitting="false" blend="additive"/>
    <Animator controller="Bob" speed="2"/>
  </Object>
  <Object name="Burst">
    <ParticleSystem looping="false" duration="0.5" rateOverTime="0" bursts="0:20 0.25:5" startLifetime="0.2 0.6"
      startSize="0.5" sizeOverLife="1 0" colorOverLife="#ffffff #ffcc0000" gravity="3" shape="cone" angle="40"
      space="local" stopAction="destroy" sortingLayer="Effect"/>
  </Object>
</Scene>)");
    ASSERT_TRUE(BuildSceneFile(e, scene));

    Object* fish = e.FindObject("Fish");
    auto* rig = fish->GetComponent<RigRenderer>();
    EXPECT_TRUE(rig->IsPlaying("Swim_fast"));
    EXPECT_EQ(rig->sortingLayer, "Fish");
    EXPECT_EQ(rig->orderInLayer, 2);
    auto* trail = fish->GetComponent<LineTrail>();
    EXPECT_FLOAT_EQ(trail->time, 0.4f);
    EXPECT_FLOAT_EQ(trail->endWidthScale, 0.2f);
    // The last two hex digits of the colour are its alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(trail->startColor.a, 128 / 255.0f, 1e-3);
    EXPECT_FALSE(trail->emitting);
    EXPECT_EQ(trail->blend, BlendMode::Additive);
    auto* animator = fish->GetComponent<Animator>();
    // The scene never names this clip; the controller's only clip starts by itself, and its name
    // differs from the file's.
    EXPECT_TRUE(animator->IsPlaying("Up"));
    EXPECT_FLOAT_EQ(animator->speed, 2);

    auto* fx = e.FindObject("Burst")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(fx->looping);
    ASSERT_EQ(fx->bursts.size(), 2u);
    // Bursts are separated by spaces, each written as time:count, so 0.25:5 becomes the second
    // entry with time 0.25 and count 5.
    EXPECT_FLOAT_EQ(fx->bursts[1].time, 0.25f);
    EXPECT_EQ(fx->bursts[1].count, 5);
    // Two numbers give a range, least first, so 0.2 0.6 has 0.6 as its maximum. A single number,
    // as for the start size, is accepted too.
    EXPECT_FLOAT_EQ(fx->startLifetime.max, 0.6f);
    EXPECT_FLOAT_EQ(fx->startSize.min, 0.5f);
    EXPECT_EQ(fx->sizeOverLife, (std::vector<float>{1, 0}));
    ASSERT_EQ(fx->colorOverLife.size(), 2u);
    EXPECT_EQ(fx->shape, ParticleShape::Cone);
    EXPECT_EQ(fx->space, ParticleSpace::Local);
    EXPECT_EQ(fx->stopAction, ParticleStopAction::Destroy);
    // No frame has been run since the scene was built, so emission has to begin during the build
    // itself, even with a rate of zero and looping off.
    EXPECT_TRUE(fx->isEmitting()) << "plays on awake";
}

TEST(AnimationRegistration, MistakesAreReportedWithTheLine) {
    RegisterAnimationComponents(ComponentRegistry::Get());
    struct Case {
        const char* element;
        // Only a fragment of the expected message, so the wording around it may change without
        // breaking the case.
        const char* says;
    } cases[] = {
        {R"(<ParticleSystem rate="5"/>)", "no setting 'rate'"},
        {R"(<ParticleSystem shape="square"/>)", "circle, cone"},
        {R"(<ParticleSystem bursts="0-20"/>)", "time:count"},
        {R"(<ParticleSystem startLifetime="2 1"/>)", "the least first"},
        {R"(<LineTrail sortingLayer="Sky"/>)", "a sorting layer"},
        {R"(<LineTrail width="wide"/>)", "a number"},
        {R"(<RigRenderer clip="Dance"/>)", "no clip 'Dance'"},
        {R"(<Animator controller="Missing"/>)", "can't be read"},
    };
    for (const Case& c : cases) {
        // Each case gets a new engine, so objects from a scene that failed earlier can't affect
        // the next one.
        Engine e;
        e.SetContentDir(Folder().string());
        std::string path = Write("bad.xml", std::string("<Scene>\n  <Object name=\"A\">\n    ") + c.element + "\n  </Object>\n</Scene>");
        std::string errors;
        Log::SetQuiet(true);
        // The listener still receives messages while the log is quiet. It holds a reference to
        // this pass's local string, so it must be removed before the pass ends. For that reason
        // the check in between is an EXPECT: an ASSERT would return early and leave the listener
        // and the quiet mode in place.
        Log::SetListener([&](LogLevel, std::string_view t) { errors += std::string(t) + "\n"; });
        EXPECT_FALSE(BuildSceneFile(e, path)) << c.element;
        Log::SetListener({});
        Log::SetQuiet(false);
        EXPECT_NE(errors.find("bad.xml:3:"), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
    }
}
