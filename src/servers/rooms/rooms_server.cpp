/*
 * Runs an ENet host and feeds its events to a RoomService until stop_ is set. A connecting peer
 * gets a ClientId, kept in peer->data for incoming events and in EnetOutbox's map for outgoing
 * frames, so the two must change together. Each round of the loop drains the waiting events, ticks
 * the service and flushes what both queued. The port must be bound before the Redis list is
 * opened, because this process is known there by its host and port.
 */
#include "rooms_server.h"

#include "redis_list.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <chrono>
#include <map>
#include <memory>

namespace rooms {

namespace {

constexpr std::uint8_t kReliable = 0, kUnreliable = 1;

// Peers are borrowed: ENet owns them inside the host, so the outbox must be gone before the host
// is destroyed. An id without an entry makes sending and dropping do nothing and the round trip
// read 0.
class EnetOutbox : public Outbox {
public:
    void Add(ClientId id, ENetPeer* peer) { peers_[id] = peer; }
    void Remove(ClientId id) { peers_.erase(id); }
    void Send(ClientId to, std::vector<std::uint8_t> frame, bool reliable) override {
        auto it = peers_.find(to);
        if (it == peers_.end()) return;
        ENetPacket* packet = enet_packet_create(frame.data(), frame.size(),
                                                reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
        // ENet takes the packet over only when the send succeeds; after a failure it is still ours
        // to free.
        if (packet && enet_peer_send(it->second, reliable ? kReliable : kUnreliable, packet) != 0) enet_packet_destroy(packet);
    }
    void SendEach(const std::vector<ClientId>& to, const std::vector<std::uint8_t>& frame, bool reliable) override {
        // ENet counts the packet's references and frees it after its last send.
        ENetPacket* packet = nullptr;
        for (ClientId id : to) {
            auto it = peers_.find(id);
            if (it == peers_.end()) continue;
            // Created at the first recipient that has a peer, so a list of unknown ids allocates
            // nothing, and all recipients share one copy of the bytes.
            if (!packet) {
                packet = enet_packet_create(frame.data(), frame.size(),
                                            reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
                if (!packet) return;
            }
            enet_peer_send(it->second, reliable ? kReliable : kUnreliable, packet);
        }
        // No send took a reference, so ENet will never free the packet.
        if (packet && packet->referenceCount == 0) enet_packet_destroy(packet);
    }
    void Drop(ClientId id) override {
        auto it = peers_.find(id);
        if (it == peers_.end()) return;
        // disconnect_now raises no event on this side, so the id and the map entry are cleared
        // here and not in the event loop.
        it->second->data = nullptr;
        enet_peer_disconnect_now(it->second, 0);
        peers_.erase(it);
    }
    std::uint32_t RoundTripMs(ClientId id) override {
        auto it = peers_.find(id);
        return it == peers_.end() ? 0 : it->second->roundTripTime;
    }

private:
    std::map<ClientId, ENetPeer*> peers_;
};

// Gives 0 for a peer whose data is null, which is why real ids start at 1.
ClientId IdOf(ENetPeer* peer) { return static_cast<ClientId>(reinterpret_cast<std::uintptr_t>(peer->data)); }

}  // namespace

bool RoomsServer::Serve(const Options& options, const std::function<void(int)>& ready) {
    if (enet_initialize() != 0) return false;
    ENetAddress address{};
    if (enet_address_set_host(&address, options.host.c_str()) != 0) {
        fmt::print(stderr, "bladefin-rooms: unknown host {}\n", options.host);
        enet_deinitialize();
        return false;
    }
    address.port = static_cast<enet_uint16>(options.port);
    ENetHost* host = enet_host_create(&address, options.maxClients, 2, 0, 0);
    if (!host) {
        enet_deinitialize();
        return false;
    }
    // ENet itself refuses anything far past our own limit, before assembling it.
    host->maximumPacketSize = kMaxFrame * 4;
    host->maximumWaitingData = kMaxFrame * 64;
    ENetAddress bound{};
    // With port 0 the system picks one, so the real number is read back from the socket.
    enet_socket_get_address(host->socket, &bound);
    const int port = bound.port;

    std::unique_ptr<RedisList> shared;
    const std::string self = fmt::format("{}:{}", options.advertise.empty() ? options.host : options.advertise, port);
    if (!options.redisHost.empty()) {
        std::string error;
        shared = RedisList::Open(options.redisHost, options.redisPort, self, error);
        if (!shared) {
            fmt::print(stderr, "bladefin-rooms: Redis at {}:{} cannot be reached: {}\n", options.redisHost, options.redisPort, error);
            enet_host_destroy(host);
            enet_deinitialize();
            return false;
        }
    }
    {
        // This inner scope destroys the service first, then the outbox it refers to, both before
        // enet_host_destroy frees the peers.
        EnetOutbox out;
        ServiceOptions serviceOptions;
        serviceOptions.defaultRegion = options.defaultRegion;
        serviceOptions.address = self;
        serviceOptions.helloSeconds = options.helloSeconds;
        serviceOptions.rate = options.rate;
        RoomService service(out, shared.get(), serviceOptions);
        const auto start = std::chrono::steady_clock::now();
        auto now = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        ready(port);
        ClientId nextId = 1;
        while (!stop_) {
            ENetEvent event;
            // Waits at most 10 ms, which bounds how late an idle loop ticks the service or notices
            // stop_.
            int got = enet_host_service(host, &event, 10);
            while (got > 0) {
                switch (event.type) {
                    case ENET_EVENT_TYPE_CONNECT: {
                        ClientId id = nextId++;
                        event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
                        // A peer that stops answering is dropped within a few seconds.
                        enet_peer_timeout(event.peer, 0, 2000, 5000);
                        // Added before the service hears of the client, so a frame sent from
                        // within Connected finds its peer.
                        out.Add(id, event.peer);
                        service.Connected(id, now());
                        break;
                    }
                    case ENET_EVENT_TYPE_RECEIVE: {
                        ClientId id = IdOf(event.peer);
                        // Id 0 is a peer already dropped; its packet is still freed below. A frame
                        // counts as reliable only when both its channel and its flag say so.
                        if (id != 0)
                            service.Received(id, event.packet->data, event.packet->dataLength,
                                             event.channelID == kReliable && (event.packet->flags & ENET_PACKET_FLAG_RELIABLE), now());
                        enet_packet_destroy(event.packet);
                        break;
                    }
                    case ENET_EVENT_TYPE_DISCONNECT: {
                        ClientId id = IdOf(event.peer);
                        if (id != 0) {
                            // Removed first, so nothing the service sends while handling the
                            // departure goes to the dead peer.
                            out.Remove(id);
                            service.Disconnected(id);
                        }
                        event.peer->data = nullptr;
                        break;
                    }
                    case ENET_EVENT_TYPE_NONE: break;
                }
                got = enet_host_check_events(host, &event);
            }
            if (got < 0) fmt::print(stderr, "bladefin-rooms: the socket reported an error\n");
            service.Tick(now());
            // Sends queued frames now; otherwise they would wait for the next enet_host_service
            // call.
            enet_host_flush(host);
        }
        fmt::print(stderr, "bladefin-rooms: {} rooms and {} clients at the end\n", service.RoomCount(), service.ClientCount());
    }
    enet_host_destroy(host);
    enet_deinitialize();
    return true;
}

}  // namespace rooms
