#pragma once
// Touches and keys for one frame. The window (or the playtest) feeds it; the UI and
// the game read it. The mouse is finger 0, Escape is the back key.
#include <glm/glm.hpp>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class Key { Escape, W, A, S, D, Up, Down, Left, Right, Space, E, Enter, Backspace, Tab, F1, F2, Unknown };
Key KeyFromName(const std::string& name);  // "escape", "space", "w", "left"...

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    glm::vec2 position{0};  // window pixels, y down
    glm::vec2 delta{0};
    glm::vec2 start{0};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Called by the engine at the end of every frame, before the next events are
    // fed: ended touches leave, moved ones become stationary, per-frame presses clear.
    void BeginFrame();

    void Press(int finger, glm::vec2 position);
    void Move(int finger, glm::vec2 position);
    void Release(int finger);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Wheel(float amount) { wheel_ += amount; }
    // Where the mouse is, pressed or not (the wheel scrolls what lies under it).
    void Hover(glm::vec2 position) { pointer_ = position; }
    void TextInput(const std::string& text) { text_ += text; }

    const std::vector<Touch>& Touches() const { return touches_; }
    const Touch* Find(int finger) const;
    bool GetKey(Key key) const { return held_.count(key) > 0; }
    bool GetKeyDown(Key key) const { return down_.count(key) > 0; }
    bool GetKeyUp(Key key) const { return up_.count(key) > 0; }
    // The back key, unless a text field holds the keyboard this frame (its
    // Escape ends the editing and goes no further).
    bool BackPressed() const { return GetKeyDown(Key::Escape) && !textCaptured_; }
    float WheelDelta() const { return wheel_; }
    // The mouse's last place, or a touch's; none before the first.
    const std::optional<glm::vec2>& PointerPosition() const { return pointer_; }
    const std::string& TypedText() const { return text_; }
    // A text field takes typed text (the window then asks the system for text
    // input, which shows a phone's keyboard). The frame it ends in still counts.
    void SetTextInputActive(bool active) {
        textActive_ = active;
        if (active) textCaptured_ = true;
    }
    bool TextInputActive() const { return textActive_; }

private:
    std::vector<Touch> touches_;
    std::set<Key> held_, down_, up_;
    float wheel_ = 0;
    std::optional<glm::vec2> pointer_;
    std::string text_;
    bool textActive_ = false;
    bool textCaptured_ = false;
};

// The window's size and safe area, in window pixels.
struct ScreenInfo {
    int width = 1280;
    int height = 720;
    int safeX = 0, safeY = 0, safeWidth = 1280, safeHeight = 720;
    void Resize(int w, int h) {
        width = w;
        height = h;
        safeX = safeY = 0;
        safeWidth = w;
        safeHeight = h;
    }
};

}  // namespace engine
