#pragma once
// One of the game's own server programs, started beside the game on loopback and
// ended with it: it is looked for in the game's own folder, started with a free
// port, and its "listening on HOST:PORT" line gives the address.
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

class ServerProcess {
public:
    ServerProcess() = default;
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts `program` (a name in the game's folder, or a path) with `args`; waits
    // at most `seconds` for its address. False, with `error`, when it could not.
    bool Start(const std::string& program, const std::vector<std::string>& args, double seconds, std::string& error);
    // SIGTERM to its process id, then waits for it (5 s at most, then SIGKILL): its
    // exit status, or -1 when it did not end by exiting (or was not running).
    int Stop();
    bool Running() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    int Port() const { return port_; }

    // The folder of the running program.
    static std::string OwnFolder();

private:
    pid_t pid_ = -1;
    int port_ = -1;
};

}  // namespace platform
