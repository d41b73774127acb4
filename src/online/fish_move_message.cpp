/*
 * Converts movement and rush records to and from the flat value arrays sent through a room, and
 * rebuilds a fish from its JSON form. ToData and ParseData agree only by position, so a field
 * added to one must take the same place in the other. A malformed array gives nothing rather than
 * a partly filled record. CatchUpSpeed measures how far a copy has drifted from the path a move
 * describes.
 */
#include "online/fish_move_message.h"

#include "data/fish_data_config.h"
#include "engine/serial/record_json.h"

#include <glm/glm.hpp>

#include <cmath>

using platform::RoomValue;
using platform::RoomValues;
using platform::RoomVec2;

namespace {
template <class T>
const T* At(const RoomValues& data, std::size_t i) {
    // Null for an index past the end and for a value held as another type. Nothing is converted,
    // so a double in a float slot is refused.
    return i < data.size() ? std::get_if<T>(&data[i]) : nullptr;
}
bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

RoomValues FishMoveMessage::ToData() const {
    return {userId, RoomVec2{direction.x, direction.y}, angle, RoomVec2{curPosition.x, curPosition.y},
            curAngle, curSpeed, serverTime};
}

std::optional<FishMoveMessage> FishMoveMessage::ParseData(const RoomValues& data) {
    if (data.size() != 7) return std::nullopt;
    auto* id = At<std::string>(data, 0);
    auto* dir = At<RoomVec2>(data, 1);
    auto* angle = At<float>(data, 2);
    auto* pos = At<RoomVec2>(data, 3);
    auto* curAngle = At<float>(data, 4);
    auto* speed = At<float>(data, 5);
    auto* time = At<double>(data, 6);
    if (!id || !dir || !angle || !pos || !curAngle || !speed || !time) return std::nullopt;
    FishMoveMessage m;
    m.userId = *id;
    m.direction = {dir->x, dir->y};
    m.angle = *angle;
    m.curPosition = {pos->x, pos->y};
    m.curAngle = *curAngle;
    m.curSpeed = *speed;
    m.serverTime = *time;
    // One NaN or infinity would spread into every position computed from the move, so it refuses
    // the whole record.
    if (!Finite(m.direction) || !Finite(m.curPosition) || !std::isfinite(m.angle) || !std::isfinite(m.curAngle) ||
        !std::isfinite(m.curSpeed) || !std::isfinite(m.serverTime))
        return std::nullopt;
    return m;
}

RoomValues FishRushMessage::ToData() const { return {userId, isActive, serverTime}; }

std::optional<FishRushMessage> FishRushMessage::ParseData(const RoomValues& data) {
    if (data.size() != 3) return std::nullopt;
    auto* id = At<std::string>(data, 0);
    auto* active = At<bool>(data, 1);
    auto* time = At<double>(data, 2);
    if (!id || !active || !time || !std::isfinite(*time)) return std::nullopt;
    return FishRushMessage{*id, *active, *time};
}

float CatchUpSpeed(const FishMoveMessage& move, double serverTimeNow, glm::vec2 copyPosition) {
    float elapsed = static_cast<float>(serverTimeNow - move.serverTime);
    // Carries the reported position forward: from (0,0) in direction (1,0) at speed 2, an elapsed
    // 0.5 gives (1,0). A copy at (0.4,0) then gets 0.6, and one at (1.5,0) gets -0.5.
    glm::vec2 expected = move.curPosition + move.direction * move.curSpeed * elapsed;
    glm::vec2 error = expected - copyPosition;
    float along = glm::dot(error, move.direction);
    float length = glm::length(error);
    // Only the sign comes from the projection; the size is the full distance, its sideways part
    // included. The small band around zero counts as square to the path.
    if (along > 1e-6f) return length;
    if (along < -1e-6f) return -length;
    return 0;
}

std::string FishBaseMultiplayerToText(const FishBaseMultiplayer& fish) { return engine::serial::ToJson(fish); }

std::optional<FishBaseMultiplayer> FishBaseMultiplayerFromText(const std::string& text) {
    FishBaseMultiplayer fish;
    if (!engine::serial::ReadZeroed(text, fish)) return std::nullopt;
    return fish;
}

FishBase GetFishBase(const FishBaseMultiplayer& fish, const FishDataConfig& content) {
    FishBase base;
    base.Id = fish.PlayerID;
    base.Name = fish.PlayerName;
    // When the list is empty too, the base keeps the value it was built with.
    if (auto f = content.GetFishById(fish.FishID))
        base.FishData = *f;
    else if (!content.FishDatas.empty())
        base.FishData = content.FishDatas.front();
    if (auto b = content.GetBladeById(fish.BladeID))
        base.BladeData = *b;
    else if (!content.BladeDatas.empty())
        base.BladeData = content.BladeDatas.front();
    base.CountryCode = fish.CountryCode;
    base.IsBoss = fish.IsBoss;
    base.Point = fish.Point;
    return base;
}
