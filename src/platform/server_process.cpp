/*
 * Starts a server program as a child process, learns its port from the first line it prints, and
 * ends it again. Start gives the child a pipe as standard output and reads it until a newline or
 * the deadline. pid_ holds the child between Start and Stop; Start calls Stop first and the
 * destructor calls it last, so one object has at most one child.
 */
#include "platform/server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

extern char** environ;

namespace platform {

std::string ServerProcess::OwnFolder() {
    std::error_code ec;
    // For /opt/game/bin/play this leads to /opt/game/bin; when the link cannot be read, the
    // working directory stands in.
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : self.parent_path().string();
}

bool ServerProcess::Start(const std::string& program, const std::vector<std::string>& args, double seconds,
                          std::string& error) {
    Stop();
    const std::string path =
        program.find('/') != std::string::npos ? program : (std::filesystem::path(OwnFolder()) / program).string();
    if (access(path.c_str(), X_OK) != 0) {
        error = path + " is not there";
        return false;
    }
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        error = "no pipe";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends close on exec, but the dup2 copy does not, so the child keeps it as standard
    // output.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or a child that exits early would never show up as end
    // of file in read.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        error = "could not start " + path;
        return false;
    }
    pid_ = pid;
    // Its first line says where it listens.
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (line.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd p{out[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buf[128];
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<std::size_t>(n));
    }
    close(out[0]);
    auto colon = line.rfind(':');
    if (!line.starts_with("listening on ") || colon == std::string::npos) {
        Stop();
        error = program + " did not say where it listens";
        return false;
    }
    port_ = std::atoi(line.c_str() + colon + 1);
    return port_ > 0;
}

int ServerProcess::Stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    // It ends in a moment; one that hangs is not allowed to hold up the game's quit.
    bool ended = false;
    // 500 tries of 10 ms make the 5 s; a waitpid that succeeds also reaps the child, so no zombie
    // stays.
    for (int i = 0; i < 500 && !ended; ++i) {
        ended = waitpid(pid_, &status, WNOHANG) == pid_;
        if (!ended) usleep(10000);
    }
    if (!ended) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    port_ = -1;
    // A child that exits with 3 gives 3; one ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ServerProcess::~ServerProcess() { Stop(); }

}  // namespace platform
