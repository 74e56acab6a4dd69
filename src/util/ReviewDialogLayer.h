#pragma once
// The dialog that asks the player to review the app: yes, later ("again") and no. It hands
// the choice to result functions its owner sets, after a short closing animation; it never
// removes itself (the result function does, and may destroy it).

#include <functional>
#include <string>

#include "engine/ui/Widget.h"
#include "util/ModalLayer.h"
#include "util/MultipleButtonsChecker.h"

namespace util {

class ReviewDialogLayer : public ModalLayer {
public:
    using ResultFunc = std::function<void()>;

    // The dialog with its checker and empty result functions; null on failure.
    static ReviewDialogLayer* create();

    // Loads the layout (the full path), takes its direct children "button_yes", "button_again"
    // and "button_no" and starts the appearing animation. False (logged) when the layout
    // cannot be loaded; missing buttons are logged and left out.
    bool setup(const std::string& layoutPath);

    void setResultFuncYes(const ResultFunc& func) { resultFuncYes = func; }
    void setResultFuncAgain(const ResultFunc& func) { resultFuncAgain = func; }
    void setResultFuncNo(const ResultFunc& func) { resultFuncNo = func; }

    engine::Node* getPanel() const { return panel; }

protected:
    ReviewDialogLayer() = default;
    bool init() override;
    void buttonTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

private:
    void callResult(int tag);

    engine::Node* panel = nullptr;  // a child
    MultipleButtonsChecker checker;
    ResultFunc resultFuncYes, resultFuncAgain, resultFuncNo;
};

}  // namespace util
