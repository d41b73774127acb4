// Play inside a room: events, networked objects, transforms and the scene. Each
// check is made at the message's own place in the room's order, so "master" means
// the master at that point.
#include "room_service.h"

namespace rooms {

namespace {

// ASCII ranges are spelled out so the answer does not depend on the locale, and the bytes of
// accented letters are refused. "Enemy_2" passes; "a/b", "a b" and the empty string do not.
bool IsPlainName(const std::string& s) {
    if (s.empty()) return false;
    for (char ch : s)
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-'))
            return false;
    return true;
}

}  // namespace

Code RoomService::OnRaiseEvent(Context& c) {
    std::uint8_t code = c.in.U8();
    std::uint8_t receivers = c.in.U8();
    Values values = c.in.Vals();
    // Fields are read first and trusted only once Finish returns Ok; the handlers below keep the
    // same order.
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (!c.client.room) return Code::WrongState;
    // This has to come before Ordered, so that a refused event takes no sequence number.
    if (receivers > static_cast<std::uint8_t>(Receivers::Master)) return Code::BadField;
    Room& room = *c.client.room;
    // The sender is stamped here, from the connection it came on, with whether it
    // was the master at this point of the order.
    Writer w = Ordered(room, Tell::Event);
    w.U16(c.client.actor).U8(IsMaster(c.client) ? 1 : 0).U8(code).Vals(values);
    auto frame = w.Take();
    // All includes the sender, who then sees its own event at its place in the room's order.
    // Master reaches one client, which may be the sender, yet the frame still uses up a number of
    // the room's sequence.
    switch (static_cast<Receivers>(receivers)) {
        case Receivers::Others: ToRoom(room, frame, c.id); break;
        case Receivers::All: ToRoom(room, frame); break;
        case Receivers::Master: Send(room.members.at(room.master), frame); break;
    }
    return Code::Ok;
}

Code RoomService::OnCreateObject(Context& c) {
    std::string name = c.in.Str(kMaxName);
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (!c.client.room) return Code::WrongState;
    if (!IsPlainName(name)) return Code::BadField;
    if (!IsMaster(c.client)) return Code::NotMaster;
    Room& room = *c.client.room;
    // Counts live objects, so destroying one makes room for another.
    if (room.objects.size() >= kMaxObjects) return Code::TooManyObjects;
    // The counter moves on even after a destroy: with views 1 and 2 made and 2 destroyed, the next
    // is 3. A late message about view 2 then gets UnknownObject instead of acting on a newer
    // object.
    std::uint32_t view = room.nextView++;
    room.objects[view] = Object{name, c.client.actor, c.client.actor};
    Writer w = Ordered(room, Tell::ObjectCreated);
    // Owner, then creator: both start as the master's actor number, and a transfer changes only
    // the first.
    w.U32(view).Str(name).U16(c.client.actor).U16(c.client.actor);
    ToRoom(room, w.Take());
    return Code::Ok;
}

Code RoomService::OnTransferObject(Context& c) {
    std::uint32_t view = c.in.U32();
    std::uint16_t to = c.in.U16();
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (!c.client.room) return Code::WrongState;
    Room& room = *c.client.room;
    auto it = room.objects.find(view);
    if (it == room.objects.end()) return Code::UnknownObject;
    if (!IsMaster(c.client) && it->second.owner != c.client.actor) return Code::NotOwner;
    if (!room.members.contains(to)) return Code::NotMember;
    // Kept before the overwrite, because the frame carries both the old and the new owner.
    std::uint16_t from = it->second.owner;
    it->second.owner = to;
    // Told to everyone even when the owner stays the same: the game counts these.
    Writer w = Ordered(room, Tell::ObjectOwner);
    w.U32(view).U16(from).U16(to);
    ToRoom(room, w.Take());
    return Code::Ok;
}

Code RoomService::OnRequestOwnership(Context& c) {
    std::uint32_t view = c.in.U32();
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (!c.client.room) return Code::WrongState;
    Room& room = *c.client.room;
    auto it = room.objects.find(view);
    if (it == room.objects.end()) return Code::UnknownObject;
    // Only the master may ask for another's object.
    if (!IsMaster(c.client)) return Code::NotMaster;
    // Nothing changes hands here. The request goes to the owner alone, who can agree by sending a
    // transfer, which OnTransferObject accepts from an owner.
    auto owner = room.members.find(it->second.owner);
    if (owner == room.members.end()) return Code::NotMember;
    Writer w = Ordered(room, Tell::OwnershipRequested);
    w.U32(view).U16(c.client.actor);
    Send(owner->second, w.Take());
    return Code::Ok;
}

Code RoomService::OnDestroyObject(Context& c) {
    std::uint32_t view = c.in.U32();
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (!c.client.room) return Code::WrongState;
    Room& room = *c.client.room;
    auto it = room.objects.find(view);
    if (it == room.objects.end()) return Code::UnknownObject;
    if (!IsMaster(c.client) && it->second.owner != c.client.actor) return Code::NotOwner;
    // The iterator is dead after this, so the frame is built from the view number.
    room.objects.erase(it);
    Writer w = Ordered(room, Tell::ObjectDestroyed);
    w.U32(view);
    ToRoom(room, w.Take());
    return Code::Ok;
}

Code RoomService::OnTransform(Context& c) {
    std::uint32_t view = c.in.U32();
    float x = c.in.F32(), y = c.in.F32(), angle = c.in.F32(), vx = c.in.F32(), vy = c.in.F32();
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (!c.client.room) return Code::WrongState;
    Room& room = *c.client.room;
    auto it = room.objects.find(view);
    if (it == room.objects.end()) return Code::UnknownObject;
    // Being master gives no right here, unlike transfer and destroy. If actor 3 hands an object to
    // actor 5, transforms from 3 that arrive afterwards are refused.
    if (it->second.owner != c.client.actor) return Code::NotOwner;
    Writer w;
    // The header is written by hand with sequence 0 instead of through Ordered: these frames go
    // out unreliably, and a lost one must not leave a hole in the room's numbering. The time in
    // the body gives receivers something to order them by.
    w.U8(kProtocolVersion).U8(static_cast<std::uint8_t>(Tell::Transform)).U32(0);
    w.U32(view).U16(c.client.actor).F64(c.now).F32(x).F32(y).F32(angle).F32(vx).F32(vy);
    ToRoom(room, w.Take(), c.id, false);
    return Code::Ok;
}

Code RoomService::OnLoadScene(Context& c) {
    std::string scene = c.in.Str(kMaxName);
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (!c.client.room) return Code::WrongState;
    if (!IsPlainName(scene)) return Code::BadField;
    if (!IsMaster(c.client)) return Code::NotMaster;
    Room& room = *c.client.room;
    // Stored only after the name and the master check pass, so a refused request leaves the room's
    // scene as it was.
    room.scene = scene;
    Writer w = Ordered(room, Tell::SceneLoad);
    w.Str(scene);
    ToRoom(room, w.Take());
    return Code::Ok;
}

}  // namespace rooms
