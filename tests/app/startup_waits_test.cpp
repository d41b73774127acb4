// Start-up's timings come from the content's configs/startup.json: a value there
// is the one used, a missing file or key gives the defaults, a malformed file is
// logged and gives the defaults, and another content folder is read afresh.
#include "app/startup_waits.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// A content folder in the system's temp directory that lives as long as the object. The process id
// in its name keeps test processes running at the same time out of each other's folders.
struct Folder {
    std::filesystem::path dir;
    explicit Folder(const std::string& name, const char* table) {
        dir = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "configs");
        // A null table leaves `configs` empty, which is the missing-file case. The stream is a
        // temporary, so it is flushed and closed at the end of this statement, before anything
        // reads the file.
        if (table) std::ofstream(dir / "configs/startup.json") << table;
    }
    ~Folder() { std::filesystem::remove_all(dir); }
};

}  // namespace

TEST(StartupWaits, TheTableOfTheContentFolderIsTheOneUsed) {
    engine::Engine e;
    const StartupWaits defaults;

    Folder tuned("startup_waits_tuned", R"({"afterLanguageWait": 2.5, "remoteConfigWait": 0.25})");
    e.SetContentDir(tuned.dir.string());
    EXPECT_DOUBLE_EQ(StartupWaits::Get().afterLanguageWait, 2.5);
    EXPECT_DOUBLE_EQ(StartupWaits::Get().remoteConfigWait, 0.25);
    EXPECT_DOUBLE_EQ(StartupWaits::Get().afterRoadWait, defaults.afterRoadWait);
    // Only the language wait is swapped in the expected sum. `remoteConfigWait` changed too, so
    // this also checks that it is not part of `FixedSeconds()`.
    EXPECT_DOUBLE_EQ(StartupWaits::Get().FixedSeconds(), defaults.FixedSeconds() - defaults.afterLanguageWait + 2.5);

    Folder missing("startup_waits_missing", nullptr);
    e.SetContentDir(missing.dir.string());
    EXPECT_DOUBLE_EQ(StartupWaits::Get().afterLanguageWait, defaults.afterLanguageWait);

    // The raw string ends before any closing brace, so this is broken JSON as well as a word where
    // a number belongs.
    Folder broken("startup_waits_broken", R"({"afterLanguageWait": "soon")");
    // The error count is cumulative, so the check compares it with its value before the broken
    // folder is set.
    int errors = engine::Log::ErrorCount();
    engine::Log::SetQuiet(true);
    e.SetContentDir(broken.dir.string());
    EXPECT_DOUBLE_EQ(StartupWaits::Get().afterLanguageWait, defaults.afterLanguageWait);
    engine::Log::SetQuiet(false);
    EXPECT_GT(engine::Log::ErrorCount(), errors);
}

TEST(StartupWaits, TheShippedTableReadsCleanly) {
    engine::Engine e;
    e.SetContentDir(BLADEFIN_CONTENT_DIR);
    int errors = engine::Log::ErrorCount();
    const StartupWaits& waits = StartupWaits::Get();
    EXPECT_EQ(engine::Log::ErrorCount(), errors);
    EXPECT_GT(waits.FixedSeconds(), 0);
    EXPECT_GT(waits.remoteConfigWait, 0);
    EXPECT_GT(waits.cloudClientWait, 0);
}
