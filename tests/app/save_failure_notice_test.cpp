// The whole game, headless, on a profile folder it cannot write: the player is
// told once that progress cannot be saved, the game keeps trying, and the first
// write that works saves everything.
#include "app/game.h"
#include "../support/headless_game.h"
#include "app/views/message_popup.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "../support/saved_document_access.h"

#include "../support/no_override.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

bool MessageShown(const char* titleId) {
    auto gui = GUIManagerBase::instance();
    if (!gui || !gui->IsShowed(GUIName::GUI_MessagePopupHandler)) return false;
    auto* popup = gui->GetGUI<MessagePopup>(GUIName::GUI_MessagePopupHandler);
    return popup && popup->data && popup->data->TitleId == titleId;
}

}  // namespace

TEST(SaveFailureNotice, AnUnwritableProfileTellsThePlayerOnceAndKeepsTrying) {
    fs::path profile = testing_support::FreshProfile("readonly");
    fs::copy_file(fs::path(BLADEFIN_SOURCE_DIR) / "tests/journeys/home.profile/prefs.json", profile / "prefs.json");
    fs::permissions(profile, fs::perms::owner_read | fs::perms::owner_exec);
    engine::Log::SetQuiet(true);
    {
        NoOverride asAPlayer;
        bladefin::Game game(testing_support::HeadlessGame(profile));
        ASSERT_TRUE(game.Boot());
        int shownAt = -1;
        for (int frame = 0; frame < 60 * 20 && shownAt < 0; ++frame) {
            game.Frame();
            if (MessageShown("ID_GUI_SAVE_FAILED_TITLE")) shownAt = frame;
        }
        ASSERT_GE(shownAt, 0) << "the player was never told";
        EXPECT_TRUE(GUIManagerBase::instance()->IsShowed(GUIName::GUI_ChoseFishHandler));
        GUIManagerBase::instance()->GetGUI<MessagePopup>(GUIName::GUI_MessagePopupHandler)->OnOkClicked();

        // Once is enough: more failed writes do not bring it back.
        auto service = UserDataService::Instance();
        EditDocument(*service).CoinBalance = 4321;
        service->SetDirty();
        for (int frame = 0; frame < 60 * 12; ++frame) {
            game.Frame();
            ASSERT_FALSE(MessageShown("ID_GUI_SAVE_FAILED_TITLE")) << "told again at frame " << frame;
        }
        EXPECT_GE(PlayerPrefsHelper::Store().FlushFailures(), 2) << "the writes are retried";

        // The folder can be written again: the next retry saves everything, unasked.
        fs::permissions(profile, fs::perms::owner_all);
        for (int frame = 0; frame < 60 * 6; ++frame) game.Frame();
        EXPECT_EQ(PlayerPrefsHelper::Store().FlushFailures(), 0);
        EXPECT_EQ(engine::Faults::Count(), 0);
    }
    engine::Log::SetQuiet(false);
    engine::PrefStore stored(profile);
    auto doc = UserData::FromJSonString(stored.GetString(UserDataService::USER_DATA_PREF));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->CoinBalance, 4321);
    fs::remove_all(profile);
}
