// The game without a window, driven by a script or standard input, on a virtual
// clock at 60 frames a second. The same seed, date, profile and script give the
// same run.
#include "game_world.h"
#include "app/launch_options.h"
#include "playtest.h"

#include "engine/core/log.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

// Exits with 0 after a run without faults, 1 if a callback threw or a script line failed, 2 for a
// bad size, date or script path, and 3 if the game does not boot. Bad options leave earlier with
// the option parser's own code.
int main(int argc, char** argv) {
    CLI::App cli{"Bladefin playtest"};
    std::string profile, size = "1280x720", date, script;
    std::uint64_t seed = 1;
    cli.add_option("--profile", profile, "profile folder");
    cli.add_option("--seed", seed, "random seed");
    cli.add_option("--size", size, "window size WxH");
    cli.add_option("--date", date, "start date, ISO 8601");
    cli.add_option("script", script, "script file (default: standard input)");
    CLI11_PARSE(cli, argc, argv);

    bladefin::GameOptions options;
    if (!bladefin::ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "bad --size '%s'\n", size.c_str());
        return 2;
    }
    if (!date.empty()) {
        options.date = bladefin::ParseIsoDate(date);
        if (!options.date) {
            std::fprintf(stderr, "bad --date '%s'\n", date.c_str());
            return 2;
        }
    }
    options.profileDir = profile;
    // Seed 0 is turned into 1, so it gives the same run as the default.
    options.seed = seed == 0 ? 1 : seed;
    options.headless = true;
    options.virtualClock = true;

    bladefin::GameWorld world(options);
    if (!world.Boot()) return 3;
    bladefin::Playtest playtest(world);

    std::ifstream file;
    bool fromFile = !script.empty();
    if (fromFile) {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "cannot open script '%s'\n", script.c_str());
            return 2;
        }
    }
    std::istream& in = fromFile ? static_cast<std::istream&>(file) : std::cin;
    bool scriptFailed = false;
    std::string line;
    // The quit checks come before the read, so no further line is taken from the input once the
    // game or the script has ended.
    while (!playtest.Quit() && !world.QuitRequested() && std::getline(in, line)) {
        std::string reply = playtest.Run(line);
        std::fwrite(reply.data(), 1, reply.size(), stdout);
        std::fputc('\n', stdout);
        // Flushed after each reply so that a program driving this through a pipe gets the answer
        // before it sends the next line.
        std::fflush(stdout);
        // A script file stops at its first failed reply, while standard input carries on. The test
        // is on the text's beginning, so replies must keep "ok" as their first key, without
        // spaces.
        if (fromFile && reply.rfind("{\"ok\":false", 0) == 0) {
            scriptFailed = true;
            break;
        }
    }
    // Closed before the faults are counted, so that exceptions caught during shutdown also affect
    // the exit code.
    world.Close();
    int faults = engine::Faults::Count();
    if (faults > 0) std::fprintf(stderr, "playtest: %d exception(s) caught at callback boundaries\n", faults);
    return (faults > 0 || scriptFailed) ? 1 : 0;
}
