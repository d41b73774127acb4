// Measures a busy match in a real window at 1280x720, the way other 2D games were
// measured here: the game is launched, its resident memory is read two seconds in,
// and every presented frame is timed by the game itself (--bench-frames). Play is
// pressed with xdotool as a player would, once the home screen is on top (a popup
// the home screen queued is closed with the back key first), and the fish is
// steered and rushed with the keys while the bots fight. Prints frames a second,
// the 99th-percentile frame interval and work time, and memory, as medians over the
// runs, then where the slow frames' time went; with --uncapped the frames run
// unpaced, as fast as they go. --frames FILE keeps the last run's frame log.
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

double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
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
    double fps = 0, p99Interval = 0, p99Work = 0, rssAt2s = 0, rssMatch = 0;
    FrameLog busy;  // the frames measured
    bool ok = false;
};

// Presses Play once the home screen has stayed on top for a moment (the arrival's
// popups come a little after it, and one whose Buy lies where Play does would take
// the click), and the back key over a popup on it, until the match scene comes up.
// Returns when the match started (-1: never, or the game ended first).
double ReachMatch(pid_t pid, const std::string& window, const std::string& log) {
    double lastPlay = -10, lastBack = -10, homeSince = -1;
    for (int i = 0; i < 600; ++i) {
        Sleep(0.1);
        if (waitpid(pid, nullptr, WNOHANG) == pid) return -1;
        FrameLog frames = ReadFrames(log);
        if (frames.frames.empty()) continue;
        for (const Frame& f : frames.frames)
            if (f.scene == "GamePlay") return f.at;
        const Frame& now = frames.frames.back();
        if (now.scene != "Main") continue;
        double t = i * 0.1;
        if (now.top != "ChoseFish") homeSince = -1;
        else if (homeSince < 0) homeSince = t;
        if (now.top == "ChoseFish" && t - homeSince >= 1.5 && t - lastPlay >= 2) {
            Run("xdotool mousemove --window " + window + " 640 593 click 1");
            lastPlay = t;
        } else if (now.top != "ChoseFish" && now.top != "Loading" && now.top != "-" && t - lastBack >= 1) {
            // A popup over the home screen: each closes on the back key.
            Run("xdotool key --window " + window + " Escape");
            lastBack = t;
        }
    }
    return -1;
}

Result PlayOne(const std::string& game, bool uncapped, int run, const std::string& keep) {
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
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
        std::fprintf(stderr, "run %d: the game ended at once\n", run);
        return r;
    }
    std::string window = "$(xdotool search --sync --pid " + std::to_string(pid) + " | head -n 1)";
    Run("xdotool windowactivate --sync " + window + " >/dev/null 2>&1");
    double matchStart = ReachMatch(pid, window, log);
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
    FrameLog all = ReadFrames(log);
    if (!keep.empty()) std::filesystem::copy_file(log, keep, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(profile);
    r.busy.columns = all.columns;
    std::vector<double> intervals, work;
    double first = -1, last = -1, previous = -1;
    for (const Frame& f : all.frames) {
        if (f.scene != "GamePlay" || f.at < matchStart + 5) {
            previous = -1;
            continue;
        }
        if (first < 0) first = f.at;
        last = f.at;
        if (previous >= 0) intervals.push_back(f.at - previous);
        work.push_back(f.work);
        r.busy.frames.push_back(f);
        previous = f.at;
    }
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

// Where the time of the slow frames went, over every run: the mean of each part
// in the slowest 2 % by work beside its median over all frames, and how many of
// the slow frames had each kind of event (a count column above zero).
void PrintBreakdown(const std::vector<Result>& results) {
    const FrameLog* any = nullptr;
    std::vector<const Frame*> frames;
    for (const Result& r : results) {
        if (r.busy.frames.empty()) continue;
        any = &r.busy;
        for (const Frame& f : r.busy.frames) frames.push_back(&f);
    }
    if (!any || any->columns.empty()) return;
    std::vector<double> work;
    for (const Frame* f : frames) work.push_back(f->work);
    double cut = Percentile(work, 0.98);
    std::vector<const Frame*> slow;
    for (const Frame* f : frames)
        if (f->work >= cut) slow.push_back(f);
    std::printf("slowest 2%% of %zu frames (work >= %.2f ms, %zu frames): each part's mean there, beside all frames\n",
                frames.size(), cut * 1000, slow.size());
    for (std::size_t c = 0; c < any->columns.size(); ++c) {
        const std::string& name = any->columns[c];
        std::vector<double> everywhere;
        double sum = 0;
        int with = 0;
        for (const Frame* f : frames) everywhere.push_back(f->values[c]);
        for (const Frame* f : slow) {
            sum += f->values[c];
            with += f->values[c] > 0;
        }
        double mean = slow.empty() ? 0 : sum / static_cast<double>(slow.size());
        double all = 0;
        for (double v : everywhere) all += v;
        all /= static_cast<double>(everywhere.size());
        if (name.rfind("ms_", 0) == 0)
            std::printf("  %-10s %7.2f ms   median %6.2f ms\n", name.c_str() + 3, mean, Median(everywhere));
        else
            std::printf("  %-10s %7.2f      mean %6.2f, above zero in %d of the slow frames\n", name.c_str(), mean, all,
                        with);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s path/to/bladefin [runs] [--uncapped] [--frames FILE]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    int runs = 3;
    bool uncapped = false;
    std::string keep;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--uncapped") uncapped = true;
        else if (a == "--frames" && i + 1 < argc) keep = argv[++i];
        else runs = std::max(1, std::atoi(a.c_str()));
    }
    std::vector<double> fps, p99i, p99w, rss2, rssm;
    std::vector<Result> results;
    for (int i = 0; i < runs; ++i) {
        Result r = PlayOne(game, uncapped, i + 1, keep);
        if (!r.ok) return 1;
        fps.push_back(r.fps);
        p99i.push_back(r.p99Interval);
        p99w.push_back(r.p99Work);
        rss2.push_back(r.rssAt2s);
        rssm.push_back(r.rssMatch);
        results.push_back(std::move(r));
    }
    std::printf("match window%s: median %.1f fps, p99 interval %.2f ms, p99 work %.2f ms, RSS %.1f MiB at 2 s and "
                "%.1f MiB in the match, over %d runs\n",
                uncapped ? " (unpaced)" : "", Median(fps), Median(p99i), Median(p99w), Median(rss2), Median(rssm), runs);
    PrintBreakdown(results);
    return 0;
}
