// Measures how fast a whole offline match runs headless: the playtest program
// plays a returning player into a match, turns autoplay on and plays 120 s of
// match time on its virtual clock. The wall time of those 120 s, against 120 s of
// real time, gives the match's speed as a multiple of real time. Runs several
// seeds and prints the median, with what each match held (bots, kills, result).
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
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A returning player past the tutorial matches, with the network on and no ads,
// so Play leads straight to matchmaking and the match.
void MakeProfile(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.json") << R"({"IsFinishTutorial": 1, "USER_PLAYED_COUNT": 12})";
    std::ofstream(dir / "settings.json") << R"({"network": true, "ads": "none"})";
}

struct Run {
    double wall = -1;  // seconds of wall time for 120 s of match time
    nlohmann::json match;
};

Run PlayOne(const std::string& playtest, const std::filesystem::path& profile, int seed) {
    const std::string script = profile.string() + "/bench.txt";
    // The first arrival of a run offers the newbie pack; it is closed first.
    std::ofstream(script) << "until view GUI_ChoseFishHandler 60\n"
                             "until view GUI_WellcomeNewbiePopupHandler 10\n"
                             "tap WellcomeNewbiePopup/OnCloseClicked\n"
                             "wait 1\n"
                             "tap ChoseFish/btnPlay\n"
                             "until state Playing 60\n"
                             "autoplay on\n"
                             "wait 120\n"
                             "dump\n"
                             "quit\n";
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string profileArg = "--profile=" + profile.string();
    std::string seedArg = "--seed=" + std::to_string(seed);
    char* args[] = {const_cast<char*>(playtest.c_str()), const_cast<char*>(profileArg.c_str()),
                    const_cast<char*>(seedArg.c_str()), const_cast<char*>(script.c_str()), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, playtest.c_str(), &actions, nullptr, args, environ) != 0) return {};
    close(out[1]);
    // One answer a command: the seventh answer ends "autoplay on", the eighth "wait 120".
    std::vector<Clock::time_point> at;
    std::vector<std::string> lines;
    std::string pending;
    char buf[4096];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) {
        pending.append(buf, static_cast<std::size_t>(n));
        for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
            lines.push_back(pending.substr(0, nl));
            at.push_back(Clock::now());
            pending.erase(0, nl + 1);
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    Run run;
    if (lines.size() < 9) {
        std::fprintf(stderr, "seed %d: the script stopped after %zu answers: %s\n", seed, lines.size(),
                     lines.empty() ? "" : lines.back().c_str());
        return run;
    }
    for (std::size_t i = 0; i < 8; ++i) {
        auto answer = nlohmann::json::parse(lines[i], nullptr, false);
        if (answer.is_discarded() || !answer.value("ok", false)) {
            std::fprintf(stderr, "seed %d: command %zu failed: %s\n", seed, i + 1, lines[i].c_str());
            return run;
        }
    }
    run.wall = std::chrono::duration<double>(at[7] - at[6]).count();
    auto dump = nlohmann::json::parse(lines[8], nullptr, false);
    if (!dump.is_discarded() && dump.contains("match")) run.match = dump["match"];
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s path/to/bladefin-playtest [runs]\n", argv[0]);
        return 2;
    }
    const std::string playtest = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<double> multiples;
    int lives = 0;
    for (int i = 0; i < runs; ++i) {
        auto profile = std::filesystem::temp_directory_path() / ("bladefin_match_bench_" + std::to_string(::getpid()));
        MakeProfile(profile);
        Run run = PlayOne(playtest, profile, i + 1);
        std::filesystem::remove_all(profile);
        if (run.wall <= 0) return 1;
        int fish = 0, kills = 0;
        if (run.match.contains("fish"))
            for (const auto& f : run.match["fish"]) {
                ++fish;
                kills += f.value("kills", 0);
            }
        multiples.push_back(120.0 / run.wall);
        // The player's own figures, kept by the match after the table lets it go.
        auto player = run.match.value("player", nlohmann::json::object());
        bool lived = !player.value("dead", true);
        lives += lived;
        // The match clock stops at the player's death, so what it shows then is the time it had left.
        std::string end = lived ? std::string("lived") : "died with " + std::to_string(run.match.value("clock", -1)) + " s left";
        std::printf("seed %d: 120 s of match in %.2f s (%.0fx real time); %d fish, %d kills, state %s; "
                    "player: %d kills, blade %d, %d revives, %s\n",
                    i + 1, run.wall, 120.0 / run.wall, fish, kills, run.match.value("state", std::string("?")).c_str(),
                    player.value("kills", 0), player.value("bladeLevel", 0), run.match.value("revives", 0),
                    end.c_str());
    }
    std::printf("match headless: median %.0fx real time over %d runs (aim: at least 100x); the player lived "
                "through %d of them\n",
                Median(multiples), runs, lives);
    return 0;
}
