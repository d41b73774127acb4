// A/B assignment: the weighted draw, new and returning players, and the answers
// for a named test.
#include "../services_world.h"

#include "engine/serial/record_json.h"
#include "services/analytics/ab_test_manager_base.h"

#include <gtest/gtest.h>

using servicestest::World;

namespace {

// A test with two evenly weighted options, a and b. percentUser is the test's share of new
// players, and a focus of -1 names no option.
ABTestModel Model(const std::string& name, const std::string& state, int percentUser, int focus = -1) {
    ABTestModel m;
    m.abName = name;
    m.state = state;
    m.percentUser = percentUser;
    m.listOptName = {"a", "b"};
    m.listOptData = {"data-a", "data-b"};
    m.percentOpt = {50, 50};
    m.focusOpIdx = focus;
    return m;
}

ABTestManagerBase* Manager(World& w) {
    auto* m = w.engine->CreateObject("ABTest")->AddComponent<ABTestManagerBase>();
    w.Frames(1);
    return m;
}

}  // namespace

TEST(ABTestManagerBase, TheWeightedDrawNeverPicksAZeroWeight) {
    World w;
    auto* m = Manager(w);
    // Index 0 has no weight, so one hit in 200 draws is enough to fail; an off-by-one at the lower
    // edge of the draw would show here.
    for (int i = 0; i < 200; ++i) EXPECT_NE(m->GetIndexRandom({0, 50, 50}), 0);
    EXPECT_EQ(m->GetIndexRandom({0, 0}), 1) << "all zero: the last index";
    EXPECT_EQ(m->GetIndexRandom({}), 0);
    int picks[4] = {};
    // Over 4000 draws the spread of a 40 per cent share is about 0.008, so a tolerance of 0.04 is
    // five times that and chance alone will hardly fail the test.
    for (int i = 0; i < 4000; ++i) ++picks[m->GetIndexRandom({40, 10, 20, 30})];
    EXPECT_NEAR(picks[0] / 4000.0, 0.40, 0.04);
    EXPECT_NEAR(picks[1] / 4000.0, 0.10, 0.03);
    EXPECT_NEAR(picks[3] / 4000.0, 0.30, 0.04);
}

TEST(ABTestManagerBase, ANewPlayerJoinsARunningTestAndIsRememberedAsSuch) {
    World w;
    auto* m = Manager(w);
    int told = 0;
    // A call without a model would add 100, so a total of 1 proves a single call that carried a
    // test.
    ABTestManagerBase::OnABTestChosen = [&](const ABTestModel* chosen) { told += chosen ? 1 : 100; };
    // 60 + 70 leave no weight for staying out: every new player joins.
    m->Initialize(std::vector<ABTestModel>{Model("speed", "RUN", 60), Model("colour", "RUN", 70)}, true);
    // The callback is static and holds a reference to a local, so it is cleared before the test
    // can return; left set, a later test could call into a dead variable.
    ABTestManagerBase::OnABTestChosen = nullptr;
    ASSERT_TRUE(m->curABTestModel.has_value());
    EXPECT_EQ(told, 1);
    // Either test may have been drawn, so the later questions use the name that was chosen.
    const std::string name = m->curABTestModel->abName;
    int option = m->GetABTestOption(name);
    EXPECT_TRUE(option == 0 || option == 1);
    EXPECT_EQ(m->GetABTestData(name), option == 0 ? "data-a" : "data-b");
    EXPECT_EQ(PlayerPrefsHelper::GetInt(ABTestManagerBase::kNewUserKey), 1);

    m->isEnabled = false;
    EXPECT_EQ(m->GetABTestOption(name), -1);
    EXPECT_FALSE(m->GetABTestData(name).empty()) << "the data still answers";
}

TEST(ABTestManagerBase, AReturningPlayerFollowsTheTestsNewState) {
    struct Case {
        const char* state;
        int option;
    };
    // The stored test has focus 1 and the incoming one focus 0. RUN keeps the stored 1, FOCUS
    // takes the new 0, and STOP gives no option. Lower-case "focus" gives none either, as states
    // are compared with their case.
    for (const Case& k : {Case{"RUN", 1}, Case{"FOCUS", 0}, Case{"STOP", -1}, Case{"focus", -1}}) {
        World w;
        // The stored state is written before the manager exists, so it meets a player already
        // marked as known who holds an option in "speed".
        PlayerPrefsHelper::SetInt(ABTestManagerBase::kNewUserKey, 1);
        PlayerPrefsHelper::SetString(ABTestManagerBase::kCurrentKey, engine::serial::ToJson(Model("speed", "RUN", 10, 1)));
        auto* m = Manager(w);
        m->Initialize(std::vector<ABTestModel>{Model("speed", k.state, 10, 0)}, true);
        EXPECT_TRUE(m->init);
        EXPECT_EQ(m->GetABTestOption("speed"), k.option) << k.state;
        // Only a focused test changes what is stored, so the saved index goes from 1 to 0.
        if (std::string(k.state) == "FOCUS") {
            ABTestModel stored;
            ASSERT_TRUE(engine::serial::ReadOver(PlayerPrefsHelper::GetString(ABTestManagerBase::kCurrentKey), stored));
            EXPECT_EQ(stored.focusOpIdx, 0) << "rewritten with the known test";
        }
    }
}

TEST(ABTestManagerBase, NoRunningTestLeavesANewPlayerOutAndStillInitialises) {
    World w;
    auto* m = Manager(w);
    bool told = false;
    ABTestManagerBase::OnABTestChosen = [&](const ABTestModel*) { told = true; };
    // The only test is stopped, so its 50 per cent share is not offered. init still turns true, so
    // code waiting for it goes on without a test.
    m->Initialize(std::vector<ABTestModel>{Model("speed", "STOP", 50)}, true);
    ABTestManagerBase::OnABTestChosen = nullptr;
    EXPECT_FALSE(told);
    EXPECT_TRUE(m->init);
    EXPECT_FALSE(m->curABTestModel.has_value());
}
