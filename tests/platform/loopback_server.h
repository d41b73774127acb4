/*
 * Gives tests a real HTTP endpoint whose progress is driven entirely by the caller. A test sets
 * routes, hands the address from Url() to a client and then calls Pump() again and again while it
 * waits. Bytes collect in a buffer per connection, so a request may arrive in pieces over several
 * calls. Once it is complete it is recorded, matched to a route by its path and answered, and the
 * connection is closed in the same Pump(). Routes, connections and recorded requests are plain
 * members without locks, so one thread must do it all.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for tests, without threads: Pump() accepts,
// reads and answers whatever is ready. Routes answer with a status and a body, or
// hang (never answer) to provoke a time-out.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

namespace testing_platform {

class LoopbackServer {
public:
    struct Request {
        std::string method, path, body;
    };
    struct Route {
        int status = 200;
        std::string body;
        bool hang = false;
    };

    LoopbackServer() {
        // Non-blocking, so that accepting in Pump() returns at once when no client is waiting.
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port; getsockname reads the choice back after bind,
        // and Url() depends on it.
        addr.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(listener_, 16);
        socklen_t len = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~LoopbackServer() {
        // Connections held open by a hanging route are still in the list at this point and are
        // closed here.
        for (auto& c : connections_) close(c.fd);
        close(listener_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // A second call for the same path replaces the earlier route, including one set to hang.
    void Answer(const std::string& path, int status, std::string body) { routes_[path] = {status, std::move(body)}; }
    void Hang(const std::string& path) { routes_[path] = {0, "", true}; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    const std::vector<Request>& Requests() const { return requests_; }

    // A port on which nobody listens (bound for a moment, then closed).
    static int ClosedPort() {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        close(fd);
        return ntohs(addr.sin_port);
    }

    void Pump() {
        // Takes in all waiting clients, until accept4 returns a negative value.
        for (int fd; (fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) connections_.push_back(Connection{fd, {}});
        for (auto& c : connections_) Serve(c);
        // Closing happens in the same pass that removes the entry, so each descriptor is closed
        // once. Removal waits until after the loop, because erasing inside it would invalidate the
        // iteration.
        std::erase_if(connections_, [](const Connection& c) {
            if (c.done) close(c.fd);
            return c.done;
        });
    }

private:
    struct Connection {
        int fd;
        std::string in;
        // Answered without done marks a hanging request: it is recorded but its connection stays
        // open.
        bool answered = false;
        bool done = false;
    };

    void Serve(Connection& c) {
        char buffer[4096];
        ssize_t n;
        while ((n = read(c.fd, buffer, sizeof buffer)) > 0) c.in.append(buffer, n);
        // A negative result, such as nothing to read yet, leaves the connection for the next
        // Pump().
        if (n == 0) c.done = true;  // the client gave up (a time-out) or finished
        if (c.answered || c.done) return;  // a hanging route keeps the connection open
        auto end = c.in.find("\r\n\r\n");
        if (end == std::string::npos) return;
        std::size_t length = 0;
        // The position must lie before the blank line, so that the same words in a body are not
        // taken for the header. The name with its colon and space is 16 characters long.
        if (auto at = c.in.find("Content-Length: "); at != std::string::npos && at < end)
            length = std::stoul(c.in.substr(at + 16));
        // Waits for the whole body: with the blank line at 60 and a length of 5, 69 bytes are
        // needed.
        if (c.in.size() < end + 4 + length) return;
        Request r;
        auto space = c.in.find(' ');
        r.method = c.in.substr(0, space);
        // Takes what lies between the first two spaces: in "GET /json HTTP/1.1" they are at 3 and
        // 9, which gives 5 characters, "/json".
        r.path = c.in.substr(space + 1, c.in.find(' ', space + 1) - space - 1);
        r.body = c.in.substr(end + 4, length);
        requests_.push_back(r);
        // Set before the hang check, so that later calls do not record the same request again.
        c.answered = true;
        auto route = routes_.find(r.path);
        Route answer = route == routes_.end() ? Route{404, "missing"} : route->second;
        if (answer.hang) return;
        std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " X\r\nContent-Length: " +
                            std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body;
        (void)!write(c.fd, reply.data(), reply.size());
        c.done = true;
    }

    int listener_ = -1;
    int port_ = 0;
    std::map<std::string, Route> routes_;
    std::vector<Connection> connections_;
    std::vector<Request> requests_;
};

}  // namespace testing_platform
