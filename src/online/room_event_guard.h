#pragma once
// Every room event is judged here before any handler sees it: its shape (the
// number of values, their kinds, the length of each text, finite numbers, JSON
// where JSON travels) and its sender, as the server stamped it at the event's
// place in the room's order. What fails is dropped and logged; a peer can only
// ever speak for itself, and only the master speaks for the match.
#include "platform/room_client.h"

#include <functional>
#include <string>

class RoomEventGuard {
public:
    struct Context {
        // The sender's user id, empty when the sender is no member this client knows.
        std::string senderUserId;
        // Whether a user id belongs to a member of the room.
        std::function<bool(const std::string&)> isMember;
        // Between the start (event 11) and the end of the handshake (event 12).
        bool loading = false;
        // This client itself saw a member leave while the match was loading.
        bool sawLeaveWhileLoading = false;
    };

    // Longest id and longest text carried in an event.
    static constexpr std::size_t kMaxId = 64;
    static constexpr std::size_t kMaxText = 2048;

    // True when the event may reach its handler; otherwise `why` says what failed.
    bool Accept(const platform::RoomEvent& event, const Context& context, std::string& why);
    // A new match may start again (11 and 12 are each taken once per match).
    void ResetMatch() { seenStart_ = seenFinish_ = false; }
    bool SeenStart() const { return seenStart_; }

    // The shape alone, for tests and senders.
    static bool ShapeOk(const platform::RoomEvent& event, std::string& why);

private:
    bool seenStart_ = false;
    bool seenFinish_ = false;
};
