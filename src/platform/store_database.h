#pragma once
// The cloud database as our store server gives it (bladefin-store): a node is
// read with GET and written with PUT against the version it was read at, so a
// transaction runs its function again on the value that beat it. With no address
// in settings.json the game starts the store itself on loopback, keeping its file
// in the profile folder, the first time it goes online, and ends it on quit.
#include "platform/cloud_database.h"
#include "platform/server_process.h"

#include <memory>

namespace platform {

class FrameQueue;
class Http;

class StoreDatabase final : public CloudDatabase {
public:
    // `url` like "http://127.0.0.1:8080"; empty starts the embedded store, with its
    // data in `dataDir`.
    StoreDatabase(FrameQueue& queue, Http& http, std::string url, std::string dataDir);
    ~StoreDatabase() override;

    void Read(const std::string& path, ReadDone done) override;
    void RunTransaction(const std::string& path, TransactionFunction function, TransactionDone done) override;
    void GoOnline() override;
    void GoOffline() override;
    bool IsConnected() const override { return connected_; }

    // A function that keeps meeting newer values gives up after this many runs.
    static constexpr int kMostReruns = 25;
    // While online and not connected, it tries again this often (real seconds).
    static constexpr double kRetrySeconds = 2.0;
    // A write that met a newer value waits a little, reads the node again and runs
    // again: the wait is a random share of a window that doubles with each re-run
    // (2 ms, 4 ms ... at most 50 ms), so players racing on one node spread out
    // instead of all writing again at once. `draw` is a number in [0, 1).
    static double RerunDelaySeconds(int reruns, double draw);

private:
    struct Transaction;
    void Probe();
    void SetConnected(bool connected);
    bool Address(std::string& error);
    void Attempt(std::shared_ptr<Transaction> t, std::string current, long long version);
    void Fetch(std::shared_ptr<Transaction> t);
    static bool PlainPath(const std::string& path);

    FrameQueue& queue_;
    Http& http_;
    std::string url_;
    std::string dataDir_;
    ServerProcess embedded_;
    bool wantOnline_ = false;
    bool connected_ = false;
    bool probing_ = false;
    engine::Tracked life_;  // owns the replies, so none lands after this is gone
};

}  // namespace platform
