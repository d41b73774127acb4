/*
 * Encodes room frames as little-endian bytes and decodes them again. Writer appends without
 * checking limits, while Reader tests every length, count and number it takes in. Reader keeps its
 * first fault and returns empty values from then on, so a caller can read a whole message in one
 * run and check the result of Finish once, before using anything it read. The two halves must
 * agree on field order and on the value tags.
 */
#include "wire.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace rooms {

namespace {

// Copies the object's raw bytes, so T must be a plain number type with no padding.
template <typename T>
void Put(std::vector<std::uint8_t>& out, T v) {
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    // The wire is little-endian; so is every machine we build for, which the
    // static_assert below keeps true.
    out.insert(out.end(), raw, raw + sizeof(T));
}
static_assert(std::endian::native == std::endian::little);

}  // namespace

Writer& Writer::U8(std::uint8_t v) { return Put(bytes_, v), *this; }
Writer& Writer::U16(std::uint16_t v) { return Put(bytes_, v), *this; }
Writer& Writer::U32(std::uint32_t v) { return Put(bytes_, v), *this; }
Writer& Writer::F32(float v) { return Put(bytes_, v), *this; }
Writer& Writer::F64(double v) { return Put(bytes_, v), *this; }
// The byte length goes first in 16 bits, so a string must stay below 65536 bytes. "hi" becomes 02
// 00 68 69.
Writer& Writer::Str(const std::string& s) {
    U16(static_cast<std::uint16_t>(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
}
// The tag is the alternative's position in the variant, so reordering Value changes the wire
// format and breaks the switch in Reader::Val. A Vec2 takes 9 bytes: tag 6 and two floats. Erase
// is its tag alone.
Writer& Writer::Val(const Value& v) {
    U8(static_cast<std::uint8_t>(v.index()));
    std::visit(
        [this](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>) U8(x ? 1 : 0);
            else if constexpr (std::is_same_v<T, std::int32_t>) U32(static_cast<std::uint32_t>(x));
            else if constexpr (std::is_same_v<T, float>) F32(x);
            else if constexpr (std::is_same_v<T, double>) F64(x);
            else if constexpr (std::is_same_v<T, std::string>) Str(x);
            else if constexpr (std::is_same_v<T, Vec2>) F32(x.x).F32(x.y);
            else if constexpr (std::is_same_v<T, Vec3>) F32(x.x).F32(x.y).F32(x.z);
        },
        v);
    return *this;
}
Writer& Writer::Vals(const Values& v) {
    U8(static_cast<std::uint8_t>(v.size()));
    for (const auto& x : v) Val(x);
    return *this;
}
// The map iterates in key order, so equal tables always encode to the same bytes. The count has
// one byte, well above kMaxProperties.
Writer& Writer::Tab(const Table& t) {
    U8(static_cast<std::uint8_t>(t.size()));
    for (const auto& [k, v] : t) Str(k).Val(v);
    return *this;
}

// Guards every read. pos_ never passes size_, so the subtraction cannot wrap, as pos_ + n could.
// With size 10 and pos 8, asking for 4 finds 2 left and fails with BadFrame.
bool Reader::Need(std::size_t n) {
    if (fault_ != Code::Ok) return false;
    if (size_ - pos_ < n) {
        Fail(Code::BadFrame);
        return false;
    }
    return true;
}

// The caller must have passed Need(sizeof(T)). memcpy is used because a field may start at any
// offset, aligned or not.
template <typename T>
static T Get(const std::uint8_t* data, std::size_t& pos) {
    T v;
    std::memcpy(&v, data + pos, sizeof(T));
    pos += sizeof(T);
    return v;
}

std::uint8_t Reader::U8() { return Need(1) ? Get<std::uint8_t>(data_, pos_) : 0; }
std::uint16_t Reader::U16() { return Need(2) ? Get<std::uint16_t>(data_, pos_) : 0; }
std::uint32_t Reader::U32() { return Need(4) ? Get<std::uint32_t>(data_, pos_) : 0; }
float Reader::F32() {
    if (!Need(4)) return 0;
    float v = Get<float>(data_, pos_);
    // Refuses NaN and the infinities, which would otherwise spread through later arithmetic and
    // comparisons.
    if (!std::isfinite(v)) Fail(Code::BadField);
    return fault_ == Code::Ok ? v : 0;
}
double Reader::F64() {
    if (!Need(8)) return 0;
    double v = Get<double>(data_, pos_);
    if (!std::isfinite(v)) Fail(Code::BadField);
    return fault_ == Code::Ok ? v : 0;
}

// A string cut short is BadFrame even when its stated length is over the limit. With limit 32 and
// length 40, 40 bytes present give TooLarge, but only 10 present give BadFrame. TooLarge also wins
// over bad content.
std::string Reader::Str(std::size_t limit, bool plain) {
    std::size_t n = U16();
    if (!Need(n)) return {};
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    bool ok = n <= limit && ValidUtf8(s);
    if (plain) {
        ok = ok && n > 0;
        // Unsigned, so the bytes of multi-byte characters, 0x80 and up, do not compare as negative
        // and get refused as control characters.
        for (unsigned char c : s) ok = ok && c >= 0x20 && c != 0x7f;
    }
    if (!ok) {
        Fail(n > limit ? Code::TooLarge : Code::BadField);
        return {};
    }
    return s;
}

// After a fault U8 returns 0, so this lands in the Erase case; Fail then leaves the earlier code
// in place. The result means something only while Fault() is Ok.
Value Reader::Val(std::size_t stringLimit, bool allowErase) {
    switch (U8()) {
        case 0:
            if (!allowErase) Fail(Code::BadField);
            return Erase{};
        case 1: {
            std::uint8_t b = U8();
            // One encoding for each truth value; any other byte is refused, not read as true.
            if (b > 1) Fail(Code::BadField);
            return b == 1;
        }
        case 2: return static_cast<std::int32_t>(U32());
        case 3: return F32();
        case 4: return F64();
        case 5: return Str(stringLimit);
        case 6: {
            // Separate statements fix the order of the reads to match the writer's.
            Vec2 v;
            v.x = F32();
            v.y = F32();
            return v;
        }
        case 7: {
            Vec3 v;
            v.x = F32();
            v.y = F32();
            v.z = F32();
            return v;
        }
        default: Fail(Code::BadField); return Erase{};
    }
}

Values Reader::Vals() {
    std::size_t n = U8();
    if (n > kMaxValues) Fail(Code::TooLarge);
    Values out;
    // Testing the fault in the condition means an excessive count reads no values at all, and a
    // bad value ends the loop. The caller gets the whole list or an empty one.
    for (std::size_t i = 0; i < n && fault_ == Code::Ok; ++i) out.push_back(Val(kMaxString, false));
    return fault_ == Code::Ok ? out : Values{};
}

Table Reader::Tab(bool allowErase) {
    std::size_t n = U8();
    if (n > kMaxProperties) Fail(Code::TooLarge);
    Table out;
    for (std::size_t i = 0; i < n && fault_ == Code::Ok; ++i) {
        std::string key = Str(kMaxKey, true);
        Value v = Val(kMaxPropertyString, allowErase);
        // A key sent twice is refused, so neither value silently wins.
        if (fault_ == Code::Ok && !out.emplace(std::move(key), std::move(v)).second) Fail(Code::BadField);
    }
    return fault_ == Code::Ok ? out : Table{};
}

Code Reader::Finish() {
    if (fault_ == Code::Ok && pos_ != size_) Fail(Code::BadFrame);
    return fault_;
}

// Works on code points, and an empty string is valid. The bytes C0 80 decode to 0, which fits in
// one byte, so they are refused as overlong.
bool ValidUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t extra;
        std::uint32_t cp;
        if (c < 0x80) extra = 0, cp = c;
        else if ((c & 0xe0) == 0xc0) extra = 1, cp = c & 0x1f;
        else if ((c & 0xf0) == 0xe0) extra = 2, cp = c & 0x0f;
        else if ((c & 0xf8) == 0xf0) extra = 3, cp = c & 0x07;
        else return false;
        // i + extra is the index of the character's last byte, which must lie inside the string.
        if (extra > 0 && i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3f);
        }
        // Overlong forms, surrogates and code points past Unicode's end.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff)
            return false;
        i += extra + 1;
    }
    return true;
}

// With no default case, a compiler that warns about unhandled enum values can point out a new
// code. Numbers outside the enum fall through to "unknown".
const char* CodeName(Code c) {
    switch (c) {
        case Code::Ok: return "ok";
        case Code::BadFrame: return "malformed frame";
        case Code::UnknownMessage: return "unknown message";
        case Code::WrongState: return "not possible in this state";
        case Code::NotMaster: return "only the master may do that";
        case Code::NotOwner: return "only the owner may do that";
        case Code::BadField: return "a field is not valid";
        case Code::TooLarge: return "too large";
        case Code::WrongVersion: return "unknown protocol version";
        case Code::UnknownRegion: return "unknown region";
        case Code::RoomExists: return "a room with that code exists";
        case Code::RoomMissing: return "no room with that code";
        case Code::RoomFull: return "the room is full";
        case Code::RoomClosed: return "the room is closed";
        case Code::NoRoomToJoin: return "no open room to join";
        case Code::NotMember: return "not a member of this room";
        case Code::UnknownObject: return "no such object";
        case Code::TooManyObjects: return "too many objects";
        case Code::SharedListDown: return "the shared room list cannot be reached";
        case Code::TooFast: return "too many messages a second";
    }
    return "unknown";
}

}  // namespace rooms
