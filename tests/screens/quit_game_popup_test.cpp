// The quit prompt in the whole game, headless, driven through the playtest: the
// back key and the stay button close it and the game runs on; the automated
// player never confirms; the confirm button asks the game's shell to close.
#include "../support/headless_game.h"
#include "screens/quit_game_popup.h"

#include "game_world.h"
#include "playtest.h"

#include "engine/core/log.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// Boots a whole game on a profile folder of its own and talks to it through Playtest commands. The
// process id in the folder name keeps test processes running side by side apart, and the folder is
// emptied before the boot so that nothing left behind shapes the run. Ask opens the prompt
// straight through the GUI manager and returns once its view is up; Ok fails the test, with the
// command and its reply, when a command is refused.
struct QuitRig {
    std::filesystem::path profile = std::filesystem::temp_directory_path() / ("bladefin_quit_" + std::to_string(::getpid()));
    std::unique_ptr<bladefin::GameWorld> world;
    std::unique_ptr<bladefin::Playtest> play;

    QuitRig() {
        std::filesystem::remove_all(profile);
        bladefin::GameOptions o = testing_support::HeadlessGame(profile);
        world = std::make_unique<bladefin::GameWorld>(o);
        EXPECT_TRUE(world->Boot());
        play = std::make_unique<bladefin::Playtest>(*world);
        Ok("wait 2");
    }
    ~QuitRig() {
        // The playtest refers to the world, so it goes first. Left to the members' own
        // destruction, both would outlive this body and the folder would vanish under a running
        // game.
        play.reset();
        world.reset();
        std::filesystem::remove_all(profile);
    }
    void Ok(const std::string& command) {
        std::string reply = play->Run(command);
        EXPECT_NE(reply.find("\"ok\":true"), std::string::npos) << command << ": " << reply;
    }
    void Ask() {
        GUIManagerBase::instance()->ShowGUI(GUIName::GUI_QuitGameHandler);
        Ok("until view GUI_QuitGameHandler 2");
    }
    bool Shown() { return GUIManagerBase::instance()->IsShowed(GUIName::GUI_QuitGameHandler); }
};

}  // namespace

TEST(QuitGamePopup, ClosingKeepsTheGameAndOnlyTheConfirmQuits) {
    // The fault count is shared by the whole process; clearing it here makes the zero at the end
    // speak for this test alone.
    engine::Faults::Reset();
    QuitRig rig;
    EXPECT_NE(bladefin::Game::Current(), nullptr);

    rig.Ask();
    rig.Ok("key escape");
    rig.Ok("wait 0.5");
    EXPECT_FALSE(rig.Shown());
    rig.Ask();
    rig.Ok("tap QuitGamePopup/OnClickClose");
    rig.Ok("wait 0.5");
    EXPECT_FALSE(rig.Shown());
    EXPECT_FALSE(rig.world->QuitRequested());

    rig.Ask();
    // Counting matters because the loop alone would also pass if the popup offered no controls.
    int confirms = 0;
    for (const bladefin::TappableControl& c : rig.world->Tappable()) {
        if (c.view != "QuitGamePopup") continue;
        bool confirm = rig.world->IsQuitConfirm(c);
        EXPECT_EQ(confirm, c.action == QuitGamePopup::ConfirmAction) << c.name;
        confirms += confirm;
    }
    EXPECT_EQ(confirms, 1);
    // A monkey step may close the prompt, so it is asked for again when gone. A quit ends the loop
    // early and is reported by the check below.
    for (int round = 0; round < 8 && !rig.world->QuitRequested(); ++round) {
        if (!rig.Shown()) rig.Ask();
        rig.Ok("monkey 1");
    }
    EXPECT_FALSE(rig.world->QuitRequested()) << "the monkey never confirms quitting";

    rig.Ask();
    rig.Ok("tap QuitGamePopup/OnClickQuit");
    EXPECT_TRUE(rig.world->QuitRequested());
    EXPECT_EQ(engine::Faults::Count(), 0);
}
