#pragma once
// Where the nodes are kept. Every node has a version, 0 while it was never
// written; a write names the version it was computed from and lands only while
// the node still has it, so two writers racing on one node never lose an update:
// the later one is told what stands and computes again.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace store {

struct Node {
    std::string value = "null";  // JSON text as the store keeps it
    std::int64_t version = 0;
};

// A database that could not answer; the request fails and nothing is written.
struct StoreUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Nodes {
public:
    virtual ~Nodes() = default;
    virtual Node Read(const std::string& name) = 0;
    // Writes `value` when the node's version is still `expected`, in one atomic
    // step; `now` is the node as it stands afterwards (the new version, or what
    // another writer left). True when this write landed.
    virtual bool CompareAndSet(const std::string& name, std::int64_t expected, const std::string& value, Node& now) = 0;
};

// SQLite in `dataDir` (the file leaderboard.sqlite3), for one server process.
std::unique_ptr<Nodes> OpenSqlite(const std::string& dataDir, std::string& error);
// PostgreSQL by libpq's connection string (credentials from the environment or a
// password file, never from the command line), with a pool of `connections`;
// several server processes may share one database.
std::unique_ptr<Nodes> OpenPostgres(const std::string& conninfo, int connections, std::string& error);

}  // namespace store
