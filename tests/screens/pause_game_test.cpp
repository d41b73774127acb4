// The pause popup: its switches write the document at once and the store at the
// hide; Home only once no tutorial match is left; back resumes, but not with the
// very press that opened it.
#include "../match/match_world.h"

#include "engine/core/object.h"
#include "framework/components/state_switcher.h"
#include "screens/pause_game.h"

using GFramework::GUI::GUIName;
using testing_match::MatchWorld;

namespace {

// Each test drives the popup inside a MatchWorld and counts its two answers, so a switch that
// resumed or left the match would show in resumes or homes. Open shows the popup with fresh
// callbacks, Close hides it, and both run half a second so that the change can settle before the
// next check. StoredMusic parses the saved text instead of asking w.Data(), which lets a test tell
// a changed document from a stored one.
struct PauseTest : ::testing::Test {
    MatchWorld w;
    int resumes = 0, homes = 0;

    PauseGame* Open() {
        PauseGame::Data data;
        data.OnResumClicked = {w.coordinator, [this] { ++resumes; }};
        data.OnHomeClicked = {w.coordinator, [this] { ++homes; }};
        w.gui->ShowGUI(GUIName::GUI_PauseGameHandler, {data});
        w.Seconds(0.5);
        return w.gui->GetGUI<PauseGame>(GUIName::GUI_PauseGameHandler);
    }
    void Close() {
        w.gui->HideGUI(GUIName::GUI_PauseGameHandler);
        w.Seconds(0.5);
    }
    bool StoredMusic() {
        auto stored = UserData::FromJSonString(w.store.GetString(UserDataService::USER_DATA_PREF));
        return stored && stored->EnableMusic;
    }
};

}  // namespace

TEST_F(PauseTest, SwitchesWriteTheDocumentAndTheStoreAtTheHide) {
    w.Data().EnableMusic = true;
    // The store must hold music as on before the popup opens, or the StoredMusic checks below
    // would have no known start.
    w.service->Save(true);
    PauseGame* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->MusicState->State(), 0);
    Close();
    EXPECT_FALSE(w.service->IsDirty()) << "opening and closing changes nothing";

    // The result is dropped because p is read again below, which counts on the same popup object
    // being shown a second time.
    Open();
    ASSERT_TRUE(w.Tap("PauseGame", "OnMusicClicked"));
    EXPECT_FALSE(w.Data().EnableMusic);
    EXPECT_EQ(p->MusicState->State(), 1);
    EXPECT_TRUE(StoredMusic()) << "not stored while open";
    ASSERT_TRUE(w.Tap("PauseGame", "OnSoundClicked"));
    ASSERT_TRUE(w.Tap("PauseGame", "OnHapticClicked"));
    EXPECT_FALSE(w.Data().EnableSound);
    Close();
    EXPECT_FALSE(StoredMusic()) << "stored at the hide";
    EXPECT_EQ(resumes + homes, 0) << "switches answer nothing";
}

TEST_F(PauseTest, HomeShowsOnlyAfterTheTutorialMatchesAndBackResumes) {
    struct Case {
        int session;
        bool home;
    };
    // The border lies between 1 and 0: any count above zero hides Home, while 0 and -1 show it.
    for (Case c : {Case{2, false}, Case{1, false}, Case{0, true}, Case{-1, true}}) {
        w.SetTutorialSession(c.session);
        PauseGame* p = Open();
        EXPECT_EQ(p->HomeGo->ActiveSelf(), c.home) << "session " << c.session;
        // resumes carries over from case to case, so each back press is measured as a difference.
        int before = resumes;
        w.Back();
        EXPECT_EQ(resumes, before + 1) << "back resumes, Home or not";
        Close();
    }

    // The press that opens the popup is not its first back press.
    PauseGame::Data data;
    data.OnResumClicked = {w.coordinator, [this] { ++resumes; }};
    int before = resumes;
    // No frame runs between the key going down and ShowGUI, so the popup's first frame still sees
    // this press. A frame in between would use the press up and leave nothing to test.
    w.t->Input().KeyDown(engine::Key::Escape);
    w.gui->ShowGUI(GUIName::GUI_PauseGameHandler, {data});
    w.t.Frames(1);
    w.t->Input().KeyUp(engine::Key::Escape);
    w.Seconds(0.5);
    EXPECT_EQ(resumes, before);
    EXPECT_TRUE(w.Shown(GUIName::GUI_PauseGameHandler));
}
