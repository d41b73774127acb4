// The window's events: mouse as finger 0, touches as further fingers, keys, text,
// wheel, resizing, and close (including SIGTERM) raised as an event.
#include "engine/window/window.h"

#include "engine/core/engine.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using namespace engine;

namespace {

class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        WindowOptions options;
        options.headless = true;
        options.width = 400;
        options.height = 300;
        window = std::make_unique<Window>(options);
        window->Install(engine);
        // Drops whatever creating the window put in the queue, so a test sees only the events it
        // pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // SDL_PushEvent returns 1 only if the event was queued; 0 means a filter dropped it and a
    // negative value is an error.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, and motion and button events keep x and y in different members, so
        // the type decides which to fill.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
        }
        Push(e);
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse's
    // pixels.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        Push(e);
    }
    void KeyEvent(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        Push(e);
    }
    // Only delivers events. No frame runs, so tests call BeginFrame() themselves where a new one
    // should start.
    void Pump() { window->PumpEvents(engine); }

    // Declared before window, so it is destroyed after it: the window was installed into this
    // engine.
    Engine engine;
    std::unique_ptr<Window> window;
};

}  // namespace

TEST_F(WindowEvents, MouseIsFingerZeroInWindowPixels) {
    EXPECT_EQ(engine.Screen().width, 400);
    EXPECT_EQ(engine.Screen().height, 300);
    Mouse(SDL_MOUSEMOTION, 5, 5);  // hovering is no touch
    Pump();
    EXPECT_TRUE(engine.Input().Touches().empty());
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    Pump();
    const Touch* t = engine.Input().Find(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_EQ(t->position, glm::vec2(100, 50));
    // Starts a new frame, so the motion is reported as Moved, with a delta of (120 - 100, 60 - 50)
    // from the press.
    engine.Input().BeginFrame();
    Mouse(SDL_MOUSEMOTION, 120, 60);
    Pump();
    EXPECT_EQ(engine.Input().Find(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(engine.Input().Find(0)->delta, glm::vec2(20, 10));
    Mouse(SDL_MOUSEBUTTONUP, 120, 60);
    Pump();
    EXPECT_EQ(engine.Input().Find(0)->phase, TouchPhase::Ended);
}

TEST_F(WindowEvents, TouchesAreFurtherFingersScaledToTheWindow) {
    // SDL's ids are arbitrary. They become 1 and 2 in order of arrival, since 0 is the mouse. In a
    // 400 x 300 window, (0.25, 1.0) is pixel (100, 300).
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 12, 0.25f, 1.0f);
    Pump();
    ASSERT_EQ(engine.Input().Touches().size(), 2u);
    EXPECT_EQ(engine.Input().Find(1)->position, glm::vec2(200, 150));
    EXPECT_EQ(engine.Input().Find(2)->position, glm::vec2(100, 300));
    Finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    Pump();
    EXPECT_EQ(engine.Input().Find(1)->phase, TouchPhase::Ended);
    // An ended touch stays readable until the next frame begins; only then is number 1 free again.
    engine.Input().BeginFrame();
    // A new touch takes the lowest free number again.
    Finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f);
    Finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f);  // unknown finger: ignored
    Pump();
    EXPECT_EQ(engine.Input().Find(1)->position, glm::vec2(40, 30));
    // Id 12 is still down and 99 is new. Id 77 has left and id 5 never went down.
    EXPECT_EQ(engine.Input().Touches().size(), 2u);
}

TEST_F(WindowEvents, KeysTextAndWheel) {
    KeyEvent(SDL_KEYDOWN, SDLK_w);
    KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE);
    KeyEvent(SDL_KEYDOWN, SDLK_F7);  // not a key the game knows
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "hé", sizeof(text.text.text));
    Push(text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise field is set, so the delta keeps its half notch instead of being rounded to
    // whole ones.
    wheel.wheel.preciseY = -1.5f;
    Push(wheel);
    Pump();
    EXPECT_TRUE(engine.Input().GetKeyDown(Key::W));
    // Escape counts as the back key.
    EXPECT_TRUE(engine.Input().BackPressed());
    EXPECT_EQ(engine.Input().TypedText(), "hé");
    EXPECT_FLOAT_EQ(engine.Input().WheelDelta(), -1.5f);
    // Clears the presses of the last frame; W is still held until its key-up arrives.
    engine.Input().BeginFrame();
    KeyEvent(SDL_KEYUP, SDLK_w);
    Pump();
    EXPECT_TRUE(engine.Input().GetKeyUp(Key::W));
    EXPECT_FALSE(engine.Input().GetKey(Key::W));
}

TEST_F(WindowEvents, FullscreenKeysAreTheWindowsAndNeverReachTheGame) {
    // Alt+Enter is the window's, not the game's Enter; plain Enter stays the game's.
    SDL_Event altEnter{};
    altEnter.type = SDL_KEYDOWN;
    altEnter.key.keysym.sym = SDLK_RETURN;
    altEnter.key.keysym.mod = KMOD_LALT;
    Push(altEnter);
    KeyEvent(SDL_KEYDOWN, SDLK_F11);
    Pump();
    EXPECT_FALSE(engine.Input().GetKeyDown(Key::Enter));
    // Headless there is no screen to fill: the window stays as it was.
    EXPECT_FALSE(window->Fullscreen());
    EXPECT_EQ(window->Size(), glm::ivec2(400, 300));
    // The release with Alt still held is kept from the game as well, so it never sees a key-up
    // without a key-down.
    altEnter.type = SDL_KEYUP;
    Push(altEnter);
    Pump();
    EXPECT_FALSE(engine.Input().GetKeyUp(Key::Enter));
    engine.Input().BeginFrame();
    KeyEvent(SDL_KEYDOWN, SDLK_RETURN);
    Pump();
    EXPECT_TRUE(engine.Input().GetKeyDown(Key::Enter));
}

TEST_F(WindowEvents, CloseAndSigtermRaiseCloseRequested) {
    struct Owner : Tracked {} owner;
    int closes = 0;
    window->CloseRequested().Add(&owner, [&] { ++closes; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // No Pump() here: the frame itself collects the event, because Install() tied the window to
    // the engine.
    engine.Frame();  // through the events system
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(window->CloseWasRequested());
    // The handler has run by the time raise() returns; without one, SIGTERM would end the test
    // process. The next pump delivers the quit.
    std::raise(SIGTERM);  // SDL's own handler turns it into SDL_QUIT
    Pump();
    // Every request raises the event again, even though a close was already requested.
    EXPECT_EQ(closes, 2);
}

TEST_F(WindowEvents, FocusLossIsNotAPause) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(e);
    engine.Frame();
    EXPECT_FALSE(engine.Paused());
    EXPECT_FALSE(window->CloseWasRequested());
}

TEST(WindowSize, ParsesWidthByHeight) {
    struct Case {
        const char* text;
        bool ok;
        // w and h are compared only where ok is true. The whole text has to match, so a trailing
        // space or a stray "x" is refused, and so is a zero side, while a capital X is accepted.
        int w, h;
    } cases[] = {{"1280x720", true, 1280, 720}, {"800X600", true, 800, 600}, {"1280", false, 0, 0},
                 {"0x720", false, 0, 0},        {"12x7x", false, 0, 0},      {"axb", false, 0, 0},
                 {"1280x720 ", false, 0, 0}};
    for (auto& c : cases) {
        auto size = ParseWindowSize(c.text);
        EXPECT_EQ(size.has_value(), c.ok) << c.text;
        // Checks size before reading it, so a wrong parse result fails the line above and the
        // remaining cases still run.
        if (size && c.ok) EXPECT_EQ(*size, glm::ivec2(c.w, c.h)) << c.text;
    }
}
