// Desktop input: SDL events in, touches, back key and lifecycle changes out (the director cleans
// the touch sequences: tests/engine/director_test.cpp).

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/sdl/DesktopInput.h"

namespace {

using engine::InputEvent;
using K = engine::InputKind;

// The id the translator is given as its own window. The event builders put it on mouse, key, wheel
// and window events unless told otherwise, so an event built with 99 stands for another window.
constexpr unsigned kWindow = 7;

SDL_Event mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, unsigned window = kWindow) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = window;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = kWindow;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, while mouse positions are in
// points. The fraction is multiplied by the frame size: 0.25, 0.25 in a 200x400 frame becomes
// 50,100. The window scale of 2 plays no part.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event window(Uint8 what, unsigned id = kWindow) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = id;
    e.window.event = what;
    return e;
}

// SDL marks the key-downs it generates while a key is held with a nonzero repeat; those must yield
// no second back-down.
SDL_Event key(bool down, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = kWindow;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The whole-number y cuts off fractions, so half a notch has y 0 and shows in preciseY alone. The
// flipped direction turns the sign: -0.5 is expected back as 0.50.
SDL_Event wheel(float steps, int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = kWindow;
    e.wheel.preciseY = steps;
    e.wheel.y = int(steps);
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    e.wheel.direction = direction;
    return e;
}

SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Every input ends in a space, so expected texts do too, and no input at all gives an empty text.
std::string describe(const std::vector<InputEvent>& inputs) {
    // Indexed by the numeric value of the kind: the names must stay in the order of InputKind,
    // with one for each kind the tests produce.
    static const char* names[] = {"began", "moved", "ended", "cancelled", "back-down", "back-up",
                                  "background", "foreground", "resized", "quit", "wheel"};
    std::string text;
    for (const auto& in : inputs) {
        text += names[int(in.kind)];
        // The comparison relies on the touch kinds standing first in InputKind, up to
        // TouchCancelled. Kinds other than touches and the wheel print no position.
        if (in.kind <= K::TouchCancelled || in.kind == K::WheelScrolled) {
            // to_string gives six decimals, so 1 becomes 1.000000 and is cut to 1.00. Positions
            // lose their fraction through int.
            text += "(" + (in.kind == K::WheelScrolled ? std::to_string(in.steps).substr(0, 4) : std::to_string(in.touchId)) +
                    " " + std::to_string(int(in.x)) + "," + std::to_string(int(in.y)) + ")";
        }
        text += " ";
    }
    return text;
}

struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    const char* expected;
};

// Each case feeds a list of events through a translator and compares the whole output text, so an
// unexpected extra input fails as surely as a missing one.
TEST(DesktopInputTest, TranslatesEventSequences) {
    // Example of the id rule: fingers 1000 and 2000 go down and take 0 and 1. When 1000 lifts, 0
    // is free again, so 3000 becomes 0 while 2000 still moves as 1.
    const Case cases[] = {
        {"left button is touch 0, window points scaled to pixels",
         {mouseButton(true, 10, 20), mouseMove(15, 25), mouseButton(false, 16, 26)},
         "began(0 20,40) moved(0 30,50) ended(0 32,52) "},
        {"moves without a pressed button and other buttons are not touches",
         {mouseMove(1, 1), mouseButton(true, 5, 5, SDL_BUTTON_RIGHT), mouseButton(false, 5, 5, SDL_BUTTON_RIGHT)},
         ""},
        {"another window's events are ignored",
         {mouseButton(true, 1, 1, SDL_BUTTON_LEFT, 99), window(SDL_WINDOWEVENT_MINIMIZED, 99)},
         ""},
        {"a touch screen's first finger (SDL numbers it 1) taps as touch 0",
         {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), finger(SDL_FINGERUP, 1, 0.5f, 0.5f)},
         "began(0 100,200) ended(0 100,200) "},
        {"fingers get small distinct ids in the order they go down, a freed one is taken again",
         {finger(SDL_FINGERDOWN, 1000, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 2000, 0.25f, 0.25f),
          finger(SDL_FINGERUP, 1000, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 3000, 1.0f, 1.0f),
          finger(SDL_FINGERMOTION, 2000, 0.5f, 0.25f)},
         "began(0 100,200) began(1 50,100) ended(0 100,200) began(0 200,400) moved(1 100,100) "},
        {"a finger that begins again keeps its id",
         {finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 5, 0.2f, 0.2f),
          finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)},
         "began(0 20,40) moved(0 40,80) began(0 100,200) "},
        {"moves and ends of unknown fingers are dropped",
         {finger(SDL_FINGERMOTION, 9, 0.1f, 0.1f), finger(SDL_FINGERUP, 9, 0.1f, 0.1f)},
         ""},
        {"a finger pressed while the mouse is down takes touch 0; the mouse's release is dropped",
         {mouseButton(true, 0, 0), finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), mouseButton(false, 0, 0),
          finger(SDL_FINGERUP, 1, 0.5f, 0.5f)},
         "began(0 0,0) began(0 100,200) ended(0 100,200) "},
        {"the mouse pressed while a finger is down takes touch 0; the finger's moves are dropped",
         {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), mouseButton(true, 4, 4), finger(SDL_FINGERMOTION, 1, 0.1f, 0.1f),
          finger(SDL_FINGERUP, 1, 0.1f, 0.1f), mouseButton(false, 5, 5)},
         "began(0 100,200) began(0 8,8) ended(0 10,10) "},
        {"minimised: background once, the touches down forgotten; restored: foreground once",
         {mouseButton(true, 3, 3), finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), window(SDL_WINDOWEVENT_MINIMIZED),
          window(SDL_WINDOWEVENT_HIDDEN), mouseButton(false, 3, 3), finger(SDL_FINGERUP, 1, 0.5f, 0.5f),
          window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_RESTORED)},
         "began(0 6,6) began(0 100,200) background foreground "},
        {"no touches while in the background",
         {window(SDL_WINDOWEVENT_HIDDEN), mouseButton(true, 3, 3), finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)},
         "background "},
        {"shown while in the foreground changes nothing", {window(SDL_WINDOWEVENT_SHOWN)}, ""},
        {"mobile lifecycle events",
         {plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_DIDENTERFOREGROUND)},
         "background foreground "},
        {"Escape and Android back are the back key; repeats are not",
         {key(true, SDLK_ESCAPE), key(true, SDLK_ESCAPE, true), key(false, SDLK_ESCAPE), key(true, SDLK_AC_BACK),
          key(false, SDLK_AC_BACK), key(true, SDLK_a)},
         "back-down back-up back-down back-up "},
        {"closing the window and quit signals quit",
         {window(SDL_WINDOWEVENT_CLOSE), plain(SDL_QUIT)},
         "quit quit "},
        {"size change", {window(SDL_WINDOWEVENT_SIZE_CHANGED)}, "resized "},
        {"the wheel at the pointer, in notches, a flipped wheel the other way; none in the background",
         {wheel(1, 10, 20), wheel(-0.5f, 3, 4, SDL_MOUSEWHEEL_FLIPPED), wheel(0, 1, 1),
          window(SDL_WINDOWEVENT_HIDDEN), wheel(2, 1, 1)},
         "wheel(1.00 20,40) wheel(0.50 6,8) background "},
    };
    for (const auto& c : cases) {
        // A new translator for each case, since fingers held down and the background state last
        // from one event to the next and would spill into the next case.
        engine::SdlInputTranslator translator;
        // Mouse and wheel points are doubled on both axes by this scale: 10,20 becomes 20,40.
        translator.setWindow(kWindow, 2.0f, 2.0f);
        translator.setFrameSize(200, 400);
        std::vector<InputEvent> out;
        for (const auto& e : c.events) translator.translate(e, out);
        EXPECT_EQ(describe(out), c.expected) << c.name;
    }
}

TEST(DesktopInputTest, FingerIdsStayStableWhileDown) {
    engine::FingerIds ids;
    EXPECT_EQ(ids.acquire(-5), 0);
    EXPECT_EQ(ids.acquire(123456789012345), 1);
    // Acquiring a finger already held gives back its number instead of using up another.
    EXPECT_EQ(ids.acquire(-5), 0);
    EXPECT_EQ(ids.find(123456789012345), 1);
    ids.release(-5);
    EXPECT_FALSE(ids.find(-5));
    // The lowest free number goes first: 0 was just released, so 77 takes it, and 78 gets 2
    // because 1 is still held.
    EXPECT_EQ(ids.acquire(77), 0);
    EXPECT_EQ(ids.acquire(78), 2);
    // Releases by the small number, not by SDL's id; finger 78, which held 2, must then be
    // unknown.
    ids.releaseId(2);
    EXPECT_FALSE(ids.find(78));
}

TEST(DesktopInputTest, F11AndAltEnterToggleFullscreen) {
    // key() takes no modifiers, so they are added here on a key-down.
    const auto withMod = [](SDL_Keycode sym, Uint16 mod, bool repeat = false) {
        SDL_Event e = key(true, sym, repeat);
        e.key.keysym.mod = mod;
        return e;
    };
    EXPECT_TRUE(engine::isFullscreenToggle(withMod(SDLK_F11, KMOD_NONE)));
    EXPECT_TRUE(engine::isFullscreenToggle(withMod(SDLK_RETURN, KMOD_LALT)));
    EXPECT_TRUE(engine::isFullscreenToggle(withMod(SDLK_KP_ENTER, KMOD_RALT)));
    EXPECT_FALSE(engine::isFullscreenToggle(withMod(SDLK_RETURN, KMOD_NONE)));
    // A held F11 must not flip the mode again with each repeat, and the release must not undo the
    // press.
    EXPECT_FALSE(engine::isFullscreenToggle(withMod(SDLK_F11, KMOD_NONE, true)));
    EXPECT_FALSE(engine::isFullscreenToggle(key(false, SDLK_F11)));
}

}  // namespace
