// How SDL's events become the engine's touches, keys, text, wheel and screen size.
#include "engine/window/window.h"

#include "engine/core/engine.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Keycodes follow the keyboard layout, so Key::W is the key that types w, wherever it sits. Both
// Enter keys become one, and Android's back button acts as Escape. Codes without a match give
// Key::Unknown, which Translate drops.
Key KeyFromSdl(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
        case SDLK_w: return Key::W;
        case SDLK_a: return Key::A;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        case SDLK_e: return Key::E;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_F1: return Key::F1;
        case SDLK_F2: return Key::F2;
        default: return Key::Unknown;
    }
}

}  // namespace

// Maps SDL's finger id to a small number that stays the same while the finger is down. Only a
// finger-down passes `create`; a motion or lift of an unknown finger gets -1 and is ignored.
int Window::FingerFor(long long sdlFinger, bool create) {
    for (auto& [id, ours] : fingers_)
        if (id == sdlFinger) return ours;
    if (!create) return -1;
    // With 1 and 2 down, lifting 1 frees it and the next touch becomes 1 again while 2 keeps its
    // number.
    int ours = 1;  // finger 0 is the mouse; take the lowest free number
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == ours; })) ++ours;
    fingers_.emplace_back(sdlFinger, ours);
    return ours;
}

void Window::Translate(const SDL_Event& e, Engine& engine) {
    Input& input = engine.Input();
    ScreenInfo& screen = engine.Screen();
    switch (e.type) {
        case SDL_QUIT:  // also what SDL makes of SIGTERM
            // Set before the event is raised, so listeners already see CloseWasRequested() as
            // true, and PumpEvents doesn't raise a second close for a window that is gone.
            closeWasRequested_ = true;
            closeRequested_.Invoke();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                glm::ivec2 size = Size();
                screen.Resize(size.x, size.y);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also sends touches as made-up mouse events. They are skipped here and in the
            // motion and release cases, or one touch would press both finger 0 and its own finger.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            input.Press(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input.Hover({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            // Hover follows the pointer at all times, but finger 0 moves only between a press and
            // its release.
            if (!mouseDown_) break;
            input.Move(0, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            // A release whose press never reached the input is dropped, which keeps presses and
            // releases of finger 0 paired.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            // The move comes first so that the release happens at the pointer's last position.
            input.Move(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            input.Release(0);
            break;
        case SDL_MOUSEWHEEL:
            input.Wheel(e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int finger = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (finger < 0) break;
            // SDL gives touch positions as fractions of the window, so they are scaled to the
            // screen size: x = 0.25 on a 1280 wide screen is 320.
            glm::vec2 at{e.tfinger.x * screen.width, e.tfinger.y * screen.height};
            if (e.type == SDL_FINGERDOWN) {
                input.Press(finger, at);
            } else if (e.type == SDL_FINGERMOTION) {
                input.Move(finger, at);
            } else {
                input.Move(finger, at);
                input.Release(finger);
                // The number is freed only after the release has gone out under it.
                std::erase_if(fingers_, [&](auto& f) { return f.second == finger; });
            }
            break;
        }
        case SDL_KEYDOWN:
            // The desktop's own keys for the window: F11 and Alt+Enter.
            if (e.key.keysym.sym == SDLK_F11 ||
                ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))) {
                // Holding the keys down repeats the event, which would flip the window back and
                // forth. The break keeps the Enter of Alt+Enter from reaching the game.
                if (!e.key.repeat) ToggleFullscreen();
                break;
            }
            // Auto-repeat is dropped, so a held key gives one KeyDown.
            if (!e.key.repeat)
                if (Key k = KeyFromSdl(e.key.keysym.sym); k != Key::Unknown) input.KeyDown(k);
            break;
        case SDL_KEYUP:
            if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))
                break;  // the fullscreen key's release
            // F11 needs no case of its own on release, as KeyFromSdl has no match for it.
            if (Key k = KeyFromSdl(e.key.keysym.sym); k != Key::Unknown) input.KeyUp(k);
            break;
        case SDL_TEXTINPUT:
            input.TextInput(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace engine
