// The embedded default: one SQLite file, one connection, one writer at a time.
#include "nodes.h"

#include <sqlite3.h>

#include <filesystem>
#include <mutex>

namespace store {

namespace {

class SqliteNodes final : public Nodes {
public:
    explicit SqliteNodes(sqlite3* db) : db_(db) {}
    // Statements are finalized first because sqlite3_close refuses a connection that still has
    // them. Finalizing null does nothing, so this also serves a store whose Prepare stopped
    // halfway.
    ~SqliteNodes() override {
        sqlite3_finalize(read_);
        sqlite3_finalize(insert_);
        sqlite3_finalize(update_);
        sqlite3_close(db_);
    }

    bool Prepare(std::string& error) {
        // WAL with synchronous=FULL syncs the log at each commit, so a landed write is on disk
        // before CompareAndSet returns.
        const char* setup =
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
            "CREATE TABLE IF NOT EXISTS nodes (name TEXT PRIMARY KEY, value TEXT NOT NULL, version INTEGER NOT NULL);";
        char* message = nullptr;
        if (sqlite3_exec(db_, setup, nullptr, nullptr, &message) != SQLITE_OK) {
            error = message ? message : "setup failed";
            sqlite3_free(message);
            return false;
        }
        sqlite3_busy_timeout(db_, 5000);
        // Compiled after the setup, since the statements name the table it creates. The numbering
        // is shared (?1 name, ?2 value, ?3 expected version), so CompareAndSet binds either write
        // alike.
        return Statement("SELECT value, version FROM nodes WHERE name = ?1", &read_, error) &&
               Statement("INSERT INTO nodes (name, value, version) VALUES (?1, ?2, 1)", &insert_, error) &&
               Statement("UPDATE nodes SET value = ?2, version = version + 1 WHERE name = ?1 AND version = ?3", &update_,
                         error);
    }

    Node Read(const std::string& name) override {
        std::lock_guard lock(mutex_);
        return ReadLocked(name);
    }

    bool CompareAndSet(const std::string& name, std::int64_t expected, const std::string& value, Node& now) override {
        std::lock_guard lock(mutex_);
        // IMMEDIATE takes SQLite's write lock before the version is read, so no other connection
        // can write between the check and the write. A failure here throws outside the try, as
        // there is no transaction to roll back yet.
        Exec("BEGIN IMMEDIATE");
        try {
            Node current = ReadLocked(name);
            if (current.version != expected) {
                Exec("ROLLBACK");
                now = current;
                return false;
            }
            // ReadLocked gives version 0 for a missing row, so expected 0 inserts the row at
            // version 1, while expected 3 updates it to 4. Both agree with the expected + 1
            // reported below.
            sqlite3_stmt* write = expected == 0 ? insert_ : update_;
            sqlite3_reset(write);
            sqlite3_bind_text(write, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(write, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            if (expected != 0) sqlite3_bind_int64(write, 3, expected);
            if (sqlite3_step(write) != SQLITE_DONE) throw StoreUnavailable(sqlite3_errmsg(db_));
            Exec("COMMIT");
        } catch (...) {
            // Not through Exec: a rollback that fails must not throw over the error being passed
            // on.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        now.value = value;
        now.version = expected + 1;
        return true;
    }

private:
    bool Statement(const char* sql, sqlite3_stmt** out, std::string& error) {
        if (sqlite3_prepare_v2(db_, sql, -1, out, nullptr) == SQLITE_OK) return true;
        error = sqlite3_errmsg(db_);
        return false;
    }

    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw StoreUnavailable(sqlite3_errmsg(db_));
    }

    // The caller holds mutex_, which is not recursive; it also keeps two threads from stepping the
    // shared read_ at once.
    Node ReadLocked(const std::string& name) {
        // A read that threw left the statement unreset, and SQLite refuses to bind one in that
        // state.
        sqlite3_reset(read_);
        sqlite3_bind_text(read_, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        Node node;
        int step = sqlite3_step(read_);
        if (step == SQLITE_ROW) {
            node.value = reinterpret_cast<const char*>(sqlite3_column_text(read_, 0));
            node.version = sqlite3_column_int64(read_, 1);
        } else if (step != SQLITE_DONE) {
            throw StoreUnavailable(sqlite3_errmsg(db_));
        }
        // Ends the read, so no lock outlives the call. The column text is valid only until here,
        // hence the copy into node above.
        sqlite3_reset(read_);
        return node;
    }

    sqlite3* db_;
    sqlite3_stmt* read_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
    std::mutex mutex_;
};

}  // namespace

std::unique_ptr<Nodes> OpenSqlite(const std::string& dataDir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    const std::string file = (std::filesystem::path(dataDir) / "leaderboard.sqlite3").string();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it carries the message and
        // must still be closed, in that order.
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    // From here nodes owns db, so a failed Prepare closes it through the destructor.
    auto nodes = std::make_unique<SqliteNodes>(db);
    if (!nodes->Prepare(error)) return nullptr;
    return nodes;
}

}  // namespace store
