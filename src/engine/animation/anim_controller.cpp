/*
 * Turns a controller's JSON text into clips, bools and transitions, and refuses the whole file at
 * the first thing that is wrong. Load reads the file and hands its text to Parse, which walks the
 * document with a Reader; Shared keeps the loaded results by path. The order inside Parse matters:
 * clips and bools come before the start name and the transitions, because those are checked
 * against them. Later code can therefore rely on names that exist and on keys and events in time
 * order.
 */
#include "engine/animation/anim_controller.h"

#include "engine/animation/anim_error.h"
#include "engine/ui/xml/value_parsing.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;

// Checks and converts one piece of the document at a time. It holds the file name by reference, so
// it must not outlive the string it was made from.
struct Reader {
    const std::string& file;

    // Being noreturn, it lets the functions below end in a Fail without a return value.
    [[noreturn]] void Fail(const std::string& what) const { throw AnimError(file, what); }

    // Refuses fields that aren't in the list, so a misspelt optional field such as "lop" is an
    // error and not silently ignored. A new field has to be added to the caller's list as well.
    void OnlyKeys(const json& o, std::initializer_list<std::string_view> known, const std::string& where) const {
        for (auto& [key, value] : o.items())
            if (std::find(known.begin(), known.end(), key) == known.end())
                Fail(fmt::format("{} has no field \"{}\"", where, key));
    }
    float Number(const json& v, const std::string& what) const {
        // Whole numbers pass as well as fractions; a number in quotes does not.
        if (!v.is_number()) Fail(what + " must be a number");
        return v.get<float>();
    }
    std::string Text(const json& v, const std::string& what) const {
        // An empty string is refused too, so an empty trigger in AnimTransition can only mean that
        // none was given.
        if (!v.is_string() || v.get<std::string>().empty()) Fail(what + " must be a name");
        return v.get<std::string>();
    }
    bool Flag(const json& v, const std::string& what) const {
        if (!v.is_boolean()) Fail(what + " must be true or false");
        return v.get<bool>();
    }

    AnimProperty Property(const json& v, const std::string& where) const {
        static const std::pair<const char*, AnimProperty> names[] = {
            {"position", AnimProperty::Position}, {"rotation", AnimProperty::Rotation},
            {"scale", AnimProperty::Scale},       {"color", AnimProperty::Color},
            {"alpha", AnimProperty::Alpha},       {"active", AnimProperty::Active}};
        std::string name = Text(v, where + "'s property");
        for (auto& [n, p] : names)
            if (name == n) return p;
        Fail(fmt::format("{}: unknown property \"{}\" (position, rotation, scale, color, alpha or active)", where, name));
    }

    AnimCurve Curve(const json& v, const std::string& where) const {
        std::string name = Text(v, where + "'s curve");
        if (name == "linear") return AnimCurve::Linear;
        if (name == "smooth") return AnimCurve::Smooth;
        if (name == "step") return AnimCurve::Step;
        Fail(fmt::format("{}: unknown curve \"{}\" (linear, smooth or step)", where, name));
    }

    // One key: [time, values...]; sets the track's width from the first key.
    AnimKey Key(const json& k, AnimTrack& track, bool first, const std::string& where) const {
        // The smallest key has two entries, the time and one value.
        if (!k.is_array() || k.size() < 2) Fail(where + ": each key is [time, value...]");
        AnimKey key;
        key.time = Number(k[0], where + ": a key's time");
        // The time is not counted: [0, 5, 7] has width 2.
        int width = static_cast<int>(k.size()) - 1;
        if (track.property == AnimProperty::Color) {
            // A lone value is a colour only when it is text; a single number falls through to the
            // error below.
            if (width == 1 && k[1].is_string()) {
                auto c = ParseColor(k[1].get<std::string>());
                if (!c) Fail(where + ": a colour is #rrggbb or #rrggbbaa");
                key.value = *c;
            } else if (width == 3 || width == 4) {
                // Starts from opaque white so that three parts leave alpha at 1: [0.5, 1, 0, 0]
                // becomes (1, 0, 0, 1).
                key.value = {1, 1, 1, 1};
                for (int i = 0; i < width; ++i) key.value[i] = Number(k[i + 1], where + ": a colour's part");
            } else {
                Fail(where + ": a colour key is [time, \"#rrggbbaa\"] or [time, r, g, b, a]");
            }
            // Text, three parts and four parts all fill the whole vector, so one colour track may
            // mix these forms.
            width = 4;
        } else if (track.property == AnimProperty::Active) {
            if (width != 1) Fail(where + ": an activity key is [time, true or false]");
            key.value.x = Flag(k[1], where + ": activity") ? 1.0f : 0.0f;
        } else {
            // None of these widths is above 3, so the loop below stays inside the four slots of
            // the value. Slots that aren't given stay 0, which is why the track has to record its
            // width: a scale key with one value leaves y at 0.
            bool ok = track.property == AnimProperty::Position ? (width == 2 || width == 3)
                      : track.property == AnimProperty::Scale  ? (width >= 1 && width <= 3)
                                                               : width == 1;
            if (!ok) Fail(fmt::format("{}: a key of this property can't have {} values", where, width));
            for (int i = 0; i < width; ++i) key.value[i] = Number(k[i + 1], where + ": a key's value");
        }
        // The first key decides for the track. After a position key of two values, one of three is
        // refused, since a single width is stored for all of them.
        if (first) track.width = width;
        else if (width != track.width) Fail(where + ": every key of a track gives the same number of values");
        return key;
    }

    // Needs the clip's name and length filled in already: the name goes into the messages and the
    // length bounds the key times. The index counts from 0 and is shown from 1.
    AnimTrack Track(const json& t, const AnimClip& clip, std::size_t index) const {
        std::string where = fmt::format("clip \"{}\" track {}", clip.name, index + 1);
        if (!t.is_object()) Fail(where + " must be an object");
        OnlyKeys(t, {"path", "property", "curve", "keys"}, where);
        AnimTrack track;
        // Text isn't used here because an empty path is valid and means the animated object
        // itself.
        if (auto p = t.find("path"); p != t.end()) {
            if (!p->is_string()) Fail(where + "'s path must be text");
            track.path = p->get<std::string>();
        }
        // The document is const, and reading a missing field of a const object with [] is
        // undefined, so each such read is guarded by contains.
        if (!t.contains("property")) Fail(where + " needs a property");
        // Has to be known before the keys are read, as Key picks its format by it.
        track.property = Property(t["property"], where);
        if (auto c = t.find("curve"); c != t.end()) track.curve = Curve(*c, where);
        const json* keys = t.contains("keys") ? &t["keys"] : nullptr;
        if (!keys || !keys->is_array() || keys->empty()) Fail(where + " needs a list of keys");
        for (std::size_t i = 0; i < keys->size(); ++i) {
            AnimKey key = Key((*keys)[i], track, i == 0, where);
            // The small allowance absorbs rounding: in a clip of 1 s a key at 1.00005 passes and
            // one at 1.001 fails. A clip of length 0 can in effect only have keys at 0.
            if (key.time < 0 || key.time > clip.length + 1e-4f)
                Fail(fmt::format("{}: a key at {} s is outside the clip's {} s", where, key.time, clip.length));
            // Sample searches the keys by halves and needs them sorted. Equal times are allowed:
            // in the middle of a track they make a jump, and Sample takes the later key from that
            // moment on.
            if (!track.keys.empty() && key.time < track.keys.back().time) Fail(where + ": keys must be in time order");
            track.keys.push_back(key);
        }
        return track;
    }

    AnimClip Clip(const json& c) const {
        if (!c.is_object()) Fail("each clip must be an object");
        if (!c.contains("name")) Fail("each clip needs a name");
        AnimClip clip;
        // Read before the other checks so that their messages can name the clip.
        clip.name = Text(c["name"], "a clip's name");
        std::string where = "clip \"" + clip.name + "\"";
        OnlyKeys(c, {"name", "length", "loop", "tracks", "events"}, where);
        if (!c.contains("length")) Fail(where + " needs a length");
        // Has to be set before the tracks and events, which are checked against it.
        clip.length = Number(c["length"], where + "'s length");
        if (clip.length < 0) Fail(where + "'s length can't be negative");
        if (auto l = c.find("loop"); l != c.end()) clip.loop = Flag(*l, where + "'s loop");
        if (auto tracks = c.find("tracks"); tracks != c.end()) {
            if (!tracks->is_array()) Fail(where + "'s tracks must be a list");
            for (std::size_t i = 0; i < tracks->size(); ++i) clip.tracks.push_back(Track((*tracks)[i], clip, i));
        }
        if (auto events = c.find("events"); events != c.end()) {
            if (!events->is_array()) Fail(where + "'s events must be a list");
            for (const json& e : *events) {
                if (!e.is_object() || !e.contains("time") || !e.contains("name"))
                    Fail(where + ": each event is {\"time\": seconds, \"name\": text}");
                OnlyKeys(e, {"time", "name"}, where + "'s event");
                AnimEvent ev{Number(e["time"], where + ": an event's time"), Text(e["name"], where + ": an event's name")};
                if (ev.time < 0 || ev.time > clip.length + 1e-4f)
                    Fail(fmt::format("{}: event \"{}\" is outside the clip's {} s", where, ev.name, clip.length));
                // In time order; events at the same time keep the file's order.
                auto at = std::upper_bound(clip.events.begin(), clip.events.end(), ev.time,
                                           [](float t, const AnimEvent& e) { return t < e.time; });
                // Unlike keys, events may be listed in any order: A at 1 s, B at 0.5 s and C at 1
                // s end up as B, A, C.
                clip.events.insert(at, ev);
            }
        }
        return clip;
    }

    // Takes the controller while it is still being built; its clips and bools must be complete by
    // now, its transitions need not be.
    AnimTransition Transition(const json& t, const AnimController& c, std::size_t index) const {
        std::string where = fmt::format("transition {}", index + 1);
        if (!t.is_object()) Fail(where + " must be an object");
        OnlyKeys(t, {"from", "to", "trigger", "when", "atEnd"}, where);
        AnimTransition tr;
        if (!t.contains("from") || !t.contains("to")) Fail(where + " needs \"from\" and \"to\"");
        tr.from = Text(t["from"], where + "'s from");
        tr.to = Text(t["to"], where + "'s to");
        // "any" passes without a clip of that name, but only as a source; the target has to be a
        // real clip.
        if (tr.from != "any" && !c.FindClip(tr.from)) Fail(where + " comes from \"" + tr.from + "\", which isn't a clip");
        if (!c.FindClip(tr.to)) Fail(where + " goes to \"" + tr.to + "\", which isn't a clip");
        if (auto trig = t.find("trigger"); trig != t.end()) tr.trigger = Text(*trig, where + "'s trigger");
        if (auto when = t.find("when"); when != t.end()) {
            if (!when->is_object()) Fail(where + "'s when must be an object of bool name to value");
            for (auto& [name, value] : when->items()) {
                // A bool has to be declared with a first value before a transition may test it,
                // which catches misspelt names at load.
                if (!c.bools.count(name)) Fail(where + " tests \"" + name + "\", which isn't in bools");
                tr.when[name] = Flag(value, where + "'s " + name);
            }
        }
        if (auto end = t.find("atEnd"); end != t.end()) tr.atEnd = Flag(*end, where + "'s atEnd");
        // Tests the values and not whether the fields were written, so "atEnd": false or an empty
        // "when" alone doesn't count. Without this a transition would have no condition to wait
        // for.
        if (tr.trigger.empty() && tr.when.empty() && !tr.atEnd) Fail(where + " needs a trigger, a when or atEnd");
        return tr;
    }
};

}  // namespace

AnimController AnimController::Parse(std::string_view text, const std::string& file) {
    Reader r{file};
    // With exceptions off, malformed text gives a discarded value, so the caller gets an AnimError
    // with the file's name and not the JSON library's own exception.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) r.Fail("not a JSON object");
    r.OnlyKeys(doc, {"start", "bools", "clips", "transitions"}, "the file");
    AnimController c;
    c.file = file;
    if (!doc.contains("clips") || !doc["clips"].is_array() || doc["clips"].empty()) r.Fail("needs a list of clips");
    for (const json& clip : doc["clips"]) {
        AnimClip parsed = r.Clip(clip);
        // Clips are found by name and FindClip returns the first match, so a second one with the
        // same name could never be reached.
        if (c.FindClip(parsed.name)) r.Fail("clip \"" + parsed.name + "\" is there twice");
        c.clips.push_back(std::move(parsed));
    }
    if (auto bools = doc.find("bools"); bools != doc.end()) {
        if (!bools->is_object()) r.Fail("bools must be an object of name to true or false");
        for (auto& [name, value] : bools->items()) c.bools[name] = r.Flag(value, "bool " + name);
    }
    // The list was checked to be non-empty above, so front() is valid here.
    c.start = doc.contains("start") ? r.Text(doc["start"], "start") : c.clips.front().name;
    if (!c.FindClip(c.start)) r.Fail("start names \"" + c.start + "\", which isn't a clip");
    if (auto tr = doc.find("transitions"); tr != doc.end()) {
        if (!tr->is_array()) r.Fail("transitions must be a list");
        for (std::size_t i = 0; i < tr->size(); ++i) c.transitions.push_back(r.Transition((*tr)[i], c, i));
    }
    return c;
}

AnimController AnimController::Load(const std::string& path) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AnimError(path, "can't be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path);
}

std::shared_ptr<const AnimController> AnimController::Shared(const std::string& contentDir, const std::string& name) {
    // Keyed by the full path, so the same name under two content folders gives two controllers.
    // Entries are never removed, so a file edited after its first load isn't read again.
    static std::map<std::string, std::shared_ptr<const AnimController>> cache;
    std::string path = contentDir + "/anim/" + name + ".json";
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    // Load throws before anything is stored, so a failed file isn't remembered and the next call
    // tries again. The controller is const because its holders share it.
    auto controller = std::make_shared<const AnimController>(Load(path));
    cache[path] = controller;
    return controller;
}

// The pointer leads into `clips`, so adding or removing clips can make it dangle. Null when no
// clip has the name.
const AnimClip* AnimController::FindClip(std::string_view name) const {
    for (const AnimClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace engine
