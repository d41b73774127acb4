// The whole game, headless: launching, changing the saved document, closing the
// window and launching again keeps every field, in its order.
#include "app/game.h"
#include "../support/headless_game.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"
#include "save/user_data_service.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include "../support/saved_document_access.h"

namespace {

// A profile folder named after the process id, so test processes running side by side do not share
// one. It is emptied on both ends, which also clears leftovers of an aborted run. Within a process
// the path is the same for each object, so only one may be alive at a time.
struct Profile {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bladefin_relaunch_" + std::to_string(::getpid()));
    Profile() { std::filesystem::remove_all(dir); }
    ~Profile() { std::filesystem::remove_all(dir); }
};

bladefin::GameOptions Headless(const std::filesystem::path& profile) {
    return testing_support::HeadlessGame(profile, 3);
}

// Runs a game until its saved document is loaded; returns the stored text.
template <class F> std::string Session(const std::filesystem::path& profile, F&& change) {
    bladefin::Game game(Headless(profile));
    EXPECT_TRUE(game.Boot());
    for (int i = 0; i < 120; ++i) game.Frame();
    auto service = UserDataService::Instance();
    EXPECT_TRUE(service->IsInited);
    change(EditDocument(*service));
    service->SetDirty();
    game.Close();
    // Opened after the game has closed, so the text returned is what reached the disk, not what
    // the game held in memory.
    engine::PrefStore store(profile.string());
    return store.GetString("USER_DATA_PREF", "");
}

}  // namespace

TEST(Relaunch, EveryFieldOfTheSavedDocumentSurvivesInItsOrder) {
    Profile p;
    std::string first = Session(p.dir, [](UserData& d) {
        d.CoinBalance = 1234;
        d.PlayerName = "Mira";
        d.listFishUnlocked = {"shark", "orca", "orca"};
        d.EnableMusic = false;
        // Not compared field by field in the second session; the comparison of the two texts
        // covers it.
        d.pointHighestEndless = 12.5f;
        d.Relic.bladeTryId = "riven";
    });
    // Two empty texts would be equal and prove nothing.
    ASSERT_FALSE(first.empty());
    // This session changes no value, but Session still marks the document dirty, so what was
    // loaded is written out again.
    std::string second = Session(p.dir, [](UserData& d) {
        EXPECT_EQ(d.CoinBalance, 1234);
        EXPECT_EQ(d.PlayerName, "Mira");
        EXPECT_EQ(d.listFishUnlocked, (std::vector<std::string>{"shark", "orca", "orca"}));
        EXPECT_FALSE(d.EnableMusic);
        EXPECT_EQ(d.Relic.bladeTryId, "riven");
    });
    EXPECT_EQ(first, second) << "the same document, written again in the same order";
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(Relaunch, ATruncatedPreferenceFileStartsFromThePreviousGoodCopy) {
    Profile p;
    Session(p.dir, [](UserData& d) { d.CoinBalance = 10; });
    Session(p.dir, [](UserData& d) { d.CoinBalance = 20; });  // the first file becomes the backup
    std::filesystem::path prefs = p.dir / "prefs.json";
    std::string text;
    {
        std::ifstream in(prefs);
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    // Half of a JSON object lacks its closing brace and cannot be parsed. The temporary stream
    // closes at the end of this statement, so the cut text is on disk before the next launch.
    std::ofstream(prefs, std::ios::trunc) << text.substr(0, text.size() / 2);
    engine::Log::SetQuiet(true);
    // The backup is one session behind: 20 was in the damaged file, 10 in the copy before it.
    Session(p.dir, [](UserData& d) { EXPECT_EQ(d.CoinBalance, 10) << "the backup's value"; });
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(std::filesystem::exists(p.dir / "prefs.json.unreadable")) << "the damaged text is kept";
}
