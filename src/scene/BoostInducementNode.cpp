/*
 * Switches a node between hidden, steady and blinking; the node's running actions are the only
 * state, so repeated calls with the same flags neither restart nor stack the blink.
 */
#include "scene/BoostInducementNode.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kBlinkFadeOutSeconds = 0.25f;
constexpr float kBlinkFadeInSeconds = 0.5f;
constexpr float kBlinkWaitSeconds = 0.25f;
constexpr std::uint8_t kOpaque = 255;

}  // namespace

void updateBoostInducementNode(engine::Node* node, bool visible, bool blink) {
    if (node == nullptr) return;
    node->setVisible(visible);
    const bool running = node->getNumberOfRunningActions() > 0;
    if (visible && blink) {
        if (!running) {
            node->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::FadeOut::create(kBlinkFadeOutSeconds),
                                         engine::FadeIn::create(kBlinkFadeInSeconds),
                                         engine::DelayTime::create(kBlinkWaitSeconds))));
        }
    } else if (running) {
        node->stopAllActions();
        // Stopping halfway through the fade-out would leave the node about half transparent, so
        // the opacity has to be set back by hand.
        node->setOpacity(kOpaque);
    }
}
