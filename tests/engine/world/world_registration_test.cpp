// Map scenes written in XML: sprites and cameras read from attributes, and each
// wrong value reported with the file's line.
#include "world_test_support.h"

#include "engine/scene/scene_file.h"
#include "engine/world/raw_image.h"
#include "engine/world/world_registration.h"

using namespace engine;

namespace {

// Feeds small XML scenes and attribute lists through component creation and checks the resulting
// fields or the complaint. Build writes the XML to a temporary scene.xml, loads it into the
// fixture's engine and gathers what is logged into errors, so a test can check both the outcome
// and the wording. The last test skips the scene file and calls the component registry directly,
// where a bad value surfaces as an exception rather than a log line.
struct WorldSceneTest : worldtest::WorldFixture {
    uitest::TempContent content;
    std::string errors;

    // The base set-up runs first because the lines after it build on the fixture. The 64x32 rock
    // is the one picture the scenes name successfully, and the size checks are worked out from it.
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterWorldComponents(ComponentRegistry::Get());
        SpriteRef rock;
        rock.size = {64, 32};
        sprites->sprites["map/rock"] = rock;
    }
    // Returns the loader's own result. Clearing errors first means it holds only the latest
    // build's messages, which matters when one test builds many scenes in a loop.
    bool Build(const std::string& xml) {
        content.Write("scene.xml", xml);
        errors.clear();
        Log::SetQuiet(true);
        Log::SetListener([&](LogLevel, std::string_view t) { errors += std::string(t) + "\n"; });
        bool ok = BuildSceneFile(*engine, content.Dir() + "/scene.xml");
        // The listener captures this fixture by reference, so it is removed before returning; left
        // in place, a later log call could write into a destroyed test.
        Log::SetListener({});
        Log::SetQuiet(false);
        return ok;
    }
};

}  // namespace

TEST_F(WorldSceneTest, SpritesCamerasAndPlacementComeFromAttributes) {
    ASSERT_TRUE(Build(R"(<Scene>
  <Object name="Main Camera" tag="MainCamera" position="4 -2">
    <Camera2D orthographicSize="7.5" background="#10203040" depth="-1" culling="Default, Fish"/>
  </Object>
  <Object name="PreviewCamera"><Camera2D target="scene-test-preview" targetSize="256 128"/></Object>
  <Object name="Rock" layer="Scenery" position="1.5 2 0.25" rotation="30" scale="-2 3">
    <SpriteRenderer sprite="map/rock" color="#ff000080" sortingLayer="Background" orderInLayer="-4"
                    flipX="true" pixelsPerUnit="64"/>
  </Object>
  <Object name="Floor"><SpriteRenderer sprite="map/rock" size="40 10" drawMode="tiled"/></Object>
  <Object name="Frame" scale="2"><SpriteRenderer sprite="map/rock" size="4 2"/></Object>
</Scene>)")) << errors;
    Camera2D* cam = engine->FindObject("Main Camera")->GetComponent<Camera2D>();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->orthographicSize, 7.5f);
    EXPECT_EQ(cam->depth, -1);
    EXPECT_EQ(cam->cullingMask, (std::vector<std::string>{"Default", "Fish"}));
    // The colour is written red, green, blue, alpha: #10203040 gives green 0x20 and alpha 0x40.
    EXPECT_NEAR(cam->backgroundColor.g, 0x20 / 255.0f, 1e-6f);
    EXPECT_NEAR(cam->backgroundColor.a, 0x40 / 255.0f, 1e-6f);
    EXPECT_EQ(Camera2D::Main(), cam);
    EXPECT_TRUE(worldtest::Near(cam->ViewRect().Center(), {4, -2}, 1e-4f));
    Camera2D* preview = engine->FindObject("PreviewCamera")->GetComponent<Camera2D>();
    ASSERT_TRUE(preview->targetTexture);
    EXPECT_EQ(preview->targetTexture, RenderTexture::Find("scene-test-preview"));
    EXPECT_EQ(preview->PixelSize(), glm::ivec2(256, 128));

    Object* rock = engine->FindObject("Rock");
    EXPECT_EQ(rock->layer, "Scenery");
    EXPECT_EQ(rock->transform.localPosition, glm::vec3(1.5f, 2, 0.25f));
    EXPECT_EQ(rock->transform.localEulerAngles.z, 30);
    // Two scale numbers set x and y and leave z at 1.
    EXPECT_EQ(rock->transform.localScale, glm::vec3(-2, 3, 1));
    auto* s = rock->GetComponent<SpriteRenderer>();
    EXPECT_EQ(s->SpriteName(), "map/rock");
    EXPECT_EQ(s->color, glm::vec4(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(s->sortingLayer, "Background");
    EXPECT_EQ(s->orderInLayer, -4);
    EXPECT_TRUE(s->flipX);
    // 64x32 pixels at 64 pixels per unit make 1 x 0.5 units; the object's scale of -2 by 3 does
    // not enter into it.
    EXPECT_EQ(s->LocalSize(), glm::vec2(1, 0.5f));
    // Floor also gives a size, but its explicit drawMode decides over the sliced mode that a size
    // alone selects.
    EXPECT_EQ(engine->FindObject("Floor")->GetComponent<SpriteRenderer>()->drawMode, SpriteDrawMode::Tiled);
    auto* frame = engine->FindObject("Frame")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(frame->drawMode, SpriteDrawMode::Sliced) << "a size alone stretches the picture";
    EXPECT_EQ(frame->LocalSize(), glm::vec2(4, 2));
    // A single scale number applies to x and y but not z, and the renderer's 4 x 2 size above is
    // unaffected by it.
    EXPECT_EQ(frame->GetObject().transform.localScale, glm::vec3(2, 2, 1));
}

TEST_F(WorldSceneTest, WrongValuesAreReportedWithTheirLine) {
    struct Case {
        const char* element;
        const char* message;
    };
    // Each element has one mistake, paired with a fragment the logged text must contain.
    const Case cases[] = {
        {R"(<SpriteRenderer sprite="map/nothing"/>)", "no picture named 'map/nothing'"},
        {R"(<SpriteRenderer sprite="map/rock" sortingLayer="Fishes"/>)", "sortingLayer=\"Fishes\""},
        {R"(<SpriteRenderer sprite="map/rock" orderInLayer="front"/>)", "orderInLayer=\"front\""},
        {R"(<SpriteRenderer sprite="map/rock" drawMode="stretched"/>)", "simple, sliced or tiled"},
        {R"(<SpriteRenderer sprite="map/rock" pixelsPerUnit="0"/>)", "a positive number"},
        {R"(<SpriteRenderer sprite="map/rock" colour="#ffffff"/>)", "no setting 'colour'"},
        {R"(<Camera2D orthographicSize="-1"/>)", "a positive number"},
        {R"(<Camera2D background="blue"/>)", "background=\"blue\""},
        {R"(<Camera2D targetSize="64 64"/>)", "targetSize needs a target"},
        {R"(<Camera2D target="x" targetSize="0 64"/>)", "at least 1 by 1"},
    };
    for (const Case& c : cases) {
        // The line breaks put the element on the third line of the file, which the "scene.xml:3:"
        // check below relies on. Keep the two in step when changing this wrapper.
        EXPECT_FALSE(Build(std::string("<Scene>\n  <Object name=\"o\">\n    ") + c.element + "\n  </Object>\n</Scene>"))
            << c.element;
        EXPECT_NE(errors.find("scene.xml:3:"), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    }
}

TEST_F(WorldSceneTest, RawImageNamesItsTexture) {
    Object* o = engine->CreateObject("view");
    // The cast is unchecked and relies on the registered name matching the type; a null result
    // stays null through it and is caught by the next assertion.
    auto* image = static_cast<RawImage*>(ComponentRegistry::Get().Create(
        "RawImage", *o, {{"texture", "scene-test-raw"}, {"textureSize", "32 16"}, {"color", "#ffffff80"}}));
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->texture);
    EXPECT_EQ(image->texture, RenderTexture::Find("scene-test-raw"));
    EXPECT_EQ(image->texture->Width(), 32);
    EXPECT_NEAR(image->color.a, 128 / 255.0f, 1e-6f);
    // Three numbers are too few for uv, and the error reaches the caller as std::invalid_argument.
    EXPECT_THROW(ComponentRegistry::Get().Create("RawImage", *o, {{"uv", "0 0 1"}}), std::invalid_argument);
}
