/*
 * Turns SDL events into InputEvents appended to the caller's vector, at most one for each SDL
 * event. translate() filters window, key and mouse events by window id, then consults what is held
 * down and whether the window is away. The mouse and the first finger share touch id 0, so a press
 * by one takes the id from the other and the loser's later events are dropped. Mouse positions are
 * scaled from points and finger positions from fractions, so setWindow() and setFrameSize() have
 * to be kept current.
 */
#include "engine/sdl/DesktopInput.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// ---- FingerIds

int FingerIds::acquire(std::int64_t finger) {
    if (auto known = find(finger)) return *known;
    // Counts up past the ids in use: with 0 and 2 taken, the new finger gets 1.
    int id = kFirstFingerId;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Entry& e) { return e.id == id; })) ++id;
    fingers_.push_back({finger, id});
    return id;
}

std::optional<int> FingerIds::find(std::int64_t finger) const {
    auto found = std::find_if(fingers_.begin(), fingers_.end(), [finger](const Entry& e) { return e.finger == finger; });
    if (found == fingers_.end()) return std::nullopt;
    return found->id;
}

void FingerIds::release(std::int64_t finger) {
    std::erase_if(fingers_, [finger](const Entry& e) { return e.finger == finger; });
}

void FingerIds::releaseId(int id) {
    std::erase_if(fingers_, [id](const Entry& e) { return e.id == id; });
}

bool isFullscreenToggle(const SDL_Event& event) {
    // Key repeats are ignored, so holding the keys down toggles once instead of flickering.
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    return key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER));
}

// ---- LifecycleTracker

std::optional<InputKind> LifecycleTracker::hidden() {
    // Minimising a window can bring both a minimised and a hidden event; the second finds
    // background_ set and reports nothing.
    if (background_) return std::nullopt;
    background_ = true;
    return InputKind::EnterBackground;
}

std::optional<InputKind> LifecycleTracker::shown() {
    // background_ starts false, so the shown event of a newly opened window is not reported as a
    // return to the foreground.
    if (!background_) return std::nullopt;
    background_ = false;
    return InputKind::EnterForeground;
}

// ---- SdlInputTranslator

void SdlInputTranslator::setWindow(unsigned windowId, float pointsToPixelsX, float pointsToPixelsY) {
    windowId_ = windowId;
    scaleX_ = pointsToPixelsX;
    scaleY_ = pointsToPixelsY;
}

void SdlInputTranslator::setFrameSize(int width, int height) {
    frameWidth_ = width;
    frameHeight_ = height;
}

void SdlInputTranslator::toBackground(std::vector<InputEvent>& out) {
    if (auto change = lifecycle_.hidden()) {
        // The director cancels the touches that are down as it goes to the background.
        fingers_.clear();
        // A button or finger lifted after this is no longer known here, so it adds no second end
        // to a cancelled touch.
        mouseDown_ = false;
        out.push_back({*change});
    }
}

void SdlInputTranslator::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    const auto ours = [this](unsigned id) { return windowId_ == 0 || id == windowId_; };
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        out.push_back({InputKind::Quit});
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        toBackground(out);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        if (auto change = lifecycle_.shown()) out.push_back({*change});
        break;
    case SDL_WINDOWEVENT:
        if (!ours(event.window.windowID)) break;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            toBackground(out);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (auto change = lifecycle_.shown()) out.push_back({*change});
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The event carries no size, and the scales and frame size here stay as they were
            // until the setters are called again.
            out.push_back({InputKind::FrameResized});
            break;
        case SDL_WINDOWEVENT_CLOSE:
            out.push_back({InputKind::Quit});
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held Escape gives one BackPressed, not one per key repeat.
        if (!ours(event.key.windowID) || event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
            out.push_back({event.type == SDL_KEYDOWN ? InputKind::BackPressed : InputKind::BackReleased});
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL can also report a finger as a mouse, marked SDL_TOUCH_MOUSEID. The finger events
        // below already cover it, so accepting both would count one touch twice.
        if (!ours(event.button.windowID) || event.button.which == SDL_TOUCH_MOUSEID ||
            event.button.button != SDL_BUTTON_LEFT || lifecycle_.inBackground()) {
            break;
        }
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            // A finger that held id 0 is forgotten, so its moves and lift cannot steer or end the
            // mouse's touch.
            fingers_.releaseId(0);
            mouseDown_ = true;
            out.push_back({InputKind::TouchBegan, 0, float(event.button.x) * scaleX_, float(event.button.y) * scaleY_});
        } else if (mouseDown_) {
            // Reached only while the mouse still owns touch 0. If a finger took the id meanwhile,
            // mouseDown_ is false and the button's release is dropped, leaving the finger's touch
            // alone.
            mouseDown_ = false;
            out.push_back({InputKind::TouchEnded, 0, float(event.button.x) * scaleX_, float(event.button.y) * scaleY_});
        }
        break;
    case SDL_MOUSEMOTION:
        // No background check is needed: going to the background clears mouseDown_, and presses
        // are refused there.
        if (!ours(event.motion.windowID) || event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        out.push_back({InputKind::TouchMoved, 0, float(event.motion.x) * scaleX_, float(event.motion.y) * scaleY_});
        break;
    case SDL_MOUSEWHEEL: {
        if (!ours(event.wheel.windowID) || event.wheel.which == SDL_TOUCH_MOUSEID || lifecycle_.inBackground()) break;
        // SDL negates the amounts when the direction is flipped, so a flipped -1.5 becomes 1.5
        // steps.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        const float steps = event.wheel.preciseY * flip;
        // A purely horizontal scroll has no vertical part and is not reported.
        if (steps == 0) break;
        out.push_back({InputKind::WheelScrolled, 0, float(event.wheel.mouseX) * scaleX_,
                       float(event.wheel.mouseY) * scaleY_, steps});
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (lifecycle_.inBackground()) break;
        // SDL gives fractions of the window: 0.25 across a frame 1280 wide is pixel 320.
        const float x = event.tfinger.x * float(frameWidth_);
        const float y = event.tfinger.y * float(frameHeight_);
        const std::int64_t finger = event.tfinger.fingerId;
        if (event.type == SDL_FINGERDOWN) {
            const int id = fingers_.acquire(finger);
            // The finger now owns touch 0, so a mouse button still held stops producing moves and
            // its end.
            if (id == 0) mouseDown_ = false;
            out.push_back({InputKind::TouchBegan, id, x, y});
        } else if (auto id = fingers_.find(finger)) {
            const bool moved = event.type == SDL_FINGERMOTION;
            // Released only once the end is queued. With ids 0 and 1 down, lifting 0 frees it for
            // the next finger while the other keeps 1.
            out.push_back({moved ? InputKind::TouchMoved : InputKind::TouchEnded, *id, x, y});
            if (!moved) fingers_.release(finger);
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace engine
