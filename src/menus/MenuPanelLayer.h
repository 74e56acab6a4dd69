#pragma once
// What the cat and goods panels share: the panel layout with its list view, rows loaded from
// their own layout and appended to the list, the two buttons that switch the rows' balloons
// between descriptions and figures (the record's isShowData), one button checker, the
// switch that idles every button while the heads-up layer slides the panel, the texts and
// the price and button rule of entries not yet in line, and the reward-ad hairball bonus
// offered on a first purchase.

#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "menus/LockedTexts.h"
#include "util/MainUILayerInterface.h"
#include "util/MultipleButtonsChecker.h"

class BigInt;

namespace engine {
class Director;
namespace ui {
class Button;
class ListView;
class Text;
}  // namespace ui
}  // namespace engine

namespace util {
class LayoutNodes;
}

class MenuPanelLayer : public engine::Layer, public util::mainUILayerInterface {
public:
    // Stops listening to the bonus answer.
    ~MenuPanelLayer() override;

    engine::Node* getBaseNode() override { return baseNode_; }
    void setEnableButton(bool enabled) override { buttonsEnabled_ = enabled; }

protected:
    MenuPanelLayer() = default;

    // Loads the panel layout (a full content path) as the base node with its "listview" and
    // its "button_data_on" / "button_data_off". False (logged) when it cannot be loaded.
    bool initPanel(const std::string& layoutPath);
    // Loads the row layout named by `nodes`, takes its "base_node" out and appends it to the
    // list. The row, held by the list; null (logged) when the layout or its base is missing.
    engine::Node* appendRow(util::LayoutNodes& nodes);
    // Gives every button the press animation and starts the per-frame update.
    void finishInit();

    // Call first in every touch handler of the panel: true when the checker allows the touch,
    // it ended and the buttons are on.
    bool acts(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The tag of the node that sent a touch.
    static int senderTag(engine::Ref* sender);
    // Registered buttons share the panel's checker.
    util::MultipleButtonsChecker& getChecker() { return checker_; }
    // The values button shows while figures are shown, the description button otherwise.
    void updateShowDataButtons(bool showData);

    // What a row shows for an entry the player cannot see yet.
    void setLockedTexts(LockedTexts texts) { locked_ = std::move(texts); }
    const LockedTexts& getLockedTexts() const { return locked_; }
    // A row is in line once the entry before it is owned (the first always is): only then are
    // its price and its buy button shown.
    void showPrice(engine::ui::Text* price, bool inLine, const BigInt& value) const;
    // Shown while in line; lit and enabled while it can also be used.
    static void updateRowButton(engine::ui::Button& button, bool inLine, bool usable);

    // While the panel lives, the custom event `yesEvent` (the bonus offer accepted) sends
    // `command` to the publisher, who shows the ad and pays the bonus.
    void listenToBonusAnswer(const std::string& yesEvent, const std::string& command);
    // Offers the hairball bonus over the running scene; its yes dispatches the listened event.
    void offerBonus() const;
private:
    util::MultipleButtonsChecker checker_;
    engine::Node* baseNode_ = nullptr;
    engine::ui::ListView* listView_ = nullptr;
    engine::ui::Button* valuesButton_ = nullptr;
    engine::ui::Button* descriptionButton_ = nullptr;
    bool buttonsEnabled_ = true;
    LockedTexts locked_;
    std::string bonusEvent_;
    engine::Director* director_ = nullptr;  // whose dispatcher holds the bonus listener
    engine::RefPtr<engine::EventListenerCustom> bonusListener_;
};
