#pragma once
// The two movement records of a room match and the JSON form of a fish that
// several room events carry, as they travel between players.
#include "data/fish_base.h"
#include "data/fish_base_multiplayer.h"
#include "platform/room_client.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>

struct FishDataConfig;

// A move: the fish's direction after it, the move's target angle (0 without one),
// where the fish was, the angle its body shows, its speed and the room clock.
struct FishMoveMessage {
    std::string userId;
    glm::vec2 direction{0};
    float angle = 0;
    glm::vec2 curPosition{0};
    float curAngle = 0;
    float curSpeed = 0;
    double serverTime = 0;

    platform::RoomValues ToData() const;
    // Nothing when the array is not a move.
    static std::optional<FishMoveMessage> ParseData(const platform::RoomValues& data);
};

// A rush turned on or off.
struct FishRushMessage {
    std::string userId;
    bool isActive = false;
    double serverTime = 0;

    platform::RoomValues ToData() const;
    static std::optional<FishRushMessage> ParseData(const platform::RoomValues& data);
};

// The extra speed that brings a copy back onto the sender's path: the distance to
// where the sender is now, positive when that lies ahead along the received
// direction, negative when behind, none when square to it.
float CatchUpSpeed(const FishMoveMessage& move, double serverTimeNow, glm::vec2 copyPosition);

// The fish's JSON text (its keys in the record's order) and back.
std::string FishBaseMultiplayerToText(const FishBaseMultiplayer& fish);
std::optional<FishBaseMultiplayer> FishBaseMultiplayerFromText(const std::string& text);
// The match identity of a fish from the wire: an unknown fish or blade gives the
// content's default record.
FishBase GetFishBase(const FishBaseMultiplayer& fish, const FishDataConfig& content);
