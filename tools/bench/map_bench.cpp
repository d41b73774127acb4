// Measures a whole headless match on each map: the playtest program plays a
// returning player with every map open, who picks the map measured on the ocean
// map (scrolling the chart to its card, then its Play), turns autoplay on (taking
// every revive, so the player fights the match through) and plays until the result
// screen opens, on its virtual clock. The match's virtual
// seconds against the wall time they took give its speed as a multiple of real
// time; the playtest's resident memory is sampled every five virtual seconds and
// its peak over the match is kept.
//
// The playtest is driven through its standard input, a command at a time: the
// bench waits five seconds of play, reads the dump and stops once a result screen
// is shown (or the match is gone), so any map plays as the match
// driver plays it, whatever its mode. A match that has not ended after the limit
// is stopped there and marked so.
//
// Prints each map's medians over its runs, then the busiest map (the most fish at
// once) with its speed and the resident memory of its match. Maps come from the content's map table unless named.
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "process_stats.h"

extern char** environ;

namespace {

using bench::CpuSeconds;
using bench::StatusMiB;

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr double kStep = 5;     // virtual seconds between looks at the match
constexpr double kLimit = 600;  // virtual seconds after which a match is stopped

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// A returning player past the tutorial with the network on and videos that fill,
// whose road has opened every map of the table and who has met the ocean map.
void MakeProfile(const std::filesystem::path& dir, const std::vector<std::string>& maps) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Json doc = {{"LocaleId", "EN"}, {"MapIdSelected", "default"}, {"IsActiveMapOcean", true}, {"listMapUnlocked", maps}, {"listMapPassProgression", maps}};
    Json prefs = {{"IsFinishTutorial", 1}, {"USER_PLAYED_COUNT", 12}, {"USER_DATA_PREF", doc.dump()}};
    if (!maps.empty()) prefs["MapOceanTutorialFinished_" + maps.back()] = 1;
    std::ofstream(dir / "prefs.json") << prefs.dump();
    std::ofstream(dir / "settings.json") << R"({"network": true, "ads": "fill"})";
}

// The playtest, spoken to a command at a time.
class Playtest {
public:
    // Its standard error goes to `log`.
    Playtest(const std::string& program, const std::filesystem::path& profile, int seed, const std::filesystem::path& log) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::string profileArg = "--profile=" + profile.string();
        std::string seedArg = "--seed=" + std::to_string(seed);
        char* args[] = {const_cast<char*>(program.c_str()), const_cast<char*>(profileArg.c_str()),
                        const_cast<char*>(seedArg.c_str()), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, args, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~Playtest() {
        if (to_) fclose(to_);
        if (from_) fclose(from_);
        if (pid_ > 0) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == 0) {
                kill(pid_, SIGTERM);
                waitpid(pid_, &status, 0);
            }
        }
    }
    bool Running() const { return pid_ > 0 && to_ && from_; }
    // Closes its input and waits for it: its exit status (1 when it caught an
    // exception or a command failed), or -1 when it was killed or not started.
    int Finish() {
        if (to_) fclose(to_), to_ = nullptr;
        if (pid_ <= 0) return -1;
        int status = 0;
        pid_t done = waitpid(pid_, &status, 0);
        pid_ = -1;
        return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t Pid() const { return pid_; }
    // Sends one command and reads its one answer; an empty object when none came.
    Json Ask(const std::string& command) {
        std::fprintf(to_, "%s\n", command.c_str());
        std::fflush(to_);
        std::string line;
        for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) line.push_back(static_cast<char>(c));
        auto answer = Json::parse(line, nullptr, false);
        return answer.is_discarded() ? Json::object() : answer;
    }

private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

struct Run {
    bool ok = false;
    bool ended = false;         // the outcome was decided within the limit
    double wall = 0;            // seconds of wall time from autoplay on to the outcome
    double cpu = 0;             // processor seconds the playtest used for the same span
    double virtualSeconds = 0;  // the same span on the virtual clock
    double rssPeak = 0;         // MiB, the highest sample during the match
    int fish = 0;               // the most fish on the table at a look
    std::string mode;
    std::string played;         // the map the match was on, as its dump names it
    int exitStatus = -1;        // the playtest's: 0 when no exception was caught
    int errorLines = 0;         // "[error]" lines it logged
};

Run PlayOne(const std::string& program, const std::vector<std::string>& allMaps, const std::string& map, int seed) {
    Run run;
    auto profile = std::filesystem::temp_directory_path() /
                   ("bladefin_map_bench_" + std::to_string(::getpid()) + "_" + map);
    MakeProfile(profile, allMaps);
    // Removed once the playtest has gone, however the run ends.
    struct Remove {
        std::filesystem::path dir;
        ~Remove() {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
    } remove{profile};
    {
        Playtest p(program, profile, seed, profile / "playtest.log");
        if (!p.Running()) return run;
        // Home, then Play once nothing covers it: whatever greets the arrival (the
        // newbie pack, a map's own notice) is closed first.
        auto fail = [&](const std::string& command, const Json& answer) {
            std::fprintf(stderr, "%s seed %d: '%s' failed: %s\n", map.c_str(), seed, command.c_str(), answer.dump().c_str());
            p.Ask("quit");
        };
        if (Json a = p.Ask("until view GUI_ChoseFishHandler 60"); !a.value("ok", false)) return fail("home", a), run;
        p.Ask("wait 2");
        bool played = false;
        for (int attempt = 0; attempt < 6 && !played; ++attempt) {
            Json dump = p.Ask("dump");
            std::string close;
            for (const Json& b : dump.value("buttons", Json::array())) {
                std::string view = b.value("view", ""), name = b.value("name", ""), action = b.value("action", "");
                if (view == "ChoseFish" && name == "btnPlay") played = true;
                if (close.empty() && view != "ChoseFish" &&
                    (name == "CloseGo" || name == "OkButton" || action.find("Close") != std::string::npos))
                    close = view + "/" + (name.empty() ? action : name);
            }
            if (played) break;
            if (close.empty()) p.Ask("wait 1");
            else p.Ask("tap " + close), p.Ask("wait 1");
        }
        // The map is picked on the ocean map: the chart is dragged right to left,
        // half a screen at a time and resting before the finger lifts so it does
        // not coast, until the map's card shows; then its card and its Play are
        // tapped. The relic sea's card opens its legend-blade gate instead, whose
        // video lends a blade for a trial match.
        if (Json a = p.Ask("tap ChoseFish/MapButton"); !a.value("ok", false)) return fail("ocean map", a), run;
        if (Json a = p.Ask("until view GUI_MapOceanHandler 5"); !a.value("ok", false)) return fail("ocean map", a), run;
        p.Ask("wait 1");
        const std::string card = "tap MapOcean/" + map + "/OceanButton";
        bool picked = false;
        for (int scroll = 0; scroll < 8 && !picked; ++scroll) {
            if ((picked = p.Ask(card).value("ok", false))) break;
            p.Ask("press 1000 400");
            for (int x = 950; x >= 400; x -= 50) p.Ask("move " + std::to_string(x) + " 400");
            p.Ask("wait 0.25");
            p.Ask("release");
            p.Ask("wait 1");
        }
        if (!picked) return fail(card, p.Ask(card)), run;
        p.Ask("wait 1");
        if (!p.Ask("tap MapOcean/playButton").value("ok", false)) {
            if (Json a = p.Ask("tap MapRelicMessage/OnClickWatchVideo"); !a.value("ok", false))
                return fail("map's Play", a), run;
        }
        // The match loads (after the trial's video on the relic sea).
        bool loaded = false;
        for (int second = 0; second < 40 && !loaded; ++second) {
            p.Ask("wait 1");
            loaded = p.Ask("dump").contains("match");
        }
        // The autoplayer answers what a mode shows before play (an explanation, a
        // chooser). Where the map's Play leads home rather than into the match, the
        // home's Play follows; over the home screen the relic sea's legend-weapon
        // offer puts its own Play where the home's stands, and then lends one of its
        // blades for the match.
        if (!loaded && !p.Ask("tap ChoseFish/btnPlay").value("ok", false)) {
            if (Json a = p.Ask("tap OfferLegendWeapon/btnPlayHome"); !a.value("ok", false)) return fail("play", a), run;
            p.Ask("wait 2");
            if (Json a = p.Ask("tap OfferLegendWeapon/btnEquip1"); !a.value("ok", false)) return fail("lend", a), run;
        }
        for (const char* command : {"autoplay on 1000", "until state Playing 90"})
            if (Json a = p.Ask(command); !a.value("ok", false)) return fail(command, a), run;
        auto start = Clock::now();
        const double cpuStart = CpuSeconds(p.Pid());
        while (run.virtualSeconds < kLimit) {
            if (!p.Ask("wait " + std::to_string(static_cast<int>(kStep))).value("ok", false)) break;
            run.virtualSeconds += kStep;
            run.rssPeak = std::max(run.rssPeak, StatusMiB(p.Pid(), "VmRSS:"));
            Json dump = p.Ask("dump");
            if (!dump.contains("match")) {
                run.ended = true;
                break;
            }
            const Json& match = dump["match"];
            run.mode = match.value("mode", "");
            run.played = match.value("map", "");
            run.fish = std::max(run.fish, static_cast<int>(match.value("fish", Json::array()).size()));
            // A death waiting for its revive also reads End, so the outcome is the
            // result screen's opening, whichever mode's screen it is.
            bool result = false;
            for (const Json& view : dump.value("views", Json::array()))
                result |= view.is_string() && view.get<std::string>().rfind("GUI_EndGame", 0) == 0;
            if (result) {
                run.ended = true;
                break;
            }
        }
        run.wall = std::chrono::duration<double>(Clock::now() - start).count();
        run.cpu = CpuSeconds(p.Pid()) - cpuStart;
        run.ok = run.wall > 0 && run.virtualSeconds > 0;
        p.Ask("quit");
        run.exitStatus = p.Finish();
    }
    std::ifstream log(profile / "playtest.log");
    for (std::string line; std::getline(log, line);) {
        if (line.find("[error]") == std::string::npos && line.find("exception") == std::string::npos) continue;
        if (line.find("[error]") != std::string::npos) ++run.errorLines;
        std::fprintf(stderr, "%s seed %d: %s\n", map.c_str(), seed, line.c_str());
    }
    return run;
}

std::vector<std::string> MapsOfTheTable(const std::filesystem::path& content) {
    std::ifstream file(content / "tables" / "fish_data_config.json");
    auto table = Json::parse(file, nullptr, false);
    std::vector<std::string> ids;
    if (table.is_discarded()) return ids;
    for (const Json& row : table.value("MapDatas", Json::array())) ids.push_back(row.value("Id", ""));
    return ids;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s path/to/bladefin-playtest path/to/content [runs] [map ...]\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    std::vector<std::string> maps(argv + std::min(argc, 4), argv + argc);
    const std::vector<std::string> tableMaps = MapsOfTheTable(argv[2]);
    if (maps.empty()) maps = tableMaps;
    if (maps.empty()) {
        std::fprintf(stderr, "no maps in %s/tables/fish_data_config.json\n", argv[2]);
        return 2;
    }
    // The busiest map is the one with the most fish at once (its boss waves, its
    // mode's own fish); among equals, the slower.
    std::string busiest;
    double busiestMultiple = 0, busiestRss = 0;
    int busiestFish = -1;
    for (const std::string& map : maps) {
        std::vector<double> multiples, micros, cpuMultiples, rss, seconds;
        int ended = 0, fish = 0;
        std::string mode, played;
        for (int seed = 1; seed <= runs; ++seed) {
            Run run = PlayOne(program, tableMaps, map, seed);
            if (!run.ok) {
                std::fprintf(stderr, "%s seed %d: no match was played\n", map.c_str(), seed);
                continue;
            }
            multiples.push_back(run.virtualSeconds / run.wall);
            micros.push_back(run.wall / (run.virtualSeconds * 60) * 1e6);
            if (run.cpu > 0) cpuMultiples.push_back(run.virtualSeconds / run.cpu);
            rss.push_back(run.rssPeak);
            seconds.push_back(run.virtualSeconds);
            ended += run.ended;
            if (run.exitStatus != 0 || run.errorLines > 0)
                std::printf("%s seed %d: the playtest ended with status %d after %d error lines\n", map.c_str(), seed,
                            run.exitStatus, run.errorLines);
            fish = std::max(fish, run.fish);
            mode = run.mode;
            played = run.played;
        }
        // The map the match was played on, from its dump, against the card tapped.
        if (!played.empty() && played != map) std::printf("%s: the match was played on '%s'\n", map.c_str(), played.c_str());
        if (multiples.empty()) {
            std::printf("%-12s no run played\n", map.c_str());
            continue;
        }
        std::printf("%-12s %-15s median %4.0fx real time (%.1f us a frame; %.0fx by processor time) over %zu runs, "
                    "%.0f s of match, outcome decided in %d; up to %d fish; resident memory peak %.1f MiB\n",
                    map.c_str(), mode.c_str(), Median(multiples), Median(micros), Median(cpuMultiples),
                    multiples.size(), Median(seconds), ended, fish, Median(rss));
        std::fflush(stdout);
        if (fish > busiestFish || (fish == busiestFish && Median(multiples) < busiestMultiple)) {
            busiest = map;
            busiestFish = fish;
            busiestMultiple = Median(multiples);
            busiestRss = Median(rss);
        }
    }
    if (!busiest.empty())
        std::printf("busiest map: %s (up to %d fish), median %.0fx real time (aim: 300x); resident memory in its "
                    "match %.1f MiB (aim: under 150 MiB)\n",
                    busiest.c_str(), busiestFish, busiestMultiple, busiestRss);
    return 0;
}
