/*
 * Gathers touch and key events into the state that readers see during one frame. Touches live in a
 * list keyed by finger, while key presses and releases are derived from changes to the set of held
 * keys. BeginFrame closes the frame: it drops the one-frame facts, while held keys, unfinished
 * touches and the pointer carry over.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <map>

namespace engine {

Key KeyFromName(const std::string& raw) {
    std::string n = raw;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Entries must be lower case, since the name is lowered before the look-up.
    static const std::map<std::string, Key> names = {
        {"escape", Key::Escape}, {"back", Key::Escape}, {"esc", Key::Escape}, {"w", Key::W},   {"a", Key::A},
        {"s", Key::S},           {"d", Key::D},         {"up", Key::Up},      {"down", Key::Down}, {"left", Key::Left},
        {"right", Key::Right},   {"space", Key::Space}, {"e", Key::E},        {"enter", Key::Enter}, {"return", Key::Enter},
        {"backspace", Key::Backspace}, {"tab", Key::Tab}, {"f1", Key::F1},   {"f2", Key::F2}};
    auto it = names.find(n);
    return it == names.end() ? Key::Unknown : it->second;
}

void Input::BeginFrame() {
    // An ended touch stays listed until here, so readers get one look at its Ended phase.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = {0, 0};
    }
    down_.clear();
    up_.clear();
    wheel_ = 0;
    text_.clear();
    textCaptured_ = textActive_;
}

void Input::Press(int finger, glm::vec2 position) {
    pointer_ = position;
    for (auto& t : touches_) {
        if (t.finger == finger) {  // a press without release: restart the touch
            t = Touch{finger, position, {0, 0}, position, TouchPhase::Began};
            return;
        }
    }
    touches_.push_back(Touch{finger, position, {0, 0}, position, TouchPhase::Began});
}

void Input::Move(int finger, glm::vec2 position) {
    for (auto& t : touches_) {
        if (t.finger != finger || t.phase == TouchPhase::Ended) continue;
        pointer_ = position;
        // Moves within a frame add up: x going from 10 to 14 to 20 leaves a delta of 10.
        t.delta += position - t.position;
        t.position = position;
        // A touch that moves in its first frame stays Began, or readers would miss its start.
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    }
}

void Input::Release(int finger) {
    for (auto& t : touches_)
        if (t.finger == finger) t.phase = TouchPhase::Ended;
}

void Input::KeyDown(Key key) {
    // A repeated event for a key already held is not a new press.
    if (held_.insert(key).second) down_.insert(key);
}

void Input::KeyUp(Key key) {
    if (held_.erase(key)) up_.insert(key);
}

// The result points into touches_, so a later Press or BeginFrame can invalidate it.
const Touch* Input::Find(int finger) const {
    for (auto& t : touches_)
        if (t.finger == finger) return &t;
    return nullptr;
}

}  // namespace engine
