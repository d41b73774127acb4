#pragma once
// A PostgreSQL cluster of the test's own (Debian's postgresql), in a scratch folder,
// reached by its socket there and ended by the process id it records.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class PostgresCluster {
public:
    // `dir`: an empty scratch folder of its own, removed with the cluster.
    explicit PostgresCluster(std::string dir) : dir_(std::move(dir)) {
        for (auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql"))
            if (std::filesystem::exists(entry.path() / "bin/initdb")) bin_ = (entry.path() / "bin").string();
        if (bin_.empty()) return;
        // PostgreSQL refuses to run as root: then the cluster belongs to its own user.
        asUser_ = geteuid() == 0 ? "runuser -u postgres -- " : "";
        if (geteuid() == 0 && std::system(("chown postgres " + dir_).c_str()) != 0) return;
        port_ = 20000 + getpid() % 20000;
        if (std::system((asUser_ + bin_ + "/initdb -D " + dir_ + "/data -A trust -U bladefin >/dev/null 2>&1").c_str()) != 0)
            return;
        std::string start = asUser_ + bin_ + "/pg_ctl -D " + dir_ + "/data -w -l " + dir_ + "/log -o \"-p " +
                            std::to_string(port_) + " -k " + dir_ + " -c listen_addresses=''\" start >/dev/null";
        running_ = std::system(start.c_str()) == 0;
    }
    ~PostgresCluster() {
        if (!running_) return;
        // Ended by the process id its folder records.
        std::ifstream pidFile(dir_ + "/data/postmaster.pid");
        pid_t pid = 0;
        pidFile >> pid;
        if (pid > 0) {
            kill(pid, SIGTERM);
            for (int i = 0; i < 100 && kill(pid, 0) == 0; ++i) usleep(50000);
        }
        std::filesystem::remove_all(dir_);
    }
    bool Running() const { return running_; }
    std::string Conninfo() const {
        return "host=" + dir_ + " port=" + std::to_string(port_) + " dbname=postgres user=bladefin";
    }

private:
    std::string bin_, dir_, asUser_;
    int port_ = 0;
    bool running_ = false;
};

