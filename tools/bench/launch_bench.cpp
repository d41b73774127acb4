// Measures a returning player's launch: the time from exec to the first frame
// that shows the home screen, in a window (on the display of the environment),
// with the default settings and with the network off, each as the median of
// several runs. The profile is a player past the tutorial matches; start-up's own
// fixed pauses (from the content's configs/startup.json) are printed beside.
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

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

// Seconds from exec to the "home" line, or -1 when it never came.
double OneLaunch(const std::string& game, const std::string& profile) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string profileArg = "--profile=" + profile;
    char* args[] = {const_cast<char*>(game.c_str()), const_cast<char*>(profileArg.c_str()),
                    const_cast<char*>("--bench-home"), nullptr};
    auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, game.c_str(), &actions, nullptr, args, environ) != 0) {
        std::perror("spawn");
        return -1;
    }
    close(out[1]);
    char buf[256];
    std::string got;
    double seconds = -1;
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) {
        got.append(buf, static_cast<std::size_t>(n));
        if (seconds < 0 && got.find("home\n") != std::string::npos)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return seconds;
}

double FixedPauses(const std::string& game) {
    std::ifstream in(std::filesystem::path(game).parent_path() / "content/configs/startup.json");
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) return -1;
    double sum = 0;
    for (const char* key : {"afterDocumentWait", "afterLanguageWait", "afterRoadWait", "afterPoolsWait", "beforeHomeWait"})
        sum += json.value(key, 0.0);
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s path/to/bladefin [runs]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    struct Setup {
        const char* name;
        const char* settings;  // settings.json, or none
    };
    const Setup setups[] = {{"default settings", nullptr},
                            {"no ad fill", R"({"ads": "none"})"},
                            {"network off", R"({"network": false})"}};
    std::printf("start-up's fixed pauses: %.3f s\n", FixedPauses(game));
    for (const Setup& setup : setups) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            auto profile = std::filesystem::temp_directory_path() /
                           ("bladefin_launch_" + std::to_string(::getpid()) + "_" + std::to_string(run));
            std::filesystem::remove_all(profile);
            std::filesystem::create_directories(profile);
            // Past the tutorial matches, so the run ends at home, not in a tutorial
            // match. With the ads on, such a player is shown the launch's app-open ad
            // (its card stays for the "adShowSeconds" setting, counted here).
            std::ofstream(profile / "prefs.json") << R"({"IsFinishTutorial": 1, "USER_PLAYED_COUNT": 5})";
            if (setup.settings) std::ofstream(profile / "settings.json") << setup.settings;
            double seconds = OneLaunch(game, profile.string());
            std::filesystem::remove_all(profile);
            if (seconds < 0) {
                std::fprintf(stderr, "the game never reached the home screen (%s)\n", setup.name);
                return 1;
            }
            times.push_back(seconds);
        }
        std::sort(times.begin(), times.end());
        std::printf("exec to the home screen, returning player, %s: median %.3f s over %d runs (min %.3f, max %.3f)\n",
                    setup.name, times[times.size() / 2], runs, times.front(), times.back());
    }
    return 0;
}
