// The rig readers: a fish's and a blade's rig read whole, and what a broken rig
// says (always starting with its file's name).
#include "engine/render/blade_rig.h"
#include "engine/render/fish_rig.h"
#include "engine/render/rig_error.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// The broken cases below replace exact pieces of this text, so its spacing and numbers must stay
// in step with the strings they search for. The body has no motion entry on purpose of the
// defaults check.
const char* kFish = R"({
  "canvas": [512, 384],
  "parts": [{"name": "tail", "pivot": [150, 192]}, {"name": "body", "pivot": [256, 192]},
            {"name": "eye", "pivot": [340, 170]}],
  "mounts": {"blade": [400, 200], "crown": [300, 90], "trail": [140, 192], "name": [256, 40]},
  "motion": {"tail": {"swing": 14}, "eye": {"blink": true}},
  "radius": 100
})";

// Entry i of each list belongs to model i + 1. The grips and tips give lengths of 216, 336 and
// 456, and each model's heads end 26 short of its tip.
const char* kBlade = R"({"grip": [[44, 48], [44, 48], [44, 64]], "tip": [[260, 48], [380, 48], [500, 64]],
  "heads": [[114, 234], [114, 354], [114, 474]]})";

// The fish rig with `from` replaced by `to`.
std::string Fish(const std::string& from, const std::string& to) {
    std::string text = kFish;
    auto at = text.find(from);
    // Only the first match is replaced. A piece that isn't in kFish is reported here, and replace
    // then throws std::out_of_range because the position is npos.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Only RigError is turned into text; another exception type escapes and fails the test. A parse
// that succeeds gives "(no error)", which lacks the file name the callers look for, so a broken
// rig that is accepted fails too.
std::string ErrorOf(auto parse) {
    try {
        parse();
    } catch (const RigError& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST(FishRig, ReadsPartsBackToFrontWithMountsMotionAndRadius) {
    FishRig rig = FishRig::Parse(kFish, "art/fish_shark.rig.json");
    EXPECT_EQ(rig.atlas, "fish_shark");
    EXPECT_EQ(rig.canvas, glm::vec2(512, 384));
    EXPECT_EQ(rig.Centre(), glm::vec2(256, 192));
    ASSERT_EQ(rig.parts.size(), 3u);
    EXPECT_EQ(rig.parts[0].name, "tail");
    EXPECT_EQ(rig.parts[0].pivot, glm::vec2(150, 192));
    // Swing and blink are written under motion in the text but end up on the part they name; one
    // that is left out reads as 0 or false.
    EXPECT_EQ(rig.parts[0].swing, 14);
    EXPECT_FALSE(rig.parts[0].blink);
    EXPECT_TRUE(rig.FindPart("eye")->blink);
    EXPECT_EQ(rig.FindPart("body")->swing, 0);
    EXPECT_EQ(rig.FindPart("fin_top"), nullptr);
    EXPECT_EQ(rig.Mount("blade"), glm::vec2(400, 200));
    EXPECT_FALSE(rig.Mount("hat"));
    EXPECT_EQ(rig.radius, 100);
    // A model folder's own rig names its atlas by the folder.
    EXPECT_EQ(FishRig::Parse(kFish, "content/art/fish_nemo/rig.json").atlas, "fish_nemo");
}

TEST(FishRig, ABrokenRigSaysWhatIsWrongAfterItsFileName) {
    // Each case pairs a broken text with a piece of the message expected for it. Without the tail
    // part, or with the eye renamed to tail, motion still names a part that is gone, so the
    // missing or repeated part has to be reported before that. The pivot [340, 400] is outside
    // because the canvas is 384 high.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"canvas\": [", "isn't valid JSON"},
        {"[1, 2]", "must hold one JSON object"},
        {Fish("\"radius\": 100", "\"radius\": 100, \"colour\": 1"), "unknown field \"colour\""},
        {Fish("\"canvas\": [512, 384],", ""), "needs \"canvas\""},
        {Fish("[512, 384]", "[512]"), "\"canvas\" must be two numbers"},
        {Fish("{\"name\": \"tail\", \"pivot\": [150, 192]}, ", ""), "needs a part \"tail\""},
        {Fish("\"name\": \"eye\"", "\"name\": \"tail\""), "part \"tail\" is listed twice"},
        {Fish("[340, 170]", "[340, 400]"), "eye's pivot is outside the canvas"},
        {Fish("\"pivot\": [150, 192]", "\"pivot\": [150, 192], \"swing\": 3"), "a part has an unknown field \"swing\""},
        {Fish("\"crown\": [300, 90], ", ""), "needs a mount \"crown\""},
        {Fish("\"tail\": {\"swing\": 14}", "\"fin\": {\"swing\": 14}"), "motion names \"fin\", which isn't a part"},
        {Fish("{\"swing\": 14}", "{\"swing\": \"lots\"}"), "tail's swing must be a number"},
        {Fish("{\"blink\": true}", "{\"blnik\": true}"), "unknown field \"blnik\""},
        {Fish("\"radius\": 100", "\"radius\": 0"), "\"radius\" must be above 0"},
    };
    for (const auto& [text, says] : cases) {
        std::string error = ErrorOf([&] { FishRig::Parse(text, "fish_x/rig.json"); });
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(error.rfind("fish_x/rig.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
    std::string missing = ErrorOf([] { FishRig::Load("no/such/fish_x.rig.json"); });
    EXPECT_EQ(missing, "no/such/fish_x.rig.json: can't be read");
}

TEST(BladeRig, ReadsThreeModelsAndRefusesBrokenOnes) {
    BladeRig rig = BladeRig::Parse(kBlade, "blade_katana/rig.json");
    EXPECT_EQ(rig.atlas, "blade_katana");
    EXPECT_EQ(rig.Level(3).grip, glm::vec2(44, 64));
    // Levels count from 1. Model 2 runs from x 44 to x 380, so its length is 336.
    EXPECT_EQ(rig.Level(2).Length(), 336);
    EXPECT_EQ(rig.Level(1).headsFrom, 114);
    EXPECT_EQ(rig.Level(1).headsTo, 234);
    EXPECT_EQ(BladeRig::PartName(2), "2");
    EXPECT_THROW(rig.Level(0), std::out_of_range);
    EXPECT_THROW(rig.Level(4), std::out_of_range);

    // These texts have two grips instead of three, a tip at -9 left of a grip at 0, heads ending
    // at 12 beyond a tip at 9, and a field the reader doesn't know.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"grip": [[0, 0], [0, 0]], "tip": [[9, 0], [9, 0], [9, 0]], "heads": [[1, 2], [1, 2], [1, 2]]})",
         "\"grip\" must list one entry for each of the 3 models"},
        {R"({"grip": [[0, 0], [0, 0], [0, 0]], "tip": [[9, 0], [-9, 0], [9, 0]], "heads": [[1, 2], [1, 2], [1, 2]]})",
         "model 2's tip must lie to the right of its grip"},
        {R"({"grip": [[0, 0], [0, 0], [0, 0]], "tip": [[9, 0], [9, 0], [9, 0]], "heads": [[1, 2], [1, 2], [5, 12]]})",
         "model 3's heads must be [x0, x1]"},
        {R"({"grip": [[0, 0], [0, 0], [0, 0]], "tip": [[9, 0], [9, 0], [9, 0]], "heads": [[1, 2], [1, 2], [1, 2]], "gems": 3})",
         "unknown field \"gems\""},
    };
    for (const auto& [text, says] : cases) {
        std::string error = ErrorOf([&] { BladeRig::Parse(text, "blade_x/rig.json"); });
        EXPECT_EQ(error.rfind("blade_x/rig.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
}
