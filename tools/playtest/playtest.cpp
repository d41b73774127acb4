/*
 * Interprets the playtest's command lines: each becomes player input, a wait or a query, and is
 * answered with one line of JSON whose "ok" tells success. Run splits the line, picks the command
 * by its first word and checks the arguments before it touches the game. Input commands run frames
 * themselves, so the game has seen the input by the time the reply is returned. Durations are
 * counted in frames of a sixtieth of a second. The expectations and `keep` read the same text that
 * `dump` answers, and share the kept numbers from one command to the next.
 */
#include "playtest.h"

#include "expectation.h"
#include "events_dump.h"
#include "leaderboard_dump.h"
#include "minigame_dump.h"
#include "minigame_play.h"
#include "online_commands.h"
#include "relic_dump.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"

#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

namespace bladefin {
namespace {

using Json = nlohmann::ordered_json;

// A reply as one line of JSON. Text from the command line or the game that is not
// valid UTF-8 is sent with U+FFFD in place of its broken bytes, never refused.
std::string Text(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The ordered JSON type keeps insertion order, so "ok" leads the line and the extra fields follow
// in the order given.
std::string Ok(Json extra = Json::object()) {
    Json j = Json::object();
    j["ok"] = true;
    for (auto& [k, v] : extra.items()) j[k] = v;
    return Text(j);
}

std::string Fail(const std::string& error) {
    Json j = Json::object();
    j["ok"] = false;
    j["error"] = error;
    return Text(j);
}

// Cuts at runs of whitespace and knows no quoting, so no word can hold a space; `type` therefore
// goes back to the raw line.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// A whole-string number, or nothing ("1.5x", "nan" and "" are refused).
std::optional<double> Number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    std::size_t used = 0;
    double v = 0;
    try {
        // stod throws when the text starts with no number or the value does not fit a double. It
        // also stops quietly at the first odd character, which is why the used length is compared
        // below.
        v = std::stod(s, &used);
    } catch (...) {
        return std::nullopt;
    }
    if (used != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A missing argument means finger 0, while one that is present but wrong gives nothing, so the
// caller can refuse it. "2.0" passes as 2; "1.5" and "10" do not.
std::optional<int> Finger(const std::vector<std::string>& args, std::size_t at) {
    if (args.size() <= at) return 0;
    auto n = Number(args[at]);
    if (!n || *n < 0 || *n > 9 || std::floor(*n) != *n) return std::nullopt;
    return static_cast<int>(*n);
}

Json ControlJson(const TappableControl& c) {
    return Json{{"view", c.view}, {"name", c.name}, {"action", c.action}, {"x", std::lround(c.x)}, {"y", std::lround(c.y)}};
}

}  // namespace

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1 and 0.005 s is 0. The commands' cap
// of 36000 s gives 2,160,000 frames, well within an int.
int Playtest::FramesFor(double seconds) const { return static_cast<int>(std::llround(seconds * 60.0)); }

// Stops early once the game asks to quit, so fewer than n frames may run and the caller is not
// told.
void Playtest::Frames(int n) {
    for (int i = 0; i < n && !world_.QuitRequested(); ++i) {
        // A client of a real room server keeps real time: its peers do.
        if (OnlineActive()) {
            // The next frame is due one sixtieth of a second after the last one's due time, not
            // after its end, so the time a frame takes to run does not add up to a drift.
            auto due = lastOnlineFrame_ + std::chrono::microseconds(16667);
            std::this_thread::sleep_until(due);
            // Lateness is carried over for at most 50 ms. After a stall of 200 ms the mark is set
            // to 50 ms ago, so about three frames run without sleeping and the rest of the delay
            // is dropped. The same bound handles the first online frame, whose mark still stands
            // at the clock's epoch.
            lastOnlineFrame_ = std::max(due, std::chrono::steady_clock::now() - std::chrono::milliseconds(50));
        }
        world_.Step();
    }
}

std::string Playtest::Run(const std::string& raw) {
    std::string line = raw;
    if (auto hash = line.find('#'); hash == 0) return Ok();  // a comment line
    std::vector<std::string> a = Split(line);
    if (a.empty()) return Ok();
    const std::string& cmd = a[0];
    auto& input = world_.GetEngine().Input();

    if (cmd == "wait") {
        if (a.size() != 2) return Fail("usage: wait SECONDS");
        auto s = Number(a[1]);
        if (!s || *s < 0 || *s > 36000) return Fail("wait: bad number of seconds '" + a[1] + "'");
        return Wait(*s);
    }
    // Has to stand before the plain `until`, which would refuse "expect" as an unknown kind.
    if (cmd == "until" && a.size() >= 2 && a[1] == "expect") {
        // until expect PATH [OP VALUE] [SECONDS]: the words after PATH tell which.
        std::vector<std::string> words(a.begin() + 2, a.end());
        if (words.empty() || words.size() > 4) return Fail("usage: until expect PATH [OP VALUE] [SECONDS]");
        double limit = 30;
        // An even number of words means that the last one is the time limit: "PATH 5" or "PATH OP
        // VALUE 5". With one or three words there is none and 30 s apply. The limit is removed so
        // that only the expectation itself is passed on.
        if (words.size() == 2 || words.size() == 4) {
            auto s = Number(words.back());
            if (!s || *s < 0 || *s > 36000) return Fail("until: bad number of seconds '" + words.back() + "'");
            limit = *s;
            words.pop_back();
        }
        return UntilExpected(words, limit);
    }
    if (cmd == "until") {
        if (a.size() < 3 || a.size() > 4) return Fail("usage: until view|state|scene NAME [SECONDS]");
        double limit = 30;
        if (a.size() == 4) {
            auto s = Number(a[3]);
            if (!s || *s < 0 || *s > 36000) return Fail("until: bad number of seconds '" + a[3] + "'");
            limit = *s;
        }
        // Checked here because Until takes every kind but "view" and "scene" for a match state.
        if (a[1] != "view" && a[1] != "state" && a[1] != "scene") return Fail("until: unknown kind '" + a[1] + "'");
        return Until(a[1], a[2], limit);
    }
    if (cmd == "online") {
        std::string error = OnlineCommand(a);
        if (!error.empty()) return Fail(error);
        Frames(1);
        return Ok();
    }
    if (cmd == "tap") {
        if (a.size() != 2) return Fail("usage: tap VIEW/NAME");
        return Tap(a[1]);
    }
    if (cmd == "press" || cmd == "move") {
        if (a.size() < 3 || a.size() > 4) return Fail("usage: " + cmd + " X Y [FINGER]");
        auto x = Number(a[1]), y = Number(a[2]);
        auto f = Finger(a, 3);
        if (!x || !y || !f) return Fail(cmd + ": bad coordinates or finger");
        if (cmd == "press")
            input.Press(*f, {static_cast<float>(*x), static_cast<float>(*y)});
        else
            input.Move(*f, {static_cast<float>(*x), static_cast<float>(*y)});
        Frames(1);
        return Ok();
    }
    if (cmd == "stroke") {
        // stroke X Y X Y ...: one finger pressed at the first point, drawn through
        // the others a move every 16 pixels, and lifted at the last.
        if (a.size() < 3 || a.size() % 2 == 0) return Fail("usage: stroke X Y [X Y]...");
        std::vector<glm::vec2> points;
        // All points are read before the first press, so a bad coordinate late in the list cannot
        // leave the finger down.
        for (std::size_t i = 1; i + 1 < a.size(); i += 2) {
            auto x = Number(a[i]), y = Number(a[i + 1]);
            if (!x || !y) return Fail("stroke: bad coordinates");
            points.push_back({static_cast<float>(*x), static_cast<float>(*y)});
        }
        // One frame after each step lets the game see the press, every move and the release one
        // after the other instead of all at once.
        for (const StrokeStep& s : StrokeSteps(points, 16)) {
            if (s.kind == StrokeStep::Press) input.Press(0, s.at);
            if (s.kind == StrokeStep::Move) input.Move(0, s.at);
            if (s.kind == StrokeStep::Release) input.Release(0);
            Frames(1);
        }
        return Ok();
    }
    if (cmd == "release") {
        if (a.size() > 2) return Fail("usage: release [FINGER]");
        auto f = Finger(a, 1);
        if (!f) return Fail("release: bad finger");
        // Releasing a finger that is not down is an error, so a script notices when its presses
        // and releases do not match.
        if (!input.Find(*f)) return Fail("release: finger " + std::to_string(*f) + " is not down");
        input.Release(*f);
        Frames(1);
        return Ok();
    }
    if (cmd == "key") {
        if (a.size() != 2) return Fail("usage: key NAME");
        engine::Key k = engine::KeyFromName(a[1]);
        if (k == engine::Key::Unknown) return Fail("key: unknown key '" + a[1] + "'");
        // The key stays down for one whole frame and goes up before the next, so the game sees
        // both changes.
        input.KeyDown(k);
        Frames(1);
        input.KeyUp(k);
        Frames(1);
        return Ok();
    }
    if (cmd == "type") {
        // The text is taken from the raw line to keep its inner spaces. Only the one space after
        // the command is dropped, so two spaces before "a" type " a".
        auto at = line.find("type");
        std::string text = line.substr(at + 4);
        if (!text.empty() && text.front() == ' ') text.erase(0, 1);
        if (text.empty()) return Fail("usage: type TEXT");
        input.TextInput(text);
        Frames(1);
        return Ok();
    }
    // This form and the one with a revive count come before the general `autoplay` below, which
    // accepts nothing but on and off.
    if (cmd == "autoplay" && a.size() == 2 && a[1] == "stats") {
        auto stats = world_.AutoplayStatsJson();
        if (!stats) return Fail("autoplay stats: autoplay is off");
        return Ok(Json::parse(*stats));
    }
    if (cmd == "autoplay" && a.size() == 3 && a[1] == "on") {
        // autoplay on REVIVES: how many revive offers it takes before it skips them.
        auto n = Number(a[2]);
        if (!n || *n < 0 || *n > 1000 || std::floor(*n) != *n) return Fail("autoplay on: bad number of revives '" + a[2] + "'");
        // The count is set before autoplay starts, so it already holds in the first frame played.
        // It stays set even if switching on then fails.
        world_.SetAutoplayRevives(static_cast<int>(*n));
        std::string error;
        if (!world_.SetAutoplay(true, error)) return Fail(error);
        return Ok();
    }
    if (cmd == "profile") {
        if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return Fail("usage: profile on|off");
        if (a[1] == "on") {
            world_.StartProfile();
            return Ok();
        }
        auto sums = world_.StopProfile();
        if (!sums) return Fail("profile off: profiling is not on");
        // The sums arrive as JSON text and are parsed, so they become fields of the reply beside
        // "ok" rather than one quoted string.
        return Ok(Json::parse(*sums));
    }
    if (cmd == "autoplay") {
        if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return Fail("usage: autoplay on [REVIVES]|off|stats");
        std::string error;
        if (!world_.SetAutoplay(a[1] == "on", error)) return Fail(error);
        return Ok();
    }
    if (cmd == "monkey") {
        if (a.size() != 2) return Fail("usage: monkey SECONDS");
        auto s = Number(a[1]);
        if (!s || *s < 0 || *s > 36000) return Fail("monkey: bad number of seconds '" + a[1] + "'");
        return Monkey(*s);
    }
    if (cmd == "shot") {
        if (a.size() != 2) return Fail("usage: shot FILE");
        std::string error;
        if (!world_.SaveShot(a[1], error)) return Fail("shot: " + error);
        return Ok(Json{{"file", a[1]}});
    }
    if (cmd == "dump") {
        if (a.size() != 1) return Fail("usage: dump");
        return Dump();
    }
    if (cmd == "expect") {
        std::vector<std::string> words(a.begin() + 1, a.end());
        // Checks a fresh dump without running a frame, so it judges the game exactly as the
        // previous command left it.
        ExpectationResult result = CheckExpectation(Dump(), words, kept_);
        if (!result.ok) {
            std::string asked = "expect";
            for (const std::string& w : words) asked += " " + w;
            return Fail(asked + ": " + result.message);
        }
        return Ok();
    }
    if (cmd == "keep") {
        if (a.size() != 3 || a[1].empty() || a[1].find_first_of("$+-") != std::string::npos)
            return Fail("usage: keep NAME PATH");
        std::string error;
        std::optional<double> value = NumberAt(Dump(), a[2], error);
        if (!value) return Fail("keep " + a[1] + ": " + error);
        // Keeping a name again replaces its earlier number; a failed lookup has returned above and
        // leaves the old one in place.
        kept_[a[1]] = *value;
        return Ok(Json{{a[1], *value}});
    }
    if (cmd == "tapnode") {
        // tapnode NAME: a tap on a node of the path puzzle, wherever the camera has it.
        if (a.size() != 2) return Fail("usage: tapnode NAME");
        std::string error;
        auto at = MiniGameNodePoint(world_.GetEngine(), a[1], error);
        if (!at) return Fail("tapnode: " + error);
        // Unlike `tap`, this does not ask whether a control covers the point; the press goes
        // wherever the node is drawn.
        input.Press(0, *at);
        Frames(1);
        input.Release(0);
        Frames(1);
        return Ok(Json{{"x", std::lround(at->x)}, {"y", std::lround(at->y)}});
    }
    if (cmd == "quit") {
        // The reply is still returned after closing; the flag only tells whoever reads Quit() to
        // send no more lines.
        world_.Close();
        quit_ = true;
        return Ok();
    }
    return Fail("unknown command '" + cmd + "'");
}

// Answers ok even when a quit request cut the wait short.
std::string Playtest::Wait(double seconds) {
    Frames(FramesFor(seconds));
    return Ok();
}

std::string Playtest::Until(const std::string& kind, const std::string& what, double seconds) {
    // Asked afresh on every frame. With no match running there is no state, so waiting for one
    // simply goes on until the limit.
    auto reached = [&]() -> bool {
        if (kind == "view") {
            auto views = world_.ShownViews();
            return std::find(views.begin(), views.end(), what) != views.end();
        }
        if (kind == "scene") {
            auto* s = world_.GetEngine().ActiveScene();
            return s && s->name == what;
        }
        auto state = world_.MatchState();
        return state && *state == what;
    };
    int limit = FramesFor(seconds);
    // The condition is tested before the first step, so one that already holds answers 0 seconds.
    // A limit of 1 s gives 60 steps and 61 tests, the last of them after the final step.
    for (int i = 0; i <= limit; ++i) {
        if (reached()) return Ok(Json{{"seconds", i / 60.0}});
        if (i == limit || world_.QuitRequested()) break;
        world_.Step();
    }
    return Fail("until " + kind + " " + what + ": not reached after " + std::to_string(seconds) + " s");
}

std::string Playtest::UntilExpected(const std::vector<std::string>& words, double seconds) {
    int limit = FramesFor(seconds);
    ExpectationResult result;
    for (int i = 0; i <= limit; ++i) {
        // Builds the whole dump on every frame, as the expectation may name any path in it. The
        // last result is kept outside the loop, so the failure can say what was found at the end.
        result = CheckExpectation(Dump(), words, kept_);
        if (result.ok) return Ok(Json{{"seconds", i / 60.0}});
        if (i == limit || world_.QuitRequested()) break;
        world_.Step();
    }
    std::string asked = "until expect";
    for (const std::string& w : words) asked += " " + w;
    return Fail(asked + ": not reached after " + std::to_string(seconds) + " s (" + result.message + ")");
}

std::string Playtest::Tap(const std::string& target) {
    // VIEW/NAME, or VIEW/PARENT/.../NAME where the middle ids are elements above the
    // control, in that order though not necessarily adjacent.
    std::vector<std::string> parts;
    // Cuts at every slash and keeps empty parts, so "A//B" gives three parts and is refused below
    // instead of passing as "A/B".
    for (std::size_t at = 0;;) {
        auto slash = target.find('/', at);
        parts.push_back(target.substr(at, slash == std::string::npos ? std::string::npos : slash - at));
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    if (parts.size() < 2 || std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); }))
        return Fail("tap: expected VIEW/NAME, got '" + target + "'");
    const std::string& view = parts.front();
    const std::string& name = parts.back();
    // Matches the middle parts against the ancestors from the outside in. With ancestors a, b, c
    // the parts a, c match and c, a do not. Stepping past each hit keeps one ancestor from serving
    // two parts. A plain VIEW/NAME has no middle parts and passes.
    auto under = [&](const TappableControl& c) {
        auto at = c.ancestors.begin();
        for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
            at = std::find(at, c.ancestors.end(), parts[i]);
            if (at == c.ancestors.end()) return false;
            ++at;
        }
        return true;
    };
    for (const TappableControl& c : world_.Tappable()) {
        // The last part may be the control's id or its click action. The first control that fits
        // is the one used; later ones are not tried, even if it turns out to be covered.
        if (c.view != view || (c.name != name && c.action != name) || !under(c)) continue;
        // Asks what really lies on top at the centre, since the press would go to that control and
        // the reply would name the wrong one.
        TappableControl top = world_.ControlAt(c.x, c.y);
        if (top.view != c.view || top.name != c.name) return Fail("tap: " + target + " is covered by " + top.view + "/" + top.name);
        auto& input = world_.GetEngine().Input();
        // Finger 9 is used so that a tap does not disturb finger 0, the default of `press`, which
        // a script may be holding down.
        input.Press(9, {c.x, c.y});
        Frames(1);
        input.Release(9);
        Frames(1);
        return Ok(Json{{"x", std::lround(c.x)}, {"y", std::lround(c.y)}});
    }
    return Fail("tap: no control " + target + " can be tapped now (unknown, hidden or covered)");
}

std::string Playtest::Monkey(double seconds) {
    auto& rng = world_.GetEngine().Random("monkey");
    auto& input = world_.GetEngine().Input();
    auto& screen = world_.GetEngine().Screen();
    int total = FramesFor(seconds), done = 0, taps = 0, drags = 0, backs = 0;
    // The total is compared only between actions, so a run can go over its time by the last action
    // and the pause after it.
    while (done < total && !world_.QuitRequested()) {
        double roll = rng.Next01();
        // Rolls below 0.7 tap a control, those from there to 0.9 drag, and the rest press Escape:
        // about seven, two and one in ten.
        if (roll < 0.7) {
            std::vector<TappableControl> controls;
            for (auto& c : world_.Tappable())
                if (!world_.IsQuitConfirm(c)) controls.push_back(c);
            // With no control left after the filter nothing is tapped or counted, but the pause at
            // the end of the loop still adds to `done`, so the loop comes to its end.
            if (!controls.empty()) {
                const TappableControl& c = controls[rng.Range(0, static_cast<int>(controls.size()))];
                input.Press(8, {c.x, c.y});
                Frames(1);
                input.Release(8);
                Frames(1);
                done += 2;
                ++taps;
            }
        } else if (roll < 0.9) {
            glm::vec2 p(rng.Range(0.0f, static_cast<float>(screen.width)), rng.Range(0.0f, static_cast<float>(screen.height)));
            const glm::vec2 start = p;
            // A drag may begin or end on any control but the quit prompt's confirm:
            // its release would be a tap there.
            bool onQuit = world_.IsQuitConfirm(world_.ControlAt(p.x, p.y));
            if (!onQuit) input.Press(8, p);
            Frames(1);
            for (int i = 0; i < 6; ++i) {
                p += glm::vec2(rng.Range(-40.0f, 40.0f), rng.Range(-40.0f, 40.0f));
                if (!onQuit) input.Move(8, p);
                Frames(1);
            }
            if (!onQuit) {
                // The prompt may have opened under the finger meanwhile: end the drag
                // where the confirm is not (its start, else the screen's corner).
                for (glm::vec2 end : {start, glm::vec2(0, 0)}) {
                    // The first pass looks where the finger is and, if that is the confirm, moves
                    // it to the start; the second looks there and, if needed, moves it to the
                    // corner. The release then happens at the last point.
                    if (!world_.IsQuitConfirm(world_.ControlAt(p.x, p.y))) break;
                    p = end;
                    input.Move(8, p);
                }
                input.Release(8);
            }
            Frames(1);
            done += 8;
            ++drags;
        } else {
            input.KeyDown(engine::Key::Escape);
            Frames(1);
            input.KeyUp(engine::Key::Escape);
            Frames(1);
            done += 2;
            ++backs;
        }
        // The pause gives the game some frames to react before the next action, and counts towards
        // the run's length.
        int rest = rng.Range(6, 30);
        Frames(rest);
        done += rest;
    }
    return Ok(Json{{"taps", taps}, {"drags", drags}, {"backs", backs}});
}

// Gathers everything a script can ask about. The optional parts appear only when their source
// answers, so a missing key means that the part does not apply now. They come as JSON text and are
// parsed to nest as objects.
std::string Playtest::Dump() {
    Json j = Json::object();
    j["ok"] = true;
    auto* scene = world_.GetEngine().ActiveScene();
    j["scene"] = scene ? scene->name : "";
    j["views"] = world_.ShownViews();
    Json buttons = Json::array();
    for (auto& c : world_.Tappable()) buttons.push_back(ControlJson(c));
    j["buttons"] = buttons;
    j["texts"] = world_.VisibleTexts();
    if (auto match = world_.MatchDumpJson()) j["match"] = Json::parse(*match);
    if (auto save = world_.SaveDumpJson()) j["save"] = Json::parse(*save);
    if (auto bar = world_.ResultBarJson()) j["result"] = Json::parse(*bar);
    if (auto fish = world_.HomeCarouselFish()) j["home"] = Json{{"fish", *fish}};
    if (auto relic = RelicDumpJson(world_.GetEngine())) j["relic"] = Json::parse(*relic);
    if (auto board = LeaderboardDumpJson()) j["leaderboard"] = Json::parse(*board);
    // The shell's part of a mini game and the physical games' own, under one entry.
    if (auto mini = MiniGameDumpJson(world_.GetEngine())) j["minigame"] = Json::parse(*mini);
    if (auto game = PhysicalMiniGameDumpJson(world_.GetEngine())) {
        // Indexing creates the entry if it is not there yet. Keys already written win, so the
        // physical games can add fields but not replace the shell's.
        Json& entry = j["minigame"];
        Json parsed = Json::parse(*game);  // kept alive for the loop
        for (auto& [key, value] : parsed.items())
            if (!entry.contains(key)) entry[key] = value;
    }
    if (auto events = EventsDumpJson(world_.GetEngine())) j["events"] = Json::parse(*events);
    // A disconnected client gets no "online" entry, although OnlineDumpJson would still describe
    // it.
    if (OnlineActive())
        if (auto online = OnlineDumpJson()) j["online"] = Json::parse(*online);
    return Text(j);
}

}  // namespace bladefin
