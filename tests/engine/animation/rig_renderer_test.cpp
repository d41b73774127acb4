// Cut-out rigs: the clips made from a rig's motion, playing and replaying them,
// mounts in local units, blades, and each part drawn as its own quad turned about
// its pivot.
#include "engine/animation/rig_renderer.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/fish_rig.h"
#include "engine/render/rig_model.h"
#include "engine/render/sprites.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

const std::string kModels = std::string(BLADEFIN_TEST_ART_DIR) + "/art-models";
const std::string kFish = kModels + "/fish_probe.rig.json";
const std::string kBlade = kModels + "/blade_probe.rig.json";

struct Probe {
    Engine engine;
    RigRenderer* rig;
    Probe() {
        Faults::Reset();
        EXPECT_TRUE(Sprites::Get().LoadAtlas(kModels + "/fish_probe.json"));
        EXPECT_TRUE(Sprites::Get().LoadAtlas(kModels + "/blade_probe.json"));
        rig = engine.CreateObject("Fish")->AddComponent<RigRenderer>();
    }
    // Draws with 1000 window pixels to a local unit (10 to a canvas pixel), the
    // object's origin at (500, 300).
    DrawList Drawn() {
        DrawList list;
        glm::mat4 toWindow(1);
        toWindow[0][0] = 1000;
        toWindow[1][1] = -1000;
        toWindow[3] = {500, 300, 0, 1};
        WorldDrawContext ctx(list, toWindow, toWindow, 1000, SortKey{});
        rig->Draw(ctx);
        return list;
    }
};

glm::vec2 Corner(const DrawList& list, std::size_t quad, int corner) { return list.Vertices()[quad * 4 + corner].position; }

float MaxAngleOver(const FishRig& rig, const RigClip& clip, std::size_t part) {
    RigPose pose;
    float most = 0;
    for (int i = 0; i <= 200; ++i) {
        RigMotion::Sample(rig, clip, clip.length * i / 200.0f, 1.5f, pose);
        most = std::max(most, std::abs(pose.parts[part].angle));
    }
    return most;
}

}  // namespace

TEST(RigMotion, ClipsSwingEachPartByItsRigAndQuickenWhenFast) {
    FishRig rig = FishRig::Load(kFish);  // the tail swings 14 degrees, the body not at all
    const RigClip* idle = RigMotion::Find("Idle");
    const RigClip* swim = RigMotion::Find("Swim");
    const RigClip* fast = RigMotion::Find("Swim_fast");
    const RigClip* hit = RigMotion::Find("Get_Hit");
    ASSERT_TRUE(idle && swim && fast && hit);
    EXPECT_TRUE(idle->loop && swim->loop && fast->loop);
    EXPECT_FALSE(hit->loop);
    EXPECT_LT(fast->length, swim->length);

    float degree = glm::pi<float>() / 180;
    EXPECT_NEAR(MaxAngleOver(rig, *swim, 0), 14 * degree, 0.2f * degree);
    EXPECT_GT(MaxAngleOver(rig, *fast, 0), MaxAngleOver(rig, *swim, 0));
    EXPECT_LT(MaxAngleOver(rig, *idle, 0), MaxAngleOver(rig, *swim, 0));
    EXPECT_EQ(MaxAngleOver(rig, *swim, 1), 0);

    // The flinch flashes at first and ends at rest.
    RigPose pose;
    RigMotion::Sample(rig, *hit, 0.02f, 1.5f, pose);
    EXPECT_GT(pose.flash, 0.5f);
    RigMotion::Sample(rig, *hit, hit->length, 1.5f, pose);
    EXPECT_EQ(pose.flash, 0);
    EXPECT_NEAR(pose.parts[0].angle, 0, 1e-5);
    EXPECT_NEAR(pose.model.scale.x, 1, 1e-5);
}

TEST(RigRenderer, PlaysByNameOnceClipsEndAndReplay) {
    Probe p;
    ASSERT_TRUE(p.rig->SetRig(kFish));
    EXPECT_TRUE(p.rig->IsPlaying("Idle")) << "a fish idles from the start";
    std::vector<std::string> ended;
    p.rig->ClipEvent.Add(p.rig, [&](const std::string& clip) { ended.push_back(clip); });

    ASSERT_TRUE(p.rig->Play("Swim", true));
    p.rig->Advance(0.2f);
    RigPose before = p.rig->Pose();
    EXPECT_TRUE(p.rig->Play("Swim", true));  // asked again every frame: the beat goes on
    EXPECT_EQ(p.rig->Pose().parts[0].angle, before.parts[0].angle);

    ASSERT_TRUE(p.rig->Play("Get_Hit", false));
    for (int i = 0; i < 30; ++i) p.rig->Advance(1.0f / 60);
    EXPECT_FALSE(p.rig->IsPlaying("Get_Hit"));
    EXPECT_EQ(p.rig->CurrentClip(), "Get_Hit");
    EXPECT_EQ(ended, std::vector<std::string>{"Get_Hit"});
    ASSERT_TRUE(p.rig->Play("Get_Hit", false));  // hit again: the flinch replays
    EXPECT_TRUE(p.rig->IsPlaying("Get_Hit"));
    EXPECT_FALSE(p.rig->Play("Dance", true));
    EXPECT_EQ(Faults::Count(), 0);
}

TEST(RigRenderer, MountsAreInLocalUnits) {
    Probe p;
    ASSERT_TRUE(p.rig->SetRig(kFish));
    // The probe's canvas centre is (32, 24); its blade grip (52, 26), y down.
    glm::vec2 blade = p.rig->Mount("blade");
    EXPECT_NEAR(blade.x, 0.2f, 1e-6);
    EXPECT_NEAR(blade.y, -0.02f, 1e-6);
    EXPECT_NEAR(p.rig->Mount("crown").y, 0.16f, 1e-6);
    EXPECT_FALSE(p.rig->FindMount("head"));
    EXPECT_THROW(p.rig->Mount("head"), std::out_of_range);

    ASSERT_TRUE(p.rig->SetBlade(kBlade, 2));
    EXPECT_TRUE(p.rig->IsBlade());
    EXPECT_EQ(p.rig->Mount("grip"), glm::vec2(0, 0));
    EXPECT_GT(p.rig->Mount("tip").x, 0);
    EXPECT_GT(p.rig->Mount("headsTo").x, p.rig->Mount("headsFrom").x);
    EXPECT_FALSE(p.rig->Play("Swim", true)) << "blades are still";

    Log::SetQuiet(true);
    EXPECT_FALSE(p.rig->SetBlade(kBlade, 4));
    EXPECT_FALSE(p.rig->SetRig(kModels + "/fish_missing.rig.json"));
    Log::SetQuiet(false);
    EXPECT_FALSE(p.rig->HasModel());
    EXPECT_EQ(p.Drawn().QuadCount(), 0u);
}

TEST(RigRenderer, EachPartTurnsAboutItsOwnPivot) {
    Probe p;
    ASSERT_TRUE(p.rig->SetRig(kFish));
    // At rest the parts lie where the rig's own drawing puts them.
    DrawList rest;
    RigModel::Fish(*p.rig->Fish(), Sprites::Get()).Draw(rest, {}, ModelPlacement{{500, 300}, 10});
    ASSERT_EQ(rest.QuadCount(), 3u) << "tail, body, eye";

    p.rig->Play("Swim", true);
    p.rig->Advance(RigMotion::Find("Swim")->length * 0.3f);
    float tailAngle = p.rig->Pose().parts[0].angle;
    ASSERT_GT(std::abs(tailAngle), 0.05f);
    DrawList posed = p.Drawn();
    ASSERT_EQ(posed.QuadCount(), 3u);
    glm::vec2 bob = p.rig->Pose().model.offset * 10.0f;  // canvas pixels, y down, like the window
    // The body doesn't swing: it only bobs with the whole model.
    for (int c = 0; c < 4; ++c) {
        EXPECT_NEAR(Corner(posed, 1, c).x, Corner(rest, 1, c).x + bob.x, 1e-3);
        EXPECT_NEAR(Corner(posed, 1, c).y, Corner(rest, 1, c).y + bob.y, 1e-3);
    }
    // The tail's pivot (22, 24), 10 canvas pixels behind the centre, stays on the
    // body while the tail's corners swing round it by the pose's angle.
    glm::vec2 pivot{500 - 100, 300};
    for (int c = 0; c < 4; ++c) {
        glm::vec2 a = Corner(rest, 0, c) - pivot;
        glm::vec2 b = Corner(posed, 0, c) - bob - pivot;
        EXPECT_NEAR(glm::length(a), glm::length(b), 1e-2) << "corner " << c;
        float turned = std::remainder(std::atan2(-b.y, b.x) - std::atan2(-a.y, a.x), 2 * glm::pi<float>());
        EXPECT_NEAR(turned, tailAngle, 1e-4) << "corner " << c;
    }

    // A hit adds a lit copy of each part over it.
    p.rig->Play("Get_Hit", false);
    p.rig->Advance(0.01f);
    DrawList hit = p.Drawn();
    EXPECT_EQ(hit.QuadCount(), 6u);
    bool additive = false;
    for (auto& b : hit.Batches()) additive |= b.blend == BlendMode::Additive;
    EXPECT_TRUE(additive);
}
