// The on-screen debug log: newest line first, colour tags for errors and
// warnings, and nothing at all without a text element.
#include "services_world.h"

#include "engine/ui/label.h"
#include "services/debug_log_service.h"

#include <gtest/gtest.h>

using servicestest::World;

TEST(DebugLogService, ShowsNewestFirstOnlyWhenTheSceneGivesItAText) {
    World w;
    auto* silent = w.engine->CreateObject("DebugLogService")->AddComponent<DebugLogService>();
    w.Frames(1);
    DebugLogService::Log("A");
    EXPECT_FALSE(silent->isEnable);
    EXPECT_TRUE(silent->contentStr.empty());
    w.engine->Destroy(&silent->GetObject());
    w.Frames(1);

    engine::Object* holder = w.engine->CreateUnderConstruction("DebugLog");
    auto* text = holder->AddComponent<engine::Label>();
    auto* log = holder->AddComponent<DebugLogService>();
    log->contentText = text;
    w.engine->FinishConstruction(holder);
    w.Frames(1);
    DebugLogService::Log("A");
    DebugLogService::LogError("B");
    DebugLogService::LogWarning("C");
    EXPECT_EQ(text->Text(), "<color=yellow>C</color>\n<color=red>B</color>\nA\n");
}
