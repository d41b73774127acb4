// The small scene components: spinning, timed deactivation and the debug log switch.
#include "framework/components/auto_disable.h"
#include "framework/components/auto_rotate.h"
#include "framework/components/development.h"

#include "engine/core/object.h"

#include "../test_engine.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using testing_support::LogLines;
using testing_support::TestEngine;

namespace {

// Runs each component in a test engine for a counted number of frames, 60 to the second, and
// compares the object's state with what the elapsed time should give. Rotations are compared
// matrix by matrix within 1e-4, since many small steps add rounding error, and a mismatch prints
// column then row, glm's index order. The log switch needs no engine, just a capture of the
// written lines.
void ExpectNear(const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4) << c << "," << r;
}

}  // namespace

TEST(AutoRotate, TurnsAboutItsAxisInTheObjectsOwnFrame) {
    TestEngine t;
    engine::Object* o = t->CreateObject("coin");
    // The roll makes the object's y axis differ from its parent's, so a turn made about the
    // parent's axis would give another matrix than the right-hand multiplication below.
    o->transform.localEulerAngles = {0, 0, 90};
    auto* spin = o->AddComponent<AutoRotate>();
    EXPECT_EQ(spin->axis, glm::vec3(0, 1, 0));
    EXPECT_EQ(spin->rotSpeed, 100.0f);
    glm::mat4 before = o->transform.LocalMatrix();
    t.Frames(30);  // half a second: 50 degrees
    ExpectNear(o->transform.LocalMatrix(), before * glm::rotate(glm::mat4(1), glm::radians(50.0f), glm::vec3(0, 1, 0)));

    engine::Object* flat = t->CreateObject("wheel");
    auto* wheel = flat->AddComponent<AutoRotate>();
    wheel->axis = {0, 0, 1};
    wheel->rotSpeed = -60;
    t.Frames(60);
    EXPECT_NEAR(flat->transform.localEulerAngles.z, -60, 1e-3);
    EXPECT_NEAR(flat->transform.localEulerAngles.x, 0, 1e-4);
}

TEST(AutoDisable, EachActivationStartsAFreshWait) {
    TestEngine t;
    engine::Object* notice = t->CreateObject("notice");
    notice->AddComponent<AutoDisable>();
    t.Frames(180);  // 3 s
    // Going off and on at 3 s must drop the first wait; if it kept counting, the object would go
    // inactive at 5 s and the check at 5.5 s would fail.
    notice->SetActive(false);
    notice->SetActive(true);
    t.Frames(150);  // 5.5 s after the first activation, 2.5 s after the second
    EXPECT_TRUE(notice->ActiveSelf());
    t.Frames(144);  // 4.9 s after the second
    EXPECT_TRUE(notice->ActiveSelf());
    // Now 306 frames, 5.1 s, since the second activation, which pins the default wait between 4.9
    // and 5.1 s.
    t.Frames(12);
    EXPECT_FALSE(notice->ActiveSelf());

    auto* quick = t->CreateObject("quick")->AddComponent<AutoDisable>();
    quick->TimeDisable = 0.5f;
    quick->GetObject().SetActive(false);
    quick->GetObject().SetActive(true);  // the new value counts from this activation
    // 35 frames are about 0.58 s, just past the 0.5 s wait.
    t.Frames(35);
    EXPECT_FALSE(quick->GetObject().ActiveSelf());
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(Development, LogWritesByTypeOnlyWhileDebugIsOn) {
    LogLines log;
    Development::Log("plain");
    Development::Log("careful", Development::LogType::Warning);
    Development::Log("bad", Development::LogType::Error);
    Development::Log("thrown", Development::LogType::Exception);
    EXPECT_EQ(log.infos, (std::vector<std::string>{"plain"}));
    EXPECT_EQ(log.warnings, (std::vector<std::string>{"careful"}));
    EXPECT_EQ(log.errors, (std::vector<std::string>{"bad", "thrown"}));
    // The switch is static and outlives this test, so it is turned back on before the last check.
    Development::isEnableDebug = false;
    Development::Log("hidden", Development::LogType::Error);
    Development::isEnableDebug = true;
    EXPECT_EQ(log.errors.size(), 2u);
}
