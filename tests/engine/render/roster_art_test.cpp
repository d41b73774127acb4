// The roster's baked art: every model atlas has a rig that loads and whose parts
// are all there on one canvas, blades reach as far as play needs, and every trail
// has its strip and shop picture at their sizes.
#include "engine/render/blade_rig.h"
#include "engine/render/fish_rig.h"
#include "engine/render/rig_error.h"
#include "engine/render/rig_model.h"
#include "engine/render/sprites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace engine;

namespace {

const std::string kArt = std::string(BLADEFIN_CONTENT_DIR) + "/art";

// Loads the art folder on the first call and shares it between the tests. The static flag is
// initialised after the sprites and only that one time, so later calls skip the load.
Sprites& Loaded() {
    static Sprites sprites;
    static bool once = (sprites.LoadFolder(kArt), true);
    (void)once;
    return sprites;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

TEST(RosterArt, EveryFishHasARigWhosePartsShareItsCanvas) {
    int fish = 0;
    for (const std::string& atlas : Loaded().Atlases()) {
        if (!StartsWith(atlas, "fish_")) continue;
        ++fish;
        std::string rigFile = kArt + "/" + atlas + ".rig.json";
        ASSERT_TRUE(std::filesystem::exists(rigFile)) << rigFile;
        FishRig rig = FishRig::Load(rigFile);
        // Building the model is itself a check: a part without a picture in the atlas throws a
        // RigError, which ends the test.
        RigModel model = RigModel::Fish(rig, Loaded());
        // Dividing by the sprite's scale brings its canvas back to the rig's units: 256x192 at
        // scale 0.5 matches a rig canvas of 512x384.
        for (const RigModel::Layer& layer : model.Layers())
            EXPECT_EQ(layer.sprite.Canvas() / layer.sprite.scale, rig.canvas) << atlas << "/" << layer.name;
        for (const char* picture : {"img", "icon", "head"})
            EXPECT_NE(Loaded().Find(atlas + "/" + picture), nullptr) << atlas << "/" << picture;
        EXPECT_EQ(Loaded().Find(atlas + "/icon")->size.x, Loaded().Find(atlas + "/icon")->size.y) << atlas;
    }
    // With no fish atlas found the loop would check nothing and pass, so the count is tested too.
    EXPECT_GE(fish, 3);
}

TEST(RosterArt, EveryBladeHasThreeModelsThatReachFarEnough) {
    // Heads line up to 2, 3.2 and 4.4 world units out, 100 canvas pixels each.
    const float reach[] = {200, 320, 440};
    int blades = 0;
    for (const std::string& atlas : Loaded().Atlases()) {
        if (!StartsWith(atlas, "blade_")) continue;
        ++blades;
        BladeRig rig = BladeRig::Load(kArt + "/" + atlas + ".rig.json");
        for (int level = 1; level <= BladeRig::kLevels; ++level) {
            // Built only so that a missing picture for this level throws.
            RigModel model = RigModel::Blade(rig, level, Loaded());
            // Levels count from 1 but the array from 0, so level 2 is held against reach[1], 320.
            EXPECT_GE(rig.Level(level).Length(), reach[level - 1]) << atlas << " model " << level;
        }
        for (const char* picture : {"img", "img2"}) EXPECT_NE(Loaded().Find(atlas + "/" + picture), nullptr) << atlas;
    }
    EXPECT_GE(blades, 1);
}

TEST(RosterArt, EveryTrailHasItsStripAndPicture) {
    int trails = 0;
    for (const std::string& atlas : Loaded().Atlases()) {
        if (!StartsWith(atlas, "trail_")) continue;
        ++trails;
        const SpriteRef* strip = Loaded().Find(atlas + "/strip");
        const SpriteRef* img = Loaded().Find(atlas + "/img");
        ASSERT_NE(strip, nullptr) << atlas;
        ASSERT_NE(img, nullptr) << atlas;
        // The size is that of the picture after trimming, so a strip that lost clear edges would
        // come out too small here. Stored at scale 0.5, a full strip is 128x32 and divides back to
        // 256x64.
        EXPECT_EQ(strip->size / strip->scale, glm::vec2(256, 64)) << atlas;
        EXPECT_EQ(img->size / img->scale, glm::vec2(192, 192)) << atlas;
    }
    EXPECT_GE(trails, 1);
}
