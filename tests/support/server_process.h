#pragma once
// Starts one of our server programs as its own process, waits for its
// "listening on HOST:PORT" line, and ends it by its process id.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace testing_servers {

class ServerProcess {
public:
    ServerProcess(const std::string& program, std::vector<std::string> args, std::vector<std::string> env = {}) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            close(out[0]);
            close(out[1]);
            for (auto& e : env) putenv(const_cast<char*>(e.c_str()));
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(out[1]);
        out_ = fdopen(out[0], "r");
        char line[256];
        // The first line says where it listens; none means it could not start.
        if (out_ && std::fgets(line, sizeof line, out_)) {
            std::string text = line;
            if (auto colon = text.rfind(':'); text.starts_with("listening on ") && colon != std::string::npos)
                port_ = std::stoi(text.substr(colon + 1));
        }
    }
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }
    pid_t Pid() const { return pid_; }
    // SIGTERM, then its exit status (-1 when it did not end by itself).
    int Stop() {
        if (pid_ <= 0) return status_;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
        if (out_) std::fclose(out_);
        out_ = nullptr;
        return status_;
    }

private:
    pid_t pid_ = -1;
    int port_ = -1;
    int status_ = -1;
    FILE* out_ = nullptr;
};

}  // namespace testing_servers
