// Scene singletons: search, creation and its log line, the view manager's duplicate
// rule, and the persistent-by-name markers.
#include "framework/singleton/dont_destroy_on_load.h"
#include "framework/singleton/global_data.h"
#include "framework/singleton/gui_singleton.h"
#include "framework/singleton/gui_singleton_mono.h"
#include "framework/singleton/singleton.h"
#include "framework/singleton/singleton_mono.h"
#include "framework/singleton/singleton_mono_dont_destroy.h"

#include "../test_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

using testing_support::LogLines;
using testing_support::TestEngine;

namespace {

// Drives the singleton bases against real engine scenes, checking who is found, who is created and
// who survives a scene load. Manager, SelfAsking and Kept use bases that create a holder object on
// demand, while ViewManager's base only finds an existing one and removes duplicates. Tests
// declare the TestEngine first, since without a running engine the lookups return nothing. Scene
// loads are followed by a frame before the result is checked.
class Manager : public SingletonMono<Manager> {
public:
    GFRAMEWORK_TYPE_NAME(Manager)
};

// Asks for itself while waking, as managers do in their set-up.
class SelfAsking : public SingletonMono<SelfAsking> {
public:
    GFRAMEWORK_TYPE_NAME(SelfAsking)
    void OnCreated() override { seenAtWake = Instance().Get(); }
    // Holds what Instance() returned during OnCreated, so the test can compare it with the
    // finished object.
    SelfAsking* seenAtWake = nullptr;
};

// Counterpart to Manager on the persistent base: its holder outlives a scene load and its creation
// logs no error line.
class Kept : public SingletonMonoDontDestroy<Kept> {
public:
    GFRAMEWORK_TYPE_NAME(Kept)
};

class ViewManager : public GFramework::GUI::SingletonMono<ViewManager> {
public:
    // Static, so it outlasts a single test: whoever sets it must set it back, or later
    // ViewManagers would skip the base's duplicate check on waking.
    static inline bool skipWakeRule = false;
    void OnCreated() override {
        if (!skipWakeRule) SingletonMono::OnCreated();
    }
};

// Counts living root objects with this name over all the scenes the engine lists. Nested objects
// are not seen, and destroyed ones that are still listed are left out.
int CountRoots(engine::Engine& e, const std::string& name) {
    int n = 0;
    for (auto& scene : e.Scenes())
        for (auto& root : scene->roots)
            if (root->IsAlive() && root->name == name) ++n;
    return n;
}

}  // namespace

TEST(SingletonMono, InstanceFindsTheSceneManagerWithoutLogging) {
    TestEngine t;
    LogLines log;
    auto* placed = t->CreateObject("Managers")->AddComponent<Manager>();
    EXPECT_FALSE(Manager::IsInstanceValid());  // nothing stored yet, and it does not search
    EXPECT_EQ(Manager::Instance().Get(), placed);
    EXPECT_TRUE(Manager::IsInstanceValid());
    EXPECT_TRUE(log.errors.empty());
}

TEST(SingletonMono, InstanceCreatesABareHolderAndLogsIt) {
    TestEngine t;
    LogLines log;
    EXPECT_FALSE(Manager::IsInstanceValid());
    EXPECT_EQ(t->FindObject("[@Manager]"), nullptr);  // IsInstanceValid created nothing

    auto made = Manager::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetObject().name, "[@Manager]");
    ASSERT_EQ(log.errors.size(), 1u);
    // Creation is reported at error level, which is why tests that expect a plain find require the
    // error list to stay empty.
    EXPECT_EQ(log.errors[0], "check:: [@Manager]");
    EXPECT_EQ(Manager::Instance(), made);  // stored: no second holder, no second line
    EXPECT_EQ(log.errors.size(), 1u);

    // A destroyed manager empties the stored reference; the next call searches again.
    t->Destroy(&made->GetObject());
    EXPECT_FALSE(Manager::IsInstanceValid());
    auto again = Manager::instance();  // the quiet form creates without a line
    ASSERT_TRUE(again);
    EXPECT_NE(again.Get(), made.Get());
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(SingletonMono, GetInstanceAndReset) {
    TestEngine t;
    LogLines log;
    EXPECT_FALSE(Manager::GetInstance(false));
    auto* placed = t->CreateObject("Managers")->AddComponent<Manager>();
    EXPECT_EQ(Manager::GetInstance(true).Get(), placed);
    EXPECT_EQ(Manager::GetInstance(false).Get(), placed);
    // The manager was already in the scene, so GetInstance(true) returned it and had no holder to
    // create.
    EXPECT_TRUE(log.errors.empty());
    placed->Reset();
    // Reset renames the owning object from "Managers" to the type's name.
    EXPECT_EQ(placed->GetObject().name, "Manager");
}

TEST(SingletonMono, AManagerAskingForItselfWhileWakingGetsItself) {
    TestEngine t;
    LogLines log;
    // Creating the holder runs OnCreated, which calls Instance() again before this outer call has
    // returned. The inner call must already see the new component; otherwise a second
    // "[@SelfAsking]" root would appear.
    auto made = SelfAsking::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->seenAtWake, made.Get());
    EXPECT_EQ(CountRoots(*t.engine, "[@SelfAsking]"), 1);
}

TEST(SingletonMono, CreatedHoldersDieWithTheSceneUnlessTheVariantKeepsThem) {
    TestEngine t;
    LogLines log;
    // The scene builds nothing, so whatever is alive after the load was carried over.
    t->RegisterScene("Next", [](engine::Engine&, engine::Scene&) {});
    auto bare = Manager::Instance();
    auto kept = Kept::Instance();
    EXPECT_TRUE(log.errors.size() == 1u);  // only the plain variant logs
    t->LoadScene("Next");
    t.Frames(1);
    // These references turn empty when their object is destroyed, so they can be tested after the
    // load, where a raw pointer could not.
    EXPECT_FALSE(bare);
    EXPECT_TRUE(kept);
}

TEST(SingletonMono, NoRunningEngineGivesNothing) {
    // This test depends on earlier ones having destroyed their engines. The calls below must then
    // come back empty, even those that would otherwise create a holder.
    EXPECT_FALSE(engine::Engine::HasCurrent());
    EXPECT_FALSE(Manager::Instance());
    EXPECT_FALSE(Manager::instance());
    EXPECT_FALSE(Manager::GetInstance(true));
    EXPECT_FALSE(Manager::IsInstanceValid());
    EXPECT_FALSE(Kept::Instance());
    EXPECT_FALSE(ViewManager::instance());
}

TEST(SingletonMono, PlainSingletonsAreMadeOnce) {
    // A local type gives this test its own singleton instances, untouched by other tests.
    struct Counter {
        int value = 7;
    };
    Singleton<Counter>::Instance()->value = 9;
    EXPECT_EQ(Singleton<Counter>::instance()->value, 9);
    // The two Singleton templates keep separate objects: the 9 written through the first does not
    // reach this one, which still has its initial 7.
    EXPECT_EQ(GFramework::GUI::Singleton<Counter>::instance()->value, 7);
    EXPECT_EQ(GFramework::GUI::Singleton<Counter>::instance(), GFramework::GUI::Singleton<Counter>::instance());
}

TEST(GuiSingletonMono, ReloadingTheMenuSceneKeepsOneOfEachPersistentManager) {
    TestEngine t;
    // The builder runs on every load, so each reload makes a second GUIRoot, Audio and Level
    // beside the kept ones, and the duplicates have to go.
    t->RegisterScene("Main", [](engine::Engine& e, engine::Scene&) {
        e.CreateObject("GUIRoot")->AddComponent<ViewManager>();
        engine::Object* audio = e.CreateObject("Audio");
        audio->AddComponent<GFramework::GUI::DontDestroyOnLoad>();
        e.CreateObject("Level")->AddComponent<GFramework::Utils::GlobalData>();
    });
    t->LoadScene("Main");
    t.Frames(1);
    auto first = ViewManager::instance();
    ASSERT_TRUE(first);
    engine::Object* firstAudio = t->FindObject("Audio");

    // With the first load this makes three; without the duplicate rule three GUIRoots would
    // remain.
    for (int i = 0; i < 2; ++i) {
        t->LoadScene("Main");
        t.Frames(1);
    }
    EXPECT_EQ(ViewManager::instance(), first);
    EXPECT_EQ(t->FindComponents<ViewManager>().size(), 1u);
    EXPECT_EQ(CountRoots(*t.engine, "GUIRoot"), 1);
    EXPECT_EQ(CountRoots(*t.engine, "Audio"), 1);
    // Compares identity as well as count: the first Audio must survive, not a newer copy.
    EXPECT_EQ(t->FindObject("Audio"), firstAudio);
    EXPECT_EQ(CountRoots(*t.engine, "Level"), 1);
    // TestEngine resets the fault count when it is built, so zero here covers the whole test.
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(GuiSingletonMono, AfterASceneLoadTheKeptManagerRemovesRemainingDuplicates) {
    TestEngine t;
    t->RegisterScene("Other", [](engine::Engine&, engine::Scene&) {});
    auto kept = t->CreateObject("GUIRoot")->AddComponent<ViewManager>();
    // Two more that skipped the wake rule (as if made before the first one woke).
    ViewManager::skipWakeRule = true;
    t->CreateObject("Extra1")->AddComponent<ViewManager>();
    engine::Object* holder = t->CreateObject("Holder");
    engine::Object* nested = t->CreateObject("Extra2", holder);
    nested->AddComponent<ViewManager>();
    // Restored before the load, so only the two objects above have skipped the rule.
    ViewManager::skipWakeRule = false;
    t->DontDestroyOnLoad(holder);
    ASSERT_EQ(t->FindComponents<ViewManager>().size(), 3u);

    // An additive load leaves the current scene in place, so Extra1 can disappear only through the
    // duplicate rule, not because its scene was unloaded.
    t->LoadScene("Other", engine::LoadMode::Additive);
    t.Frames(1);
    auto left = t->FindComponents<ViewManager>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], kept);
    EXPECT_TRUE(t->FindObject("Holder"));  // only the duplicate's own object goes
    EXPECT_FALSE(t->FindObject("Extra2"));
}

TEST(GuiSingletonMono, InstanceNeverCreates) {
    TestEngine t;
    EXPECT_FALSE(ViewManager::instance());
    // No object at all may exist after the failed lookup, not even an empty holder.
    EXPECT_EQ(t->ObjectCount(), 0u);
    auto* placed = t->CreateObject("Child", t->CreateObject("Parent"))->AddComponent<ViewManager>();
    EXPECT_EQ(ViewManager::instance().Get(), placed);
    // Not a root object, so not moved to the persistent scene.
    EXPECT_FALSE(placed->GetObject().GetScene()->persistent);
}

TEST(KeepFirstByName, TheTwoMarkersKeepSeparateNameMaps) {
    TestEngine t;
    engine::Object* a = t->CreateObject("Shared");
    a->AddComponent<GFramework::GUI::DontDestroyOnLoad>();
    engine::Object* b = t->CreateObject("Shared");
    b->AddComponent<GFramework::Utils::GlobalData>();
    // A Ref and not a raw pointer, because adding the marker below destroys this object at once: a
    // already holds the name "Shared" in the same map. b survives because GlobalData keeps its own
    // map.
    engine::Ref<engine::Object> c(t->CreateObject("Shared"));
    c->AddComponent<GFramework::GUI::DontDestroyOnLoad>();
    EXPECT_TRUE(a->IsAlive());
    EXPECT_TRUE(b->IsAlive());
    EXPECT_FALSE(c);
    EXPECT_TRUE(a->GetScene()->persistent);
    EXPECT_TRUE(b->GetScene()->persistent);
}
