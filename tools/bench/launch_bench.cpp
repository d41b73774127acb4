// Measures a returning player's launch: the time from exec to the first frame
// that shows the home screen, in a window (on the display of the environment),
// each as the median of several runs: with the default settings, once with the
// start-up advert card left to run out and once closed by its close button (tapped
// with xdotool the moment the game says the card is up), with no ad fill and with
// the network off. The profile is a player past the tutorial matches; start-up's
// own fixed pauses (from the content's configs/startup.json) are printed beside.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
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

// The card's close button at 1280x720: top right, 80 and 70 reference units in
// from the corner of the 1920x1080 canvas, scaled by two thirds.
constexpr int kCloseX = 1227, kCloseY = 47;

void TapClose(pid_t pid) {
    std::string window = "$(xdotool search --sync --pid " + std::to_string(pid) + " | head -n 1)";
    std::string command = "xdotool mousemove --window " + window + " " + std::to_string(kCloseX) + " " +
                          std::to_string(kCloseY) + " click 1 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "xdotool failed\n");
}

// Seconds from exec to the "home" line, or -1 when it never came. With closeCard,
// an advert card that comes up on the way is closed at once.
double OneLaunch(const std::string& game, const std::string& profile, bool closeCard, bool& sawCard) {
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
        if (!sawCard && got.find("ad-card\n") != std::string::npos) {
            sawCard = true;
            if (closeCard) TapClose(pid);
        }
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
        bool closeCard;
    };
    const Setup setups[] = {{"default settings, advert card left to run out", nullptr, false},
                            {"default settings, advert card closed at once", nullptr, true},
                            {"no ad fill", R"({"ads": "none"})", false},
                            {"network off", R"({"network": false})", false}};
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
            bool sawCard = false;
            double seconds = OneLaunch(game, profile.string(), setup.closeCard, sawCard);
            if (setup.closeCard && !sawCard) std::fprintf(stderr, "no advert card came up to close (%s)\n", setup.name);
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
