/*
 * Shows three choices and reports the picked one after a closing animation. setup() loads the
 * layout, tags each button with its choice and starts the appearing animation. A finished touch
 * goes through the checker to buttonTouchEvent, which fades the panel out and then lets callResult
 * turn the tag into the owner's function. The result functions are looked up only at that point,
 * so they can be set after setup().
 */
#include "util/ReviewDialogLayer.h"

#include "app/config/Common.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "util/ButtonAnimation.h"

namespace util {

namespace {
// Written to the buttons in setup() and read back in callResult(), which is how one handler serves
// all three.
constexpr int kTagYes = 0;
constexpr int kTagAgain = 1;
constexpr int kTagNo = 2;
}  // namespace

ReviewDialogLayer* ReviewDialogLayer::create() {
    auto* layer = new ReviewDialogLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

bool ReviewDialogLayer::init() { return ModalLayer::init(); }

bool ReviewDialogLayer::setup(const std::string& layoutPath) {
    engine::Node* root = engine::layout::loadNode(layoutPath);
    if (!root) {
        engine::logError("ReviewDialogLayer: layout %s cannot be loaded", layoutPath.c_str());
        return false;
    }
    addChild(root);
    setRecursiveButtonAnimation(root);
    panel = root;

    const std::pair<const char*, int> buttons[] = {
        {"button_yes", kTagYes}, {"button_again", kTagAgain}, {"button_no", kTagNo}};
    for (const auto& [name, tag] : buttons) {
        auto* button = root->getChildByName<engine::ui::Widget>(name);
        if (!button) {
            engine::logError("ReviewDialogLayer: %s has no button \"%s\"", layoutPath.c_str(), name);
            // A layout lacking one button still gives a working dialog with the others.
            continue;
        }
        button->setTag(tag);
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                buttonTouchEvent(sender, type);
            });
        checker.regist(button);
    }

    const float duration = Common::getMenuChangeActionDuration();
    // Fully transparent from the start, so the panel does not flash before the fade-in begins.
    panel->setOpacity(0);
    panel->runAction(engine::FadeIn::create(duration));
    setScale(Common::getMenuChangeActionScale());
    runAction(engine::ScaleTo::create(duration, 1.0f));
    return true;
}

void ReviewDialogLayer::buttonTouchEvent(engine::Ref* sender,
                                         engine::ui::Widget::TouchEventType type) {
    // Asked before the type is tested, so that the press claims the group and a cancelled touch
    // releases it.
    if (!checker.check(sender, type)) return;
    if (type != engine::ui::Widget::TouchEventType::Ended) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || !panel) return;
    const int tag = node->getTag();
    const float duration = Common::getMenuChangeActionDuration();
    // The tag is captured by value and the result waits for the end of the fade. The panel fades
    // while the whole layer shrinks, both over the same duration.
    panel->runAction(engine::Sequence::create(engine::FadeOut::create(duration),
                                              engine::CallFunc::create([this, tag] { callResult(tag); })));
    runAction(engine::ScaleTo::create(duration, Common::getMenuChangeActionScale()));
}

void ReviewDialogLayer::callResult(int tag) {
    // Copies first: the result function may remove and destroy this dialog.
    ResultFunc yes = resultFuncYes;
    ResultFunc again = resultFuncAgain;
    ResultFunc no = resultFuncNo;
    const ResultFunc* chosen = tag == kTagYes ? &yes : tag == kTagAgain ? &again : tag == kTagNo ? &no : nullptr;
    // Covers an unknown tag as well as a choice whose function was never set; calling an empty
    // function would throw.
    if (!chosen || !*chosen) {
        engine::logError("ReviewDialogLayer: no result function for button tag %d", tag);
        return;
    }
    (*chosen)();
}

}  // namespace util
