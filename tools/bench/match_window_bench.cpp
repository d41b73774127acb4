// Measures a busy match in a real window at 1280x720, the way other 2D games were
// measured here: the game is launched, its resident memory is read two seconds in,
// and every presented frame is timed by the game itself (--bench-frames). Play is
// pressed with xdotool as a player would, and the fish is steered and rushed with
// the keys while the bots fight. Prints frames a second, the 99th-percentile frame
// interval and work time, and memory, as medians over the runs; with --uncapped the
// frames run unpaced, as fast as they go.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

struct Frame {
    double at, work;
    std::string scene;
};

std::vector<Frame> ReadFrames(const std::string& path) {
    std::vector<Frame> frames;
    std::ifstream in(path);
    Frame f;
    while (in >> f.at >> f.work >> f.scene) frames.push_back(f);
    return frames;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

int Run(const std::string& command) { return std::system(command.c_str()); }

struct Result {
    double fps = 0, p99Interval = 0, p99Work = 0, rssAt2s = 0, rssMatch = 0;
    bool ok = false;
};

Result PlayOne(const std::string& game, bool uncapped, int run) {
    Result r;
    auto profile = std::filesystem::temp_directory_path() / ("bladefin_window_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(profile);
    std::filesystem::create_directories(profile);
    std::ofstream(profile / "prefs.json") << R"({"IsFinishTutorial": 1, "USER_PLAYED_COUNT": 12})";
    std::ofstream(profile / "settings.json") << R"({"network": true, "ads": "none"})";
    std::string log = (profile / "frames.txt").string();
    std::string profileArg = "--profile=" + profile.string(), logArg = "--bench-frames=" + log;
    std::vector<char*> args = {const_cast<char*>(game.c_str()), const_cast<char*>(profileArg.c_str()),
                               const_cast<char*>("--size=1280x720"), const_cast<char*>(logArg.c_str())};
    if (uncapped) args.push_back(const_cast<char*>("--bench-uncapped"));
    args.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, game.c_str(), nullptr, nullptr, args.data(), environ) != 0) return r;
    Sleep(2);
    r.rssAt2s = ResidentMiB(pid);
    // Play is pressed every two seconds until the match scene comes up: start-up's
    // waits decide when the home screen is there, and a press on the loading view
    // or the matchmaking screen does nothing.
    std::string window = "$(xdotool search --sync --pid " + std::to_string(pid) + " | head -n 1)";
    Run("xdotool windowactivate --sync " + window + " >/dev/null 2>&1");
    double matchStart = -1;
    for (int i = 0; i < 600 && matchStart < 0; ++i) {
        if (i % 20 == 0) Run("xdotool mousemove --window " + window + " 640 593 click 1");
        Sleep(0.1);
        for (const Frame& f : ReadFrames(log))
            if (f.scene == "GamePlay") {
                matchStart = f.at;
                break;
            }
    }
    if (matchStart < 0) {
        std::fprintf(stderr, "run %d: the match never started\n", run);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return r;
    }
    Sleep(2);
    r.rssMatch = ResidentMiB(pid);
    const char* keys[] = {"d", "s", "a", "w"};
    for (int step = 0; step < 20; ++step) {
        std::string key = keys[step % 4];
        Run("xdotool keydown --window " + window + " " + key);
        if (step % 3 == 0) Run("xdotool key --window " + window + " --delay 400 space");
        Sleep(1.6);
        Run("xdotool keyup --window " + window + " " + key);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // The busy part: from 5 s after the match scene came up to the end.
    std::vector<Frame> frames = ReadFrames(log);
    std::vector<double> intervals, work;
    double first = -1, last = -1, previous = -1;
    for (const Frame& f : frames) {
        if (f.scene != "GamePlay" || f.at < matchStart + 5) {
            previous = -1;
            continue;
        }
        if (first < 0) first = f.at;
        last = f.at;
        if (previous >= 0) intervals.push_back(f.at - previous);
        work.push_back(f.work);
        previous = f.at;
    }
    std::filesystem::remove_all(profile);
    if (intervals.size() < 60) {
        std::fprintf(stderr, "run %d: only %zu match frames were timed\n", run, intervals.size());
        return r;
    }
    r.fps = static_cast<double>(intervals.size()) / (last - first);
    r.p99Interval = Percentile(intervals, 0.99) * 1000;
    r.p99Work = Percentile(work, 0.99) * 1000;
    r.ok = true;
    std::printf("run %d%s: %.1f fps, p99 interval %.2f ms, p99 work %.2f ms, RSS %.1f MiB at 2 s, %.1f MiB in the match\n",
                run, uncapped ? " (unpaced)" : "", r.fps, r.p99Interval, r.p99Work, r.rssAt2s, r.rssMatch);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s path/to/bladefin [runs] [--uncapped]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const bool uncapped = argc > 3 && std::string(argv[3]) == "--uncapped";
    std::vector<double> fps, p99i, p99w, rss2, rssm;
    for (int i = 0; i < runs; ++i) {
        Result r = PlayOne(game, uncapped, i + 1);
        if (!r.ok) return 1;
        fps.push_back(r.fps);
        p99i.push_back(r.p99Interval);
        p99w.push_back(r.p99Work);
        rss2.push_back(r.rssAt2s);
        rssm.push_back(r.rssMatch);
    }
    std::printf("match window%s: median %.1f fps, p99 interval %.2f ms, p99 work %.2f ms, RSS %.1f MiB at 2 s and "
                "%.1f MiB in the match, over %d runs\n",
                uncapped ? " (unpaced)" : "", Median(fps), Median(p99i), Median(p99w), Median(rss2), Median(rssm), runs);
    return 0;
}
