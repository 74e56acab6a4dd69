/*
 * Hands one input event to the director call that matches its kind, and tells the caller by the
 * result whether to keep running.
 */
#include "programs/desktop/InputRouter.h"

#include "engine/director/Director.h"

namespace app {

bool routeInput(engine::Director& director, const engine::InputEvent& input) {
    using engine::InputKind;
    // The director takes touches as a list; each event carries one finger, so the list has one
    // entry, told apart from other fingers by its id.
    const auto touch = [&input] { return std::vector<engine::TouchInput>{{input.touchId, input.x, input.y}}; };
    switch (input.kind) {
    case InputKind::TouchBegan:
        director.handleTouchesBegan(touch());
        break;
    case InputKind::TouchMoved:
        director.handleTouchesMoved(touch());
        break;
    case InputKind::TouchEnded:
        director.handleTouchesEnded(touch());
        break;
    case InputKind::TouchCancelled:
        director.handleTouchesCancelled(touch());
        break;
    case InputKind::BackPressed:
        director.handleKeyPressed(engine::KeyCode::Back);
        break;
    case InputKind::BackReleased:
        director.handleKeyReleased(engine::KeyCode::Back);
        break;
    case InputKind::EnterBackground:
        director.enterBackground();
        break;
    case InputKind::EnterForeground:
        director.enterForeground();
        break;
    case InputKind::FrameResized:
        // For a resize, x and y carry the new width and height, cut to whole numbers.
        director.screenSizeChanged(int(input.x), int(input.y));
        break;
    case InputKind::WheelScrolled:
        director.handleMouseScroll(input.x, input.y, input.steps);
        break;
    case InputKind::Quit:
        // Quit does not reach the director; ending the session is left to the caller.
        return false;
    }
    return true;
}

}  // namespace app
