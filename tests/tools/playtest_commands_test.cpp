// The playtest's command interpreter against a small fake game: replies, bad
// input (broken UTF-8 too), taps on covered controls, the monkey and the quit
// prompt, and shots that cannot be written.
#include "playtest.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>

using namespace bladefin;

namespace {

// A game with a real engine but scripted answers: tests set the controls and views directly, then
// read back how many frames ran and where fingers went down.
class FakeWorld : public PlaytestWorld {
public:
    engine::Engine engine;
    int steps = 0;
    std::vector<TappableControl> controls;
    // Given for whatever point is asked about, so a test decides what covers a control by setting
    // this one field.
    TappableControl top;
    std::vector<std::string> shown;
    // Holds only the touches that began, not moves or releases, so one tap adds one entry.
    std::vector<std::pair<std::string, glm::vec2>> presses;

    engine::Engine& GetEngine() override { return engine; }
    void Step() override {
        // Counted first, so the popup below is already showing when the 90th Step returns. The
        // test for equality adds it once only.
        ++steps;
        for (auto& t : engine.Input().Touches())
            if (t.phase == engine::TouchPhase::Began) presses.push_back({"press", t.position});
        if (steps == 90) shown.push_back("GUI_MessagePopupHandler");
        engine.Frame();
    }
    bool QuitRequested() const override { return false; }
    std::vector<std::string> ShownViews() override { return shown; }
    std::vector<TappableControl> Tappable() override { return controls; }
    std::vector<std::string> VisibleTexts() override { return {"Oops!"}; }
    TappableControl ControlAt(float, float) override { return top; }
    bool SaveShot(const std::string&, std::string& error) override {
        error = "no screen";
        return false;
    }
    void Close() override {}
};

// parse throws on anything but JSON, so each use also checks that the reply is well formed.
nlohmann::json Reply(Playtest& p, const std::string& line) { return nlohmann::json::parse(p.Run(line)); }

}  // namespace

TEST(PlaytestCommands, RefusesBadInputWithoutCrashing) {
    FakeWorld w;
    Playtest p(w);
    // One Playtest takes all the lines in turn, so a refused line must not upset the next. Most
    // are malformed; some, such as the check for the popup, are well formed but untrue, as no
    // popup shows before frame 90.
    for (const char* line : {"jump", "wait", "wait -1", "wait 1.5x", "wait nan", "until view", "until mood happy",
                             "press 10", "press a b", "press 1 2 99", "release 3", "key hyperspace", "tap nothing",
                             "tap /x", "autoplay maybe", "monkey", "dump extra", "shot", "type", "expect",
                             "expect scene == Main", "expect views has GUI_MessagePopupHandler", "keep",
                             "keep scene", "keep x scene", "keep $x buttons", "expect scene == $never",
                             "profile", "profile sideways", "profile off", "autoplay on -1", "autoplay on 2.5",
                             "autoplay on many", "autoplay stats", "autoplay on 1 2"}) {
        auto j = Reply(p, line);
        EXPECT_FALSE(j["ok"].get<bool>()) << line;
        EXPECT_TRUE(j.contains("error")) << line;
    }
    // An empty line and a comment are accepted as doing nothing, so a script may contain both.
    EXPECT_TRUE(Reply(p, "")["ok"].get<bool>());
    EXPECT_TRUE(Reply(p, "# a comment")["ok"].get<bool>());
    EXPECT_TRUE(Reply(p, "expect texts has Oops!")["ok"].get<bool>());
}

TEST(PlaytestCommands, WaitsOnTheVirtualFrameAndUntilReportsTimeouts) {
    FakeWorld w;
    Playtest p(w);
    EXPECT_TRUE(Reply(p, "wait 0.5")["ok"].get<bool>());
    // A second is 60 frames, so half a second is 30 whatever the real clock says.
    EXPECT_EQ(w.steps, 30);
    // Runs frames 31 to 60 and gives up, since the popup needs frame 90. The next call has 5
    // seconds but must stop after 30 more frames, as soon as the view shows.
    auto late = Reply(p, "until view GUI_MessagePopupHandler 0.5");
    EXPECT_FALSE(late["ok"].get<bool>());
    auto j = Reply(p, "until view GUI_MessagePopupHandler 5");
    EXPECT_TRUE(j["ok"].get<bool>());
    EXPECT_EQ(w.steps, 90);
}

TEST(PlaytestCommands, UntilExpectRunsUntilTheDumpShowsIt) {
    FakeWorld w;
    Playtest p(w);
    // The popup comes up at the 90th frame.
    EXPECT_FALSE(Reply(p, "until expect views has GUI_MessagePopupHandler 1")["ok"].get<bool>());
    // The last word was taken as a limit of one second, 60 frames, and the time-out used all of
    // it.
    EXPECT_EQ(w.steps, 60);
    // Here the last 1 belongs to the comparison and is not a time limit; the wait runs on to frame
    // 90 with the default limit.
    auto j = Reply(p, "until expect views.size == 1");
    EXPECT_TRUE(j["ok"].get<bool>());
    EXPECT_EQ(w.steps, 90);
    EXPECT_TRUE(Reply(p, "until expect views 0")["ok"].get<bool>());  // already true: no frame run
    EXPECT_EQ(w.steps, 90);
    // A condition that can't be understood, or names a number never kept, is refused rather than
    // waited on.
    for (const char* line : {"until expect", "until expect views has", "until expect views has X 1 2",
                             "until expect views.size == 1 soon", "until expect views == $unkept 1"})
        EXPECT_FALSE(Reply(p, line)["ok"].get<bool>()) << line;
}

TEST(PlaytestCommands, TapsOnlyWhatIsOnTopAndDumpsWhatAPlayerSees) {
    FakeWorld w;
    Playtest p(w);
    TappableControl ok{"MessagePopup", "OkButton", "OnOkClicked", 640, 500};
    w.controls = {ok};
    // Another control lies at the very point of the button, so the tap must be refused.
    w.top = TappableControl{"Loading", "Bar", "", 640, 500};
    EXPECT_FALSE(Reply(p, "tap MessagePopup/OnOkClicked")["ok"].get<bool>());
    w.top = ok;
    EXPECT_TRUE(Reply(p, "tap MessagePopup/OnOkClicked")["ok"].get<bool>());
    EXPECT_TRUE(Reply(p, "tap MessagePopup/OkButton")["ok"].get<bool>());
    // Two taps went through, one by action and one by name; the refused one put no finger down.
    ASSERT_EQ(w.presses.size(), 2u);
    EXPECT_EQ(w.presses[0].second, glm::vec2(640, 500));
    EXPECT_FALSE(Reply(p, "tap Other/OkButton")["ok"].get<bool>());

    auto d = Reply(p, "dump");
    EXPECT_TRUE(d["ok"].get<bool>());
    EXPECT_EQ(d["buttons"][0]["action"], "OnOkClicked");
    EXPECT_EQ(d["texts"][0], "Oops!");
    EXPECT_FALSE(d.contains("match"));

    // A kept number stands in later checks, and keeps its value as the dump moves on.
    EXPECT_EQ(Reply(p, "keep okX buttons[0].x")["okX"], 640);
    EXPECT_TRUE(Reply(p, "expect buttons[0].x == $okX")["ok"].get<bool>());
    w.controls[0].x = 790;
    EXPECT_TRUE(Reply(p, "expect buttons[0].x == $okX+150")["ok"].get<bool>());
    EXPECT_FALSE(Reply(p, "expect buttons[0].x == $okX")["ok"].get<bool>());
}

TEST(PlaytestCommands, ALineOfBrokenUtf8IsAnsweredAsJson) {
    FakeWorld w;
    Playtest p(w);
    // The bad bytes come alone, inside a tap's target and at the end of a number. nlohmann's dump
    // throws on invalid UTF-8 by default, so a reply that quotes such a line needs care.
    for (const char* line : {"\xff", "tap \xc3(/x", "wait \xe2\x82", "\xed\xa0\x80 1"}) {
        std::string reply = p.Run(line);
        // With exceptions off a bad reply parses to a discarded value, and the check below can
        // then print the reply itself.
        auto j = nlohmann::json::parse(reply, nullptr, false);
        ASSERT_TRUE(j.is_object()) << reply;
        EXPECT_FALSE(j["ok"].get<bool>());
    }
}

// Everywhere on this screen is the quit prompt's confirm: a drag's release would
// be a tap on it, so the monkey never even puts a finger down.
TEST(PlaytestCommands, TheMonkeyNeverReleasesADragOnTheQuitConfirm) {
    struct QuitEverywhere : FakeWorld {
        bool IsQuitConfirm(const TappableControl& c) const override { return c.action == "OnClickQuit"; }
    } w;
    // ControlAt ignores the position, so this puts the confirm under each point of the screen.
    w.top = {"QuitGamePopup", "QuitButton", "OnClickQuit", 640, 360};
    w.controls = {w.top};
    Playtest p(w);
    auto j = Reply(p, "monkey 60");
    ASSERT_TRUE(j["ok"].get<bool>());
    // Without this the check for no presses would also pass for a monkey that never tried a drag.
    EXPECT_GT(j["drags"].get<int>(), 0);
    EXPECT_TRUE(w.presses.empty()) << "a finger went down on the confirm";
}

TEST(PlaytestCommands, AShotThatCannotBeWrittenIsReportedAsFailed) {
    engine::Bitmap image;
    image.width = image.height = 4;
    image.rgba.assign(4 * 4 * 4, 200);
    // On Linux this device opens normally and then refuses each write, so SavePng has to notice
    // errors that come after the open, perhaps as late as the flush.
    EXPECT_FALSE(engine::SavePng(image, "/dev/full")) << "a full disk";
    EXPECT_FALSE(engine::SavePng(image, "/nonexistent/folder/shot.png"));
    // The process id keeps test runs at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() / ("bladefin-shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(engine::SavePng(image, path.string()));
    auto back = engine::LoadPng(path.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 4);
    // Alpha is 200 here, so equal bytes also show that half-clear pixels survive the round trip
    // unchanged.
    EXPECT_EQ(back->rgba, image.rgba);
    std::filesystem::remove(path);
}
