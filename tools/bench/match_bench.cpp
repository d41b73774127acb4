// Measures how fast a whole offline match runs headless: the playtest program
// plays a returning player into a 120 s match with ten bots, turns autoplay on and
// plays until the result screen opens, on its virtual clock. The match's virtual
// seconds against the wall time they took give its speed as a multiple of real
// time. The player's profile has rewarded videos that fill, and the autoplay takes
// every revive offered, so the player fights the whole match through instead of
// the run measuring the result screen after an early death; how long it was alive
// in play is printed with each run.
//
// Each seed is played twice: once as it is, for the speed, and once with the
// game's frame profile summing its phases and the sections timed inside them
// (overlap queries, bots' thinking, navigation, fish updates), for the share of
// each in the frame. Timing the sections costs a little, so the speed comes from
// the first run only. The autoplay's own looking and acting before each frame is
// the stand-in for a player, not part of the game's frame: it is counted on its own
// line, and the game's frame alone is given beside the whole.
//
// Prints medians over the seeds; the aim is 300 times real time (under 55 us a
// frame), median over the seeds where the player lived through the match.
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "process_stats.h"

extern char** environ;

namespace {

using bench::CpuSeconds;
using bench::StatusMiB;

using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// A returning player past the tutorial matches, with the network on and videos
// that fill, so Play leads straight to matchmaking and the match, and a revive
// offer's video plays.
void MakeProfile(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.json") << R"({"IsFinishTutorial": 1, "USER_PLAYED_COUNT": 12})";
    std::ofstream(dir / "settings.json") << R"({"network": true, "ads": "fill"})";
}

// The answers of the script, one a command, with the moment each came and the
// processor time the playtest had used by then.
struct Answers {
    std::vector<std::string> lines;
    std::vector<Clock::time_point> at;
    std::vector<double> cpu;
};

Answers RunPlaytest(const std::string& playtest, const std::filesystem::path& profile, int seed,
                    const std::string& script) {
    Answers answers;
    const std::string scriptFile = profile.string() + "/bench.txt";
    std::ofstream(scriptFile) << script;
    int out[2];
    if (pipe(out) != 0) return answers;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string profileArg = "--profile=" + profile.string();
    std::string seedArg = "--seed=" + std::to_string(seed);
    char* args[] = {const_cast<char*>(playtest.c_str()), const_cast<char*>(profileArg.c_str()),
                    const_cast<char*>(seedArg.c_str()), const_cast<char*>(scriptFile.c_str()), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, playtest.c_str(), &actions, nullptr, args, environ) != 0) {
        close(out[0]);
        close(out[1]);
        posix_spawn_file_actions_destroy(&actions);
        return answers;
    }
    close(out[1]);
    std::string pending;
    char buf[4096];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) {
        pending.append(buf, static_cast<std::size_t>(n));
        for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
            answers.lines.push_back(pending.substr(0, nl));
            answers.at.push_back(Clock::now());
            answers.cpu.push_back(CpuSeconds(pid));
            pending.erase(0, nl + 1);
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return answers;
}

// The way into the match: the first arrival of a run offers the newbie pack,
// which is closed first.
const char* kIntoMatch =
    "until view GUI_ChoseFishHandler 60\n"
    "until view GUI_WellcomeNewbiePopupHandler 10\n"
    "tap WellcomeNewbiePopup/OnCloseClicked\n"
    "wait 1\n"
    "tap ChoseFish/btnPlay\n"
    "until state Playing 60\n";
constexpr std::size_t kIntoMatchCommands = 6;

struct Run {
    double wall = -1;           // seconds of wall time for the match
    double cpu = -1;            // processor seconds the playtest used for it
    double virtualSeconds = 0;  // the match's seconds on the virtual clock
    Json match, stats, profile;
};

// Checks that every answer before `count` is ok.
bool AllOk(const Answers& a, std::size_t count, int seed) {
    if (a.lines.size() < count) {
        std::fprintf(stderr, "seed %d: the script stopped after %zu answers: %s\n", seed, a.lines.size(),
                     a.lines.empty() ? "" : a.lines.back().c_str());
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        auto answer = Json::parse(a.lines[i], nullptr, false);
        if (answer.is_discarded() || !answer.value("ok", false)) {
            std::fprintf(stderr, "seed %d: command %zu failed: %s\n", seed, i + 1, a.lines[i].c_str());
            return false;
        }
    }
    return true;
}

// One match: into it, autoplay on taking every revive, until the result screen.
// profiled: the frame profile sums the match's frames.
Run PlayOne(const std::string& playtest, int seed, bool profiled) {
    auto profile = std::filesystem::temp_directory_path() / ("bladefin_match_bench_" + std::to_string(::getpid()));
    MakeProfile(profile);
    std::string script = kIntoMatch;
    script += "autoplay on 1000\n";
    if (profiled) script += "profile on\n";
    script += "until view GUI_EndGameV2Handler 600\n";
    if (profiled) script += "profile off\n";
    script += "autoplay stats\n"
              "dump\n"
              "quit\n";
    Answers a = RunPlaytest(playtest, profile, seed, script);
    std::filesystem::remove_all(profile);
    Run run;
    const std::size_t autoplayOn = kIntoMatchCommands, until = autoplayOn + (profiled ? 2 : 1);
    const std::size_t stats = until + (profiled ? 2 : 1), dump = stats + 1;
    if (!AllOk(a, dump + 1, seed)) return run;
    run.wall = std::chrono::duration<double>(a.at[until] - a.at[until - 1]).count();
    run.cpu = a.cpu[until] - a.cpu[until - 1];
    run.virtualSeconds = Json::parse(a.lines[until]).value("seconds", 0.0);
    if (profiled) run.profile = Json::parse(a.lines[until + 1]);
    run.stats = Json::parse(a.lines[stats]);
    auto d = Json::parse(a.lines[dump], nullptr, false);
    if (!d.is_discarded() && d.contains("match")) run.match = d["match"];
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s path/to/bladefin-playtest [seeds]\n", argv[0]);
        return 2;
    }
    const std::string playtest = argv[1];
    const int seeds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<double> multiples, livedMultiples, frameMicros, gameMicros, cpuMultiples, cpuMicros;
    std::map<std::string, std::vector<double>> shares;  // each row's share of the frame, one a seed
    std::vector<std::string> rows;
    int lived = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        Run run = PlayOne(playtest, seed, false);
        if (run.wall <= 0) return 1;
        Run profiled = PlayOne(playtest, seed, true);
        if (profiled.wall <= 0) return 1;

        const double frames = run.virtualSeconds * 60;
        const double multiple = run.virtualSeconds / run.wall;
        multiples.push_back(multiple);
        frameMicros.push_back(run.wall / frames * 1e6);
        const double cpuMultiple = run.cpu > 0 ? run.virtualSeconds / run.cpu : 0;
        cpuMultiples.push_back(cpuMultiple);
        cpuMicros.push_back(run.cpu / frames * 1e6);
        // The player lived through the match when it was alive at its end (a death
        // it was revived from leaves it fighting on); the seconds it was alive in
        // play tell how much of the run was the match itself.
        auto player = run.match.value("player", Json::object());
        const double alive = run.stats.value("playSeconds", 0.0);
        const int deaths = run.stats.value("deaths", 0);
        const bool livedThrough = !player.value("dead", true);
        if (livedThrough) {
            ++lived;
            livedMultiples.push_back(multiple);
        }

        // The profiled run's shares: each phase's own time and each section's.
        const Json& p = profiled.profile;
        std::vector<std::pair<std::string, double>> parts;
        for (auto& [name, seconds] : p["parts"].items())
            if (name != "wait") parts.emplace_back(name, seconds.get<double>());
        for (auto& [name, seconds] : p["sections"].items()) parts.emplace_back(name, seconds.get<double>());
        const double autoplay = p.value("autoplay", 0.0);
        double game = 0;
        for (auto& [name, seconds] : parts) game += seconds;
        const double whole = game + autoplay;
        parts.emplace_back("autoplay", autoplay);
        for (auto& [name, seconds] : parts) {
            if (std::find(rows.begin(), rows.end(), name) == rows.end()) rows.push_back(name);
            shares[name].push_back(whole > 0 ? 100 * seconds / whole : 0);
        }
        gameMicros.push_back(multiple > 0 ? frameMicros.back() * game / whole : 0);

        std::printf("seed %d: %.1f s of match in %.2f s (%.0fx real time, %.1f us a frame, the game's frame %.1f us); "
                    "%.2f s of processor (%.0fx, %.1f us a frame); player alive in play %.1f s, %d deaths (%d revives), %d kills, "
                    "blade %d%s\n",
                    seed, run.virtualSeconds, run.wall, multiple, frameMicros.back(), gameMicros.back(), run.cpu,
                    cpuMultiple, cpuMicros.back(), alive, deaths, run.match.value("revives", 0), player.value("kills", 0),
                    player.value("bladeLevel", 0), livedThrough ? ", lived through" : "");
    }
    std::printf("match frame, share of each part (median over %d seeds; each phase without the sections timed "
                "inside it):\n",
                seeds);
    for (const std::string& row : rows) std::printf("  %-10s %5.1f %%\n", row.c_str(), Median(shares[row]));
    std::printf("match headless: median %.0fx real time over %d seeds (%.1f us a frame, the game's own frame %.1f us); "
                "the player lived through %d of them%s (aim: 300x, under 55 us a frame)\n",
                Median(multiples), seeds, Median(frameMicros), Median(gameMicros), lived,
                lived ? (", median " + std::to_string(static_cast<int>(Median(livedMultiples) + 0.5)) + "x over those")
                            .c_str()
                      : "");
    // On a machine busy with other work the wall time counts the waits for a
    // processor too; the processor time the playtest used does not.
    std::printf("match headless by processor time: median %.0fx real time (%.1f us a frame)\n", Median(cpuMultiples),
                Median(cpuMicros));
    return 0;
}
