/*
 * Decides whether a room event may go on to its handler. Accept first matches the values against
 * the code's entry in Shape, slot by slot through SlotOk, then checks that the master sent what
 * MasterOnly reserves, and last applies the rules of single codes. That order matters, because the
 * later checks read the first value as a string without testing it again. The two flags for start
 * and finish are the guard's own state, and ResetMatch must clear them before another match can
 * start.
 */
#include "online/room_event_guard.h"

#include "online/room_event_codes.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using namespace platform;
using namespace RoomEventCode;

// The kinds of value a slot holds.
enum class Kind { Id, Text, Json, Int, Float, Double, Bool, Vec2, Vec3 };

// Tests one value against its kind. The variant must hold exactly that alternative, with no
// conversion between numbers: a double in a Float slot fails, and so does a float in an Int slot.
bool SlotOk(const RoomValue& v, Kind kind) {
    switch (kind) {
        case Kind::Id: {
            auto* s = std::get_if<std::string>(&v);
            // An id must not be empty, while a Text slot may be. Both lengths count bytes, not
            // characters, so 64 bytes pass and 65 fail.
            return s && !s->empty() && s->size() <= RoomEventGuard::kMaxId;
        }
        case Kind::Text: {
            auto* s = std::get_if<std::string>(&v);
            return s && s->size() <= RoomEventGuard::kMaxText;
        }
        case Kind::Json: {
            auto* s = std::get_if<std::string>(&v);
            // The length is tested before parsing, so an oversized text costs no parse.
            if (!s || s->size() > RoomEventGuard::kMaxText) return false;
            // With exceptions turned off, bad JSON comes back as a discarded value instead of
            // throwing. An empty string is discarded too, and a bare scalar such as 5 parses but
            // is refused below, as handlers get an object or an array.
            auto parsed = nlohmann::json::parse(*s, nullptr, false);
            return !parsed.is_discarded() && (parsed.is_object() || parsed.is_array());
        }
        case Kind::Int: return std::holds_alternative<std::int32_t>(v);
        case Kind::Float: {
            auto* f = std::get_if<float>(&v);
            // NaN and infinity are refused here and in the vectors, since they would spread
            // through any arithmetic done with them later.
            return f && std::isfinite(*f);
        }
        case Kind::Double: {
            auto* d = std::get_if<double>(&v);
            return d && std::isfinite(*d);
        }
        case Kind::Bool: return std::holds_alternative<bool>(v);
        case Kind::Vec2: {
            auto* a = std::get_if<RoomVec2>(&v);
            return a && std::isfinite(a->x) && std::isfinite(a->y);
        }
        case Kind::Vec3: {
            auto* a = std::get_if<RoomVec3>(&v);
            return a && std::isfinite(a->x) && std::isfinite(a->y) && std::isfinite(a->z);
        }
    }
    return false;
}

// What each code carries; a code not listed is unknown and dropped.
const std::vector<Kind>* Shape(std::uint8_t code) {
    // The lists are static because Shape hands out pointers to them. An empty list means a known
    // event without values, which differs from the null pointer returned for an unknown code.
    static const std::vector<Kind> none{};
    static const std::vector<Kind> id{Kind::Id};
    static const std::vector<Kind> start{Kind::Json};
    static const std::vector<Kind> initPlayer{Kind::Id, Kind::Json};
    static const std::vector<Kind> initBot{Kind::Id, Kind::Json, Kind::Json};
    static const std::vector<Kind> pong{Kind::Id, Kind::Int};
    static const std::vector<Kind> kill{Kind::Id, Kind::Json, Kind::Json};
    static const std::vector<Kind> point{Kind::Id, Kind::Json, Kind::Int};
    static const std::vector<Kind> equip{Kind::Id, Kind::Bool};
    static const std::vector<Kind> perKill{Kind::Id, Kind::Json};
    static const std::vector<Kind> spawn{Kind::Id, Kind::Int, Kind::Vec3, Kind::Vec3};
    static const std::vector<Kind> swap{Kind::Id, Kind::Id};
    // Seven slots in a fixed order, the same for a player's and a bot's direction; a sender must
    // fill them in this order, as the check goes by position.
    static const std::vector<Kind> move{Kind::Id, Kind::Vec2, Kind::Float, Kind::Vec2, Kind::Float, Kind::Float, Kind::Double};
    static const std::vector<Kind> rush{Kind::Id, Kind::Bool, Kind::Double};
    switch (code) {
        case ShowLoadingGameplayEventCode: return &start;
        case HideLoadingGameplayEventCode:
        case HostLeaveEventCode:
        case FinishPlayerPing: return &none;
        case HostForceLeaveEventCode:
        case FinishTransferOwnerEventCode:
        case FinishRendererOwnerEventCode:
        case FinishBotInitCountEventCode:
        case FishPassiveSkill:
        case FishPassiveSkillPerAlgae:
        case FishPassiveSkillPerSushi:
        case FishPassiveSkillMaxCombo:
        case FishPassiveSkillWhenLevelUp: return &id;
        case InitPlayerRendererEventCode: return &initPlayer;
        case InitBotRendererEventCode: return &initBot;
        case FinishPlayerPong: return &pong;
        case FishKilledEventCode: return &kill;
        case FishUpdatePointEventCode: return &point;
        case FishPassiveSkillEquip: return &equip;
        case FishPassiveSkillPerKill: return &perKill;
        case FishPassiveSkillSpawnObject: return &spawn;
        case FishPassiveSkillSwapBody: return &swap;
        case FishDirectionEventCode:
        case BotDirectionEventCode: return &move;
        case FishRushEventCode:
        case BotRushEventCode: return &rush;
        default: return nullptr;
    }
}

// Tells which codes need the master as their sender. A new code that the master alone may send
// must be added here, unless its number falls in the range below.
bool MasterOnly(std::uint8_t code) {
    switch (code) {
        case ShowLoadingGameplayEventCode:
        case HideLoadingGameplayEventCode:
        case HostForceLeaveEventCode:
        case InitPlayerRendererEventCode:
        case InitBotRendererEventCode:
        case FinishPlayerPing:
        case FishKilledEventCode:
        case BotDirectionEventCode:
        case BotRushEventCode: return true;
        // Covers 34 to 43, both ends included: 43 needs the master, while 44, a player's own
        // direction, does not.
        default: return code >= FishUpdatePointEventCode && code <= FishPassiveSkillSwapBody;
    }
}

}  // namespace

bool RoomEventGuard::ShapeOk(const RoomEvent& event, std::string& why) {
    const std::vector<Kind>* shape = Shape(event.code);
    if (!shape) {
        why = "unknown event code";
        return false;
    }
    // The start may come without the list of filler names.
    if (event.code == ShowLoadingGameplayEventCode && event.content.empty()) return true;
    // The count must match exactly, with no optional tail. A pong with only its id gives "carries
    // 1 values, not 2". Once it matches, the loop below can index both lists together.
    if (event.content.size() != shape->size()) {
        why = "carries " + std::to_string(event.content.size()) + " values, not " + std::to_string(shape->size());
        return false;
    }
    for (std::size_t i = 0; i < shape->size(); ++i)
        if (!SlotOk(event.content[i], (*shape)[i])) {
            // Slots are counted from 0, so "value 1" is the second one.
            why = "value " + std::to_string(i) + " is not of its kind";
            return false;
        }
    return true;
}

// The flags change only in the last step of an accepted start or finish, so a refused event leaves
// the guard as it was and does not use up the match's one start.
bool RoomEventGuard::Accept(const RoomEvent& event, const Context& context, std::string& why) {
    if (!ShapeOk(event, why)) return false;
    const std::uint8_t code = event.code;
    // Uses the master flag carried by the event itself, not who is master now, so an event sent
    // just before a change of master is still judged by its sender's role then.
    if (MasterOnly(code) && !event.senderWasMaster) {
        why = "only the master sends it";
        return false;
    }
    // Valid only for codes whose shape begins with an id. ShapeOk has proved that slot to be a
    // string; on an empty content the index would be out of bounds.
    auto firstId = [&]() -> const std::string& { return std::get<std::string>(event.content[0]); };
    switch (code) {
        case FishDirectionEventCode:
        case FishRushEventCode:
        case FinishPlayerPong:
        case FinishBotInitCountEventCode:
            // These events name the player they speak for, and that must be the sender. A sender
            // this client cannot find has an empty id and is refused.
            if (context.senderUserId.empty() || firstId() != context.senderUserId) {
                why = "speaks for another player";
                return false;
            }
            break;
        case FinishTransferOwnerEventCode:
        case FinishRendererOwnerEventCode:
            // The named player need not be the sender here, but must be in the room. Without a
            // lookup function the event is refused.
            if (!context.isMember || !context.isMember(firstId())) {
                why = "names no member";
                return false;
            }
            break;
        case HostLeaveEventCode:
            // Taken while the match loads, or after this client has itself seen somebody leave
            // during loading, so it still passes if loading has ended in the meantime.
            if (!context.loading && !context.sawLeaveWhileLoading) {
                why = "the match is not loading";
                return false;
            }
            break;
        case ShowLoadingGameplayEventCode:
            if (seenStart_) {
                why = "the match has started already";
                return false;
            }
            seenStart_ = true;
            break;
        case HideLoadingGameplayEventCode:
            // A finish needs a start before it and counts once: 11, 12 passes, a second 12 is
            // refused, and so is a 12 with no 11.
            if (seenFinish_ || !seenStart_) {
                why = seenFinish_ ? "the match has finished loading already" : "no match is loading";
                return false;
            }
            seenFinish_ = true;
            break;
        default: break;
    }
    return true;
}
