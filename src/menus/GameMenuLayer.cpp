/*
 * Builds the menu page from its layout, ties each button to a member function and opens the screen
 * that belongs to it. A touch has to pass the shared checker and then the buttonsEnabled_ gate in
 * attach() before its action runs. Actions take one of three paths: openScreen for plain screens,
 * openDialog for those over a fading background, and openShop for the reward shop with its flag.
 * All three add to getScreenHost(), so an opened screen is not a child of this panel. setup()
 * leaves the buttons off, so they must be enabled after each call to it.
 */
#include "menus/GameMenuLayer.h"

#include "app/config/Common.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "menus/CreditLayer.h"
#include "menus/HowtoLayer.h"
#include "menus/RearrangingLayer.h"
#include "menus/RecordLayer.h"
#include "menus/SettingNotifyAndSoundLayer.h"
#include "menus/StoryLayer.h"
#include "model/GameData.h"
#include "reward/ZevShowLayer.h"
#include "reward/Zevmanager.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"
#include "util/LayoutNodes.h"

namespace {

// The more-games menu: under the rearranging button, its second item to the right; its label
// is the strings file's "moreGames".
constexpr float kMoreGamesDrop = 450;
constexpr float kMoreGamesSecondItemShift = 220;
constexpr int kMoreGamesLabelTag = 99;

using Type = engine::ui::Widget::TouchEventType;

// Adds a screen made by `create` to `host` with an empty close callback; nothing when the
// screen could not be made.
template <typename Screen>
void openScreen(engine::Node* host) {
    Screen* screen = Screen::create();
    if (screen == nullptr || host == nullptr) return;
    screen->setCloseCallback([] {});
    host->addChild(screen);
}

}  // namespace

GameMenuLayer* GameMenuLayer::create(RestartSceneFactory restartScene) {
    auto* layer = new GameMenuLayer();
    return engine::autoreleaseIf(layer, layer->initMenu(std::move(restartScene)));
}

bool GameMenuLayer::initMenu(RestartSceneFactory restartScene) {
    if (!engine::Layer::init()) return false;
    restartScene_ = std::move(restartScene);
    const std::string layoutPath = Common::getLayoutDirLanguage("menu_layer.csb");
    baseNode_ = engine::layout::loadNode(layoutPath);
    if (baseNode_ == nullptr) return false;
    addChild(baseNode_);
    // Runs before addMoreGames(), so the items added there do not go through it.
    util::setRecursiveButtonAnimation(baseNode_);
    util::LayoutNodes nodes(layoutPath);
    // A name the layout lacks gives null, which attach() ignores, so the other buttons still work.
    const auto button = [&](const char* name) { return nodes.find<engine::ui::Widget>(baseNode_, name); };

    attach(button("button_notify_sound"), &GameMenuLayer::openSettings);
    attach(button("button_language"), &GameMenuLayer::openLanguageChooser);
    attach(button("button_iap"), &GameMenuLayer::openShop);
    attach(button("button_record"), &GameMenuLayer::openRecords);
    diaryButton_ = button("button_diary");
    attach(diaryButton_, &GameMenuLayer::openDiary);
    attach(button("button_howto"), &GameMenuLayer::openHowto);
    engine::ui::Widget* rearrange = button("button_rearrange");
    attach(rearrange, &GameMenuLayer::openRearranging);
    if (Zevmanager::getInstance()->isShowMoreGames()) addMoreGames(rearrange);
    attach(button("button_license"), &GameMenuLayer::openCredits);

    util::setShown(nodes.find(baseNode_, "banner_frame"), false);
    util::setShown(nodes.find(baseNode_, "button_banner"), false);
    util::setText(nodes.find<engine::ui::Text>(baseNode_, "text_version"),
                  "Ver. " + Common::getAppVersion());
    // Comes last because it sets the state of diaryButton_, which has to be found by then.
    setup();
    return true;
}

// Both items share one caption and differ in picture and command. The menu becomes a sibling of
// the rearranging button, so its place can be worked out from that button's position; without the
// button there is nothing to measure from and no menu is added.
void GameMenuLayer::addMoreGames(engine::ui::Widget* rearrange) {
    if (rearrange == nullptr || rearrange->getParent() == nullptr) return;
    const std::string labelText = Common::getStringsText("moreGames");
    const auto item = [&labelText](const char* picture, const char* command) -> engine::MenuItemImage* {
        // The callback keeps only the pointer to the command, so the text must outlive the menu
        // item; both calls below pass literals.
        auto* menuItem = engine::MenuItemImage::create(picture, picture, [command](engine::Node*) {
            Zevmanager::getInstance()->ZevManagerCallJni(command, true);
        });
        if (menuItem == nullptr) return nullptr;
        engine::Label* label = engine::Label::createWithSystemFont(labelText, 36);
        label->setTextColor(engine::Color4B{105, 58, 6, 255});
        label->setPosition(menuItem->getContentSize().width / 2, -21);
        menuItem->addChild(label, 1, kMoreGamesLabelTag);
        return menuItem;
    };
    engine::MenuItemImage* first = item("Zevres/Tap.png", "Tap1");
    engine::MenuItemImage* second = item("Zevres/Tap2.png", "Tap2");
    if (first == nullptr || second == nullptr) return;  // the pictures are logged missing
    second->setPositionX(second->getPositionX() + kMoreGamesSecondItemShift);
    engine::Menu* menu = engine::Menu::create(first, second);
    // Same parent, same coordinates: with the button at y 700 the menu stands at y 250.
    menu->setPosition(rearrange->getPosition() - engine::Vec2(0, kMoreGamesDrop));
    rearrange->getParent()->addChild(menu, 2);
}

// Gives the button a handler that runs the member function and then plays the button sound. The
// handler keeps a bare this, so it belongs only on widgets inside this layer's own tree.
void GameMenuLayer::attach(engine::ui::Widget* button, Action action) {
    if (button == nullptr) return;
    button->addTouchEventListener([this, action](engine::Ref* sender, Type type) {
        // The checker hears every touch, so its bookkeeping holds while the buttons are off.
        if (!checker_.check(sender, type) || type != Type::Ended || !buttonsEnabled_) return;
        // The sound does not depend on the outcome: it also plays for a null action or when the
        // screen could not be made.
        if (action != nullptr) (this->*action)();
        util::playMenuButtonSE();
    });
    checker_.regist(button);
}

// Reads the game data afresh, so a story opened since the last call turns the diary button on.
// Enabled and bright change together, so the button's look matches whether it can be pressed.
void GameMenuLayer::setup() {
    if (diaryButton_ != nullptr) {
        const bool opened = readGameData().stories[0].isOpened;
        diaryButton_->setEnabled(opened);
        diaryButton_->setBright(opened);
    }
    buttonsEnabled_ = false;
}

void GameMenuLayer::onEnter() {
    engine::Layer::onEnter();
    Common::analyticsSendScreen("Memo");
}

// Looks at the parents at the moment of the call, so it gives the intended host only once the
// panel is in the tree. The last fallback can still be null when no scene is running, which is why
// callers test the result.
engine::Node* GameMenuLayer::getScreenHost() const {
    if (getParent() != nullptr && getParent()->getParent() != nullptr) return getParent()->getParent();
    engine::logWarning("GameMenuLayer: no grandparent to open screens on; using the nearest node above");
    if (getParent() != nullptr) return getParent();
    return engine::Director::getInstance()->getRunningScene();
}

void GameMenuLayer::openDialog(util::PopupLayer* dialog) {
    engine::Node* host = getScreenHost();
    // Checked before the background is loaded, so a dialog that could not be made leaves no empty
    // background on the host.
    if (dialog == nullptr || host == nullptr) return;
    const float duration = Common::getMenuChangeActionDuration();
    const std::string backgroundPath = Common::getLayoutDirCommon("dialog_bg_layer.csb");
    engine::RefPtr<engine::Node> background(engine::layout::loadNode(backgroundPath));
    if (background != nullptr) {
        host->addChild(background.get());
        // Starts transparent; otherwise the background would stand at full strength before the
        // fade-in takes hold.
        background->setOpacity(0);
        background->runAction(engine::FadeIn::create(duration));
    }
    // The callback holds its own reference to the background, which keeps the node alive until the
    // dialog closes. If the background's layout failed to load, the dialog opens without one.
    dialog->setCloseCallback([background, duration] {
        if (background == nullptr) return;
        background->runAction(
            engine::Sequence::create(engine::FadeOut::create(duration), engine::RemoveSelf::create()));
    });
    // Added after the background at the same default order, so the dialog is drawn over it.
    host->addChild(dialog);
}

void GameMenuLayer::openSettings() { openDialog(SettingNotifyAndSoundLayer::create()); }
// Passed without a move, so the factory is still here the next time the chooser is opened.
void GameMenuLayer::openLanguageChooser() { openDialog(SettingLanguageLayer::create(restartScene_)); }
void GameMenuLayer::openShop() {
    engine::Node* host = getScreenHost();
    // Raised before the shop is created and taken back if the shop or its host is missing, so the
    // manager is not left reporting a shop that never appeared.
    Zevmanager::getInstance()->setShopOpen(true);
    ZevShowLayer* shop = ZevShowLayer::create();
    if (shop == nullptr || host == nullptr) {
        Zevmanager::getInstance()->setShopOpen(false);
        return;
    }
    host->addChild(shop);
}

void GameMenuLayer::openRecords() { openScreen<RecordLayer>(getScreenHost()); }
void GameMenuLayer::openDiary() { openScreen<StoryLayer>(getScreenHost()); }
void GameMenuLayer::openHowto() { openScreen<HowtoLayer>(getScreenHost()); }
void GameMenuLayer::openRearranging() { openScreen<RearrangingLayer>(getScreenHost()); }
void GameMenuLayer::openCredits() { openScreen<CreditLayer>(getScreenHost()); }
