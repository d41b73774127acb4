// Several server processes over one PostgreSQL database: each write is one
// statement that lands only while the node has the version it was computed from,
// so the database itself orders racing writers.
#include "nodes.h"

#include <libpq-fe.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace store {

namespace {

class PostgresNodes final : public Nodes {
public:
    ~PostgresNodes() override {
        for (PGconn* c : all_) PQfinish(c);
    }

    bool Open(const std::string& conninfo, int connections, std::string& error) {
        for (int i = 0; i < std::max(1, connections); ++i) {
            PGconn* c = PQconnectdb(conninfo.c_str());
            if (PQstatus(c) != CONNECTION_OK) {
                // libpq's message names the server, not the credentials.
                error = PQerrorMessage(c);
                PQfinish(c);
                return false;
            }
            // The server's notices ("already exists, skipping") are not the store's news.
            PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
            all_.push_back(c);
            free_.push_back(c);
        }
        Lease lease(*this);
        PGresult* r = PQexec(lease.conn,
                             "CREATE TABLE IF NOT EXISTS nodes (name TEXT PRIMARY KEY, value TEXT NOT NULL, "
                             "version BIGINT NOT NULL)");
        bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        if (!ok) error = PQresultErrorMessage(r);
        PQclear(r);
        // Two processes creating the table at once: the loser finds it made.
        if (!ok && error.find("already exists") != std::string::npos) ok = true;
        return ok;
    }

    Node Read(const std::string& name) override {
        Lease lease(*this);
        return ReadWith(lease.conn, name);
    }

    bool CompareAndSet(const std::string& name, std::int64_t expected, const std::string& value, Node& now) override {
        Lease lease(*this);
        const std::string expectedText = std::to_string(expected);
        const char* params[3] = {name.c_str(), value.c_str(), expectedText.c_str()};
        const char* sql = expected == 0
                              ? "INSERT INTO nodes (name, value, version) VALUES ($1, $2, 1) ON CONFLICT (name) DO NOTHING "
                                "RETURNING version"
                              : "UPDATE nodes SET value = $2, version = version + 1 WHERE name = $1 AND version = $3 "
                                "RETURNING version";
        PGresult* r = PQexecParams(lease.conn, sql, expected == 0 ? 2 : 3, nullptr, params, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::string why = PQresultErrorMessage(r);
            PQclear(r);
            lease.Broken();
            throw StoreUnavailable(why);
        }
        const bool landed = PQntuples(r) == 1;
        PQclear(r);
        if (landed) {
            now.value = value;
            now.version = expected + 1;
            return true;
        }
        now = ReadWith(lease.conn, name);
        return false;
    }

private:
    // A connection taken from the pool for one request, and given back after.
    struct Lease {
        explicit Lease(PostgresNodes& pool) : pool(pool) {
            std::unique_lock lock(pool.mutex_);
            pool.available_.wait(lock, [&] { return !pool.free_.empty(); });
            conn = pool.free_.back();
            pool.free_.pop_back();
        }
        ~Lease() {
            // A connection that went bad is reset before anyone else gets it.
            if (broken && PQstatus(conn) != CONNECTION_OK) PQreset(conn);
            std::lock_guard lock(pool.mutex_);
            pool.free_.push_back(conn);
            pool.available_.notify_one();
        }
        void Broken() { broken = true; }
        PostgresNodes& pool;
        PGconn* conn = nullptr;
        bool broken = false;
    };

    Node ReadWith(PGconn* conn, const std::string& name) {
        const char* params[1] = {name.c_str()};
        PGresult* r = PQexecParams(conn, "SELECT value, version FROM nodes WHERE name = $1", 1, nullptr, params, nullptr,
                                   nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::string why = PQresultErrorMessage(r);
            PQclear(r);
            throw StoreUnavailable(why);
        }
        Node node;
        if (PQntuples(r) == 1) {
            node.value = PQgetvalue(r, 0, 0);
            node.version = std::stoll(PQgetvalue(r, 0, 1));
        }
        PQclear(r);
        return node;
    }

    std::vector<PGconn*> all_, free_;
    std::mutex mutex_;
    std::condition_variable available_;
};

}  // namespace

std::unique_ptr<Nodes> OpenPostgres(const std::string& conninfo, int connections, std::string& error) {
    auto nodes = std::make_unique<PostgresNodes>();
    if (!nodes->Open(conninfo, connections, error)) return nullptr;
    return nodes;
}

}  // namespace store
