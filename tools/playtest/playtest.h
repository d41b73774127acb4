#pragma once
#include <chrono>
// The playtest's command interpreter: one command a line, one line of JSON back.
// It acts only as a player can, through touches and keys.
#include "expectation.h"
#include "playtest_world.h"

#include <string>
#include <vector>

namespace bladefin {

class Playtest {
public:
    explicit Playtest(PlaytestWorld& world) : world_(world) {}
    // Runs one command line and returns its JSON reply (no newline).
    std::string Run(const std::string& line);
    bool Quit() const { return quit_; }

private:
    std::chrono::steady_clock::time_point lastOnlineFrame_{};
    std::string Wait(double seconds);
    std::string Until(const std::string& kind, const std::string& what, double seconds);
    // Runs until an expectation holds, as `expect` words it.
    std::string UntilExpected(const std::vector<std::string>& words, double seconds);
    std::string Tap(const std::string& target);
    std::string Monkey(double seconds);
    std::string Dump();
    void Frames(int n);
    int FramesFor(double seconds) const;

    PlaytestWorld& world_;
    bool quit_ = false;
    KeptNumbers kept_;  // numbers remembered by `keep`, for later `expect`s
};

}  // namespace bladefin
