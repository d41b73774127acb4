// Every test starts with the process-wide switches as a fresh process has them.
// Tests of the whole game start it, and its start-up turns the log and the debug
// lines off outside debug builds and hands new documents the device's language;
// when several tests share one process, that must not leak into the next test.
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "framework/components/development.h"
#include "save/user_data_defaults.h"

#include <gtest/gtest.h>

namespace {

class StartsClean : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        engine::Log::SetEnabled(true);
        engine::DebugLog::SetEnabled(false);
        Development::isEnableDebug = true;
        UserDataDefaults::SetLocaleSource(nullptr);
    }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new StartsClean);
    return true;
}();

}  // namespace
