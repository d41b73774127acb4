/*
 * Runs reads and optimistic transactions on a store server over HTTP, and keeps track of whether
 * that server answers. GoOnline starts a probe, which settles the address first and repeats on a
 * timer until the store replies; requests made before that fail as offline. A transaction goes
 * from Fetch to Attempt, and back to Fetch after a delay when its write is refused for a newer
 * version. Replies and timers check a shared life token, so they do nothing once the object is
 * gone.
 */
#include "platform/store_database.h"

#include "engine/core/log.h"
#include "platform/frame_queue.h"
#include "platform/http.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace platform {

using nlohmann::json;

// Held by shared pointer in each pending reply or timer, so the function, the callback and the
// re-run count last through every round of one transaction.
struct StoreDatabase::Transaction {
    std::string path;
    TransactionFunction function;
    TransactionDone done;
    int reruns = 0;
};

// Trailing slashes go because each request appends "/nodes/" itself.
StoreDatabase::StoreDatabase(FrameQueue& queue, Http& http, std::string url, std::string dataDir)
    : queue_(queue), http_(http), url_(std::move(url)), dataDir_(std::move(dataDir)) {
    while (!url_.empty() && url_.back() == '/') url_.pop_back();
}

StoreDatabase::~StoreDatabase() = default;

double StoreDatabase::RerunDelaySeconds(int reruns, double draw) {
    // Re-run 1 has a window of 2 ms and re-run 5 one of 32 ms; re-run 6 would have 64 ms and is
    // held to 50 ms. With a draw of 0.5, re-run 3 waits 4 ms.
    const double window = std::min(0.05, 0.001 * std::pow(2.0, std::min(reruns, 16)));
    return window * std::clamp(draw, 0.0, 1.0);
}

namespace {

// The re-runs' spread only; nothing of play depends on it.
double Draw() {
    static std::minstd_rand random{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(random);
}

}  // namespace

// The path is put into the URL without escaping, so only characters that need none are let
// through. A slash is refused too, which keeps a node name to a single segment.
bool StoreDatabase::PlainPath(const std::string& path) {
    if (path.empty() || path.size() > 128) return false;
    // The cast matters: isalnum is undefined for a negative char, which bytes above 127 can be.
    for (char c : path)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

bool StoreDatabase::Address(std::string& error) {
    // A given address, or one found by an earlier call, ends the work here. The embedded store's
    // port is known only after its start, so the address is built last.
    if (!url_.empty()) return true;
    // The embedded store: started once, on loopback, with its file in the profile.
    if (!embedded_.Running() && !embedded_.Start("bladefin-store", {"--port", "0", "--data", dataDir_}, 10, error))
        return false;
    url_ = "http://127.0.0.1:" + std::to_string(embedded_.Port());
    engine::Log::Info("The leaderboard's store runs on {}", url_);
    return true;
}

// Acts on changes only. Listeners hear of it from the queue, not inside the call that noticed the
// change.
void StoreDatabase::SetConnected(bool connected) {
    if (connected_ == connected) return;
    connected_ = connected;
    queue_.Later([this, connected, life = life_.Life()] {
        if (life->alive) ConnectedChanged.Invoke(connected);
    });
    if (!connected && wantOnline_)
        queue_.After(kRetrySeconds, [this, life = life_.Life()] {
            // Conditions are tested when the timer fires, because GoOffline or another probe may
            // have changed them during the wait.
            if (life->alive && wantOnline_ && !connected_) Probe();
        });
}

void StoreDatabase::GoOnline() {
    wantOnline_ = true;
    if (!connected_) Probe();
}

void StoreDatabase::GoOffline() {
    // Cleared before SetConnected, which would otherwise queue a retry.
    wantOnline_ = false;
    SetConnected(false);
}

void StoreDatabase::Probe() {
    // Several retry timers can be pending at once; this flag keeps their probes from overlapping.
    if (probing_) return;
    std::string error;
    if (!Address(error)) {
        engine::Log::Warn("The leaderboard's store could not start: {}", error);
        queue_.After(kRetrySeconds, [this, life = life_.Life()] {
            if (life->alive && wantOnline_ && !connected_) Probe();
        });
        return;
    }
    probing_ = true;
    // Any answer of the store, a refusal included, says it is there.
    HttpRequest request;
    request.url = url_ + "/nodes/";
    request.timeoutSeconds = 5;
    http_.Send(request, Http::Done(&life_, [this](const HttpReply& reply) {
                   probing_ = false;
                   const bool answered = reply.Ok() || reply.outcome == HttpOutcome::HttpError;
                   // An answer that arrives after GoOffline must not bring the connection back.
                   if (wantOnline_) SetConnected(answered);
                   // SetConnected returns early when the state was already offline, so a failed
                   // probe has to queue the next try itself.
                   if (!answered && wantOnline_)
                       queue_.After(kRetrySeconds, [this, life = life_.Life()] {
                           if (life->alive && wantOnline_ && !connected_) Probe();
                       });
               }));
}

void StoreDatabase::Read(const std::string& path, ReadDone done) {
    // Early failures go through the queue, so the callback never runs before Read has returned.
    auto fail = [this](ReadDone done, std::string why) {
        queue_.Later([done = std::move(done), why = std::move(why)] {
            DatabaseRead read;
            read.error = why;
            done(read);
        });
    };
    if (!PlainPath(path)) return fail(std::move(done), "not a node path: " + path);
    if (!connected_) return fail(std::move(done), "offline");
    http_.Get(url_ + "/nodes/" + path, Http::Done(&life_, [this, done](const HttpReply& reply) {
                  DatabaseRead read;
                  if (!reply.Ok()) {
                      // An HTTP error status still proves that the store is there; any other
                      // failure counts as a lost connection and starts the retries.
                      if (reply.outcome != HttpOutcome::HttpError) SetConnected(false);
                      read.error = reply.error.empty() ? "status " + std::to_string(reply.status) : reply.error;
                      return done(read);
                  }
                  json body = json::parse(reply.body, nullptr, false);
                  if (body.is_discarded() || !body.is_object() || !body.contains("value")) {
                      read.error = "the store's answer is not a node";
                      return done(read);
                  }
                  read.ok = true;
                  // The value is handed on as JSON text, so a string node keeps its quotes.
                  read.value = body["value"].dump();
                  done(read);
              }));
}

void StoreDatabase::RunTransaction(const std::string& path, TransactionFunction function, TransactionDone done) {
    auto t = std::make_shared<Transaction>();
    t->path = path;
    t->function = std::move(function);
    t->done = std::move(done);
    if (!PlainPath(path) || !connected_) {
        queue_.Later([t, why = PlainPath(path) ? std::string("offline") : "not a node path: " + path] {
            DatabaseTransaction result;
            result.error = why;
            t->done(result);
        });
        return;
    }
    Fetch(t);
}

void StoreDatabase::Fetch(std::shared_ptr<Transaction> t) {
    http_.Get(url_ + "/nodes/" + t->path, Http::Done(&life_, [this, t](const HttpReply& reply) {
                  json body = reply.Ok() ? json::parse(reply.body, nullptr, false) : json();
                  // Indexing a missing member of the object yields null, which fails the integer
                  // test. A node without a value likewise reaches the function as the text "null".
                  if (!reply.Ok() || !body.is_object() || !body["version"].is_number_integer()) {
                      if (!reply.Ok() && reply.outcome != HttpOutcome::HttpError) SetConnected(false);
                      DatabaseTransaction result;
                      result.error = reply.Ok() ? "the store's answer is not a node" : reply.error;
                      if (result.error.empty()) result.error = "status " + std::to_string(reply.status);
                      return t->done(result);
                  }
                  Attempt(t, body["value"].dump(), body["version"].get<long long>());
              }));
}

// The function runs once for the first attempt and once more for each re-run, at most 26 times
// with kMostReruns at 25, so it should work from the text it is given and not count on running
// once.
void StoreDatabase::Attempt(std::shared_ptr<Transaction> t, std::string current, long long version) {
    std::optional<std::string> next = t->function(current);
    DatabaseTransaction result;
    result.reruns = t->reruns;
    if (!next) {
        result.aborted = true;
        result.value = current;
        queue_.Later([t, result] { t->done(result); });
        return;
    }
    // Parsed before sending so that the value is nested in the body as JSON, not as a quoted
    // string, and bad text never reaches the store.
    json value = json::parse(*next, nullptr, false);
    if (value.is_discarded()) {
        result.error = "the transaction's value is not JSON";
        queue_.Later([t, result] { t->done(result); });
        return;
    }
    HttpRequest request;
    request.method = "PUT";
    request.url = url_ + "/nodes/" + t->path;
    request.contentType = "application/json";
    // Sends back the version that was read. If another writer has moved the node on since, the
    // store answers 409 and the write is tried again.
    request.body = json{{"version", version}, {"value", value}}.dump();
    http_.Send(request, Http::Done(&life_, [this, t, written = *next](const HttpReply& reply) {
                   DatabaseTransaction result;
                   result.reruns = t->reruns;
                   if (reply.Ok()) {
                       result.committed = true;
                       result.value = written;
                       return t->done(result);
                   }
                   if (reply.outcome == HttpOutcome::HttpError && reply.status == 409) {
                       json now = json::parse(reply.body, nullptr, false);
                       // A refusal without a whole-number version is not retried, and ends the
                       // transaction just as running out of re-runs does.
                       if (now.is_object() && now["version"].is_number_integer() && t->reruns < kMostReruns) {
                           ++t->reruns;
                           // After the wait the value the refusal brought is old
                           // news: the re-run reads the node afresh.
                           queue_.After(RerunDelaySeconds(t->reruns, Draw()), [this, t, life = life_.Life()] {
                               if (life->alive) Fetch(t);
                           });
                           return;
                       }
                       result.error = "the node kept changing";
                       return t->done(result);
                   }
                   if (reply.outcome != HttpOutcome::HttpError) SetConnected(false);
                   result.error = reply.error.empty() ? "status " + std::to_string(reply.status) : reply.error;
                   t->done(result);
               }));
}

}  // namespace platform
