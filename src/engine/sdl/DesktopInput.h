#pragma once
// Desktop input: SDL's event stream as the engine's happenings.
//
// The SDL event stream is turned into a short list of happenings: touches (the left mouse
// button is touch 0, each finger gets the smallest free id from kFirstFingerId on, stable while
// it is down, a lifted finger's id free for the next), the mouse wheel over a point, the back
// key (Escape, Android back), and lifecycle changes (window hidden or minimised: background;
// shown or restored: foreground; window closed or a quit signal: quit). F11 and Alt+Enter are
// the window's own (isFullscreenToggle).
// Touches are reported as SDL saw them, apart from what SDL itself says is no touch (a move
// with no button down, an unknown finger, fingers while the window is away); the director
// makes the sequences well formed (Director::handleTouchesBegan).

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/backend/Backend.h"

union SDL_Event;

namespace engine {

// The touch id of a screen's first finger: 0, as on a phone, where the game answers a single
// finger only as touch 0 (a touch screen numbers its fingers from 1). The mouse is touch 0 too;
// when a finger and the mouse press at once the later one takes the id (the director ends the
// earlier one's touch first) and the earlier one's moves and end are dropped.
inline constexpr int kFirstFingerId = 0;

// Maps SDL's finger ids (large, arbitrary) to small touch ids that stay the same while the
// finger is down: each new finger takes the smallest free id from kFirstFingerId.
class FingerIds {
public:
    int acquire(std::int64_t finger);  // the finger's id; a new finger takes the smallest free one
    std::optional<int> find(std::int64_t finger) const;
    void release(std::int64_t finger);
    // Forgets the finger that holds this touch id (the mouse took it).
    void releaseId(int id);
    void clear() { fingers_.clear(); }

private:
    struct Entry {
        std::int64_t finger;
        int id;
    };
    std::vector<Entry> fingers_;
};

// Turns the window's visibility changes into single background / foreground transitions.
class LifecycleTracker {
public:
    // Returns the transition to report, if any.
    std::optional<InputKind> hidden();
    std::optional<InputKind> shown();
    bool inBackground() const { return background_; }

private:
    bool background_ = false;
};

// F11 or Alt+Enter pressed: the keys that toggle a desktop game's fullscreen.
bool isFullscreenToggle(const SDL_Event& event);

// Translates SDL events of one window into desktop input.
class SdlInputTranslator {
public:
    // windowId 0 accepts every window's events. Scales turn window points into frame pixels.
    void setWindow(unsigned windowId, float pointsToPixelsX, float pointsToPixelsY);
    // Frame size in pixels, for finger positions (SDL gives them as fractions of the window).
    void setFrameSize(int width, int height);

    void translate(const SDL_Event& event, std::vector<InputEvent>& out);
    bool inBackground() const { return lifecycle_.inBackground(); }

private:
    void toBackground(std::vector<InputEvent>& out);

    unsigned windowId_ = 0;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool mouseDown_ = false;
    FingerIds fingers_;
    LifecycleTracker lifecycle_;
};

}  // namespace engine
