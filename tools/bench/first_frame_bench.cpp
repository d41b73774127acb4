// Measures the time from exec to the first presented frame that shows the
// loading view: starts the game in a window (on the display of the environment)
// several times and prints the median.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Handed to the game so that it inherits the display settings.
extern char** environ;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s path/to/bladefin [runs]\n", argv[0]);
        return 2;
    }
    // Text that isn't a number counts as 0 and so gives one run.
    int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        // The process id keeps benches running side by side apart. The folder is removed after
        // each run, so the next one doesn't start from its leftovers.
        std::string profile = "/tmp/bladefin_first_frame_" + std::to_string(::getpid());
        int out[2];
        if (pipe(out) != 0) return 1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The game's stdout becomes the pipe, which is how its "first-view" line gets here.
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string profileArg = "--profile=" + profile;
        char* args[] = {argv[1], const_cast<char*>(profileArg.c_str()), const_cast<char*>("--bench-first-view"), nullptr};
        // Taken right before the spawn, so process creation and loading count towards the time.
        auto start = std::chrono::steady_clock::now();
        pid_t pid;
        if (posix_spawn(&pid, argv[1], &actions, nullptr, args, environ) != 0) {
            std::perror("spawn");
            return 1;
        }
        // The parent's copy of the write end has to go, or read would never report the end of the
        // output after the game exits.
        close(out[1]);
        char buf[64];
        std::string got;
        double seconds = -1;
        ssize_t n;
        // Text is collected because the marker can be split between two reads. Reading goes on
        // after it is found, until the game closes its output, but the time is taken just once.
        while ((n = read(out[0], buf, sizeof buf)) > 0) {
            got.append(buf, static_cast<std::size_t>(n));
            if (got.find("first-view") != std::string::npos && seconds < 0)
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
        std::string rm = "rm -rf '" + profile + "'";
        if (std::system(rm.c_str()) != 0) return 1;
        // Still -1 when the output ended without the marker; one such run ends the bench without a
        // result.
        if (seconds < 0) {
            std::fprintf(stderr, "the game never showed its loading view\n");
            return 1;
        }
        times.push_back(seconds);
    }
    // Sorting puts the minimum first, the maximum last and the median in the middle.
    std::sort(times.begin(), times.end());
    std::printf("exec to the first presented frame of the loading view: median %.3f s over %d runs (min %.3f, max %.3f)\n",
                times[times.size() / 2], runs, times.front(), times.back());
    return 0;
}
