#include "store_server.h"

#include "node_check.h"

#include <fmt/core.h>
// Players who connect at once wait in the listening queue instead of having their
// connection dropped and tried again a second later (its default holds five).
#define CPPHTTPLIB_LISTEN_BACKLOG 512
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace store {

namespace {

using nlohmann::json;

void Answer(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& res, int status, const std::string& why) { Answer(res, status, json{{"error", why}}); }

// The node as the client reads it: the kept text is JSON the store wrote itself.
json NodeBody(const Node& node) { return json{{"value", json::parse(node.value)}, {"version", node.version}}; }

}  // namespace

struct StoreServer::Impl {
    explicit Impl(Nodes& nodes) : nodes(nodes) {}
    Nodes& nodes;
    httplib::Server http;
};

StoreServer::StoreServer(Nodes& nodes) : impl_(std::make_unique<Impl>(nodes)) {
    httplib::Server& http = impl_->http;
    Nodes& store = nodes;
    http.set_payload_max_length(kMaxBodyBytes);
    http.set_read_timeout(5, 0);
    http.set_write_timeout(5, 0);
    http.set_keep_alive_max_count(1000);
    // A connection holds a thread while it lasts, and a game keeps its connection
    // between requests: with a thread per core the players past the first few
    // waited for others to leave. So there are threads for this many at once.
    http.new_task_queue = [] { return new httplib::ThreadPool(kConnectionThreads); };
    // An answer goes out at once, not held back to be joined with a next write
    // (which cost every request a delayed acknowledgement, 40 ms on loopback).
    http.set_tcp_nodelay(true);
    // An idle connection is let go after a second, so stopping never waits longer.
    http.set_keep_alive_timeout(1);

    http.Get(R"(/nodes/([^/]+))", [&store](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        if (!IsLeaderboardNode(name)) return Refuse(res, 404, "not a leaderboard node");
        try {
            Answer(res, 200, NodeBody(store.Read(name)));
        } catch (const StoreUnavailable& e) {
            fmt::print(stderr, "bladefin-store: reading {} failed: {}\n", name, e.what());
            Refuse(res, 503, "the database did not answer");
        }
    });

    http.Put(R"(/nodes/([^/]+))", [&store](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        if (!IsLeaderboardNode(name)) return Refuse(res, 404, "not a leaderboard node");
        json body = json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !body.is_object() || body.size() != 2 || !body.contains("value"))
            return Refuse(res, 400, "the body is not {\"version\": N, \"value\": V}");
        const json& version = body["version"];
        if (!version.is_number_integer() || version.get<std::int64_t>() < 0)
            return Refuse(res, 400, "the version is not a whole number of at least 0");
        try {
            // A write from a version already passed is told what stands at once,
            // before its value is checked: in a rush on one node most writes are.
            Node now = store.Read(name);
            if (now.version != version.get<std::int64_t>()) return Answer(res, 409, NodeBody(now));
            std::string value;
            if (std::string why = CheckLeaderboardValue(body["value"].dump(), value); !why.empty())
                return Refuse(res, 400, why);
            if (store.CompareAndSet(name, version.get<std::int64_t>(), value, now))
                Answer(res, 200, json{{"version", now.version}});
            else
                Answer(res, 409, NodeBody(now));
        } catch (const StoreUnavailable& e) {
            fmt::print(stderr, "bladefin-store: writing {} failed: {}\n", name, e.what());
            Refuse(res, 503, "the database did not answer");
        }
    });

    // Every other path and method is refused, with the same kind of body.
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) Refuse(res, res.status, "refused");
    });
}

StoreServer::~StoreServer() = default;

bool StoreServer::Serve(const std::string& host, int port, const std::function<void(int)>& ready) {
    httplib::Server& http = impl_->http;
    int bound = port == 0 ? http.bind_to_any_port(host.c_str()) : (http.bind_to_port(host.c_str(), port) ? port : -1);
    if (bound < 0) return false;
    if (ready) ready(bound);
    return http.listen_after_bind();
}

void StoreServer::Stop() { impl_->http.stop(); }

}  // namespace store
