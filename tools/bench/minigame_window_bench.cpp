// Measures each physical mini game in a real window at 1280x720: the game is
// launched on a profile whose road reached the mini game, Play is pressed with
// xdotool once the home screen is on top (a popup over it is closed with the back
// key), and the game is played with the mouse as a player plays it: the shield
// drop's arch chosen and dragged onto the fish, the drawn shield's wall drawn at
// each gate. Every presented frame is timed by the game itself (--bench-frames).
// Prints, for each game, frames a second and the median and 99th-percentile frame
// interval and work time over the frames in its scene, as medians over the runs.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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


// One line of the game's frame log: when it was presented, its work, the scene and
// the view on top, then the named parts (milliseconds) and counts of the frame.
struct Frame {
    double at = 0, work = 0;
    std::string scene, top;
    std::vector<double> values;
};

struct FrameLog {
    std::vector<std::string> columns;  // names of `values`
    std::vector<Frame> frames;
    int Column(const std::string& name) const {
        auto it = std::find(columns.begin(), columns.end(), name);
        return it == columns.end() ? -1 : static_cast<int>(it - columns.begin());
    }
};

FrameLog ReadFrames(const std::string& path) {
    FrameLog log;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        if (line.rfind("#", 0) == 0) {
            std::string name;
            fields >> name;  // the mark
            for (int i = 0; i < 4 && fields >> name; ++i) {}
            log.columns.clear();
            while (fields >> name) log.columns.push_back(name);
            continue;
        }
        Frame f;
        if (!(fields >> f.at >> f.work >> f.scene >> f.top)) continue;  // a line half written
        for (double v; fields >> v;) f.values.push_back(v);
        if (f.values.size() != log.columns.size()) continue;
        log.frames.push_back(std::move(f));
    }
    return log;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

int Run(const std::string& command) { return std::system(command.c_str()); }

struct Result {
    double fps = 0, p50Interval = 0, p99Interval = 0, p99Work = 0;
    bool ok = false;
};

// Presses Play once home is on top until the mini game's scene comes up; the
// time of its first frame there, or -1.
double ReachScene(pid_t pid, const std::string& window, const std::string& log, const std::string& scene) {
    double lastPlay = -10, lastBack = -10;
    for (int i = 0; i < 600; ++i) {
        Sleep(0.1);
        if (waitpid(pid, nullptr, WNOHANG) == pid) return -1;
        FrameLog frames = ReadFrames(log);
        if (frames.frames.empty()) continue;
        for (const Frame& f : frames.frames)
            if (f.scene == scene) return f.at;
        const Frame& now = frames.frames.back();
        if (now.scene != "Main") continue;
        double t = i * 0.1;
        if (now.top == "ChoseFish" && t - lastPlay >= 2) {
            Run("xdotool mousemove --window " + window + " 640 593 click 1");
            lastPlay = t;
        } else if (now.top != "ChoseFish" && now.top != "Loading" && now.top != "-" && t - lastBack >= 1) {
            Run("xdotool key --window " + window + " Escape");
            lastBack = t;
        }
    }
    return -1;
}

// A mouse drag through window points, a move every few pixels.
void Drag(const std::string& window, const std::vector<std::pair<int, int>>& points) {
    std::string cmd = "xdotool mousemove --window " + window + " " + std::to_string(points[0].first) + " " +
                      std::to_string(points[0].second) + " mousedown 1";
    for (std::size_t i = 1; i < points.size(); ++i) {
        auto [ax, ay] = points[i - 1];
        auto [bx, by] = points[i];
        int n = std::max(1, static_cast<int>(std::hypot(bx - ax, by - ay) / 10));
        for (int k = 1; k <= n; ++k)
            cmd += " sleep 0.016 mousemove --window " + window + " " + std::to_string(ax + (bx - ax) * k / n) + " " +
                   std::to_string(ay + (by - ay) * k / n);
    }
    cmd += " mouseup 1";
    Run(cmd);
}

Result PlayOne(const std::string& game, int which, int run) {
    Result r;
    const std::string id = which == 2 ? "Minigame2_1" : "Minigame3_1";
    const std::string scene = which == 2 ? "Minigame2" : "Minigame3";
    auto profile = std::filesystem::temp_directory_path() / ("bladefin_minigame_window_" + std::to_string(::getpid()));
    std::filesystem::remove_all(profile);
    std::filesystem::create_directories(profile);
    // A returning player whose road has just reached the mini game.
    std::ofstream(profile / "prefs.json")
        << R"({"IsFinishTutorial": 1, "USER_PLAYED_COUNT": 12, "USER_DATA_PREF": "{\"CurMiniGame\": \")" << id
        << R"(\", \"CurrMiniGameLevel\": 1, \"listMinigamePassProgression\": [\")" << id << R"(\"]}"})";
    std::ofstream(profile / "settings.json") << R"({"network": false, "ads": "none"})";
    std::string log = (profile / "frames.txt").string();
    std::string profileArg = "--profile=" + profile.string(), logArg = "--bench-frames=" + log;
    std::vector<char*> args = {const_cast<char*>(game.c_str()), const_cast<char*>(profileArg.c_str()),
                               const_cast<char*>("--size=1280x720"), const_cast<char*>(logArg.c_str()), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, game.c_str(), nullptr, nullptr, args.data(), environ) != 0) return r;
    Sleep(2);
    std::string window = "$(xdotool search --sync --pid " + std::to_string(pid) + " | head -n 1)";
    Run("xdotool windowactivate --sync " + window + " >/dev/null 2>&1");
    double start = ReachScene(pid, window, log, scene);
    if (start < 0) {
        std::fprintf(stderr, "run %d: %s never started\n", run, scene.c_str());
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return r;
    }
    Sleep(2.5);
    if (which == 2) {
        Run("xdotool mousemove --window " + window + " 640 656 click 1");
        Sleep(0.5);
        Drag(window, {{760, 84}, {700, 200}, {600, 350}, {520, 402}});
        Sleep(10);
    } else {
        Drag(window, {{780, 90}, {820, 300}, {840, 400}, {820, 520}, {780, 630}});
        Sleep(20);
        Drag(window, {{780, 90}, {820, 300}, {840, 400}, {820, 520}, {780, 630}});
        Sleep(14);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    FrameLog all = ReadFrames(log);
    std::filesystem::remove_all(profile);
    std::vector<double> intervals, work;
    double first = -1, last = -1, previous = -1;
    for (const Frame& f : all.frames) {
        if (f.scene != scene || f.at < start + 2) {
            previous = -1;
            continue;
        }
        if (first < 0) first = f.at;
        last = f.at;
        if (previous >= 0) intervals.push_back(f.at - previous);
        work.push_back(f.work);
        previous = f.at;
    }
    if (intervals.size() < 60) {
        std::fprintf(stderr, "run %d: only %zu frames were timed\n", run, intervals.size());
        return r;
    }
    r.fps = static_cast<double>(intervals.size()) / (last - first);
    r.p50Interval = Percentile(intervals, 0.5) * 1000;
    r.p99Interval = Percentile(intervals, 0.99) * 1000;
    r.p99Work = Percentile(work, 0.99) * 1000;
    r.ok = true;
    std::printf("%s run %d: %.1f fps, interval median %.2f ms, p99 %.2f ms, p99 work %.2f ms\n", scene.c_str(), run, r.fps,
                r.p50Interval, r.p99Interval, r.p99Work);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s path/to/bladefin [runs]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    for (int which = 2; which <= 3; ++which) {
        std::vector<double> fps, p50, p99, work;
        for (int i = 0; i < runs; ++i) {
            Result r = PlayOne(game, which, i + 1);
            if (!r.ok) return 1;
            fps.push_back(r.fps);
            p50.push_back(r.p50Interval);
            p99.push_back(r.p99Interval);
            work.push_back(r.p99Work);
        }
        std::printf("%s window: median %.1f fps, interval median %.2f ms, p99 %.2f ms, p99 work %.2f ms, over %d runs\n",
                    which == 2 ? "shield drop" : "drawn shield", Median(fps), Median(p50), Median(p99), Median(work), runs);
    }
    return 0;
}
