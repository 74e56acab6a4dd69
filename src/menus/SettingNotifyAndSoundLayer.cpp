/*
 * Shows three on/off switches and writes each press straight into the settings of the game record.
 * The init step finds each switch's buttons and texts, gives all the switch buttons one shared
 * listener and draws the stored state. From then on onSwitch makes the changes, and it tells the
 * new state from which button was pressed rather than by flipping a flag. The redraw then hides
 * that button and shows its partner.
 */
#include "menus/SettingNotifyAndSoundLayer.h"

#include <string>

#include "app/config/Common.h"
#include "engine/scene/Sprite.h"
#include "model/GameData.h"
#include "util/AudioManager.h"
#include "util/LayoutNodes.h"

namespace {
// The two pictures lie under different top folders, so neither path can be derived from the other.
const char* const kNotifyOnPicture = "image/ui/game_menu/notify_on.png";
const char* const kNotifyOffPicture = "image_ext/ui/game_menu/notify_off.png";
}  // namespace

using Type = engine::ui::Widget::TouchEventType;

SettingNotifyAndSoundLayer* SettingNotifyAndSoundLayer::create() {
    auto* layer = new SettingNotifyAndSoundLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

bool SettingNotifyAndSoundLayer::init() {
    std::optional<util::LayoutNodes> found = initWithContent("setting_sound_and_notify_layer.csb");
    if (!found) return false;
    util::LayoutNodes& nodes = *found;
    engine::Node* content = getContentNode();

    // Holds pointers to the members, so the loops below fill the switches themselves and not
    // copies.
    const std::pair<Switch*, const char*> switches[] = {{&bgm_, "bgm"}, {&se_, "se"}, {&notify_, "notify"}};
    for (const auto& [item, key] : switches) {
        const std::string prefix = key;
        // The key "bgm" leads to "button_bgm_on" and "button_bgm_off", and in the second loop to
        // "text_bgm_on" and "text_bgm_off".
        item->onButton = nodes.find<engine::ui::Widget>(content, "button_" + prefix + "_on");
        item->offButton = nodes.find<engine::ui::Widget>(content, "button_" + prefix + "_off");
        for (engine::ui::Widget* button : {item->onButton, item->offButton}) {
            if (button == nullptr) continue;
            button->addTouchEventListener([this](engine::Ref* sender, Type type) { onSwitch(sender, type); });
            // onSwitch puts its sender to this same checker, so a switch button needs both the
            // listener and this registration.
            getChecker().regist(button);
        }
    }
    for (const auto& [item, key] : switches) {
        const std::string prefix = key;
        item->onText = nodes.find(content, "text_" + prefix + "_on");
        item->offText = nodes.find(content, "text_" + prefix + "_off");
    }
    catIcon_ = nodes.find<engine::Sprite>(content, "icon_cat");

    const GameData::SettingData& setting = readGameData().setting;
    // Drawing has to wait until the nodes are found. These calls only change what is shown; the
    // audio volumes are not touched here.
    setVisibleBGMButton(setting.isBGM);
    setVisibleSEButton(setting.isSE);
    setVisibleNotificationButton(setting.isNotification);
    setCatIcon(setting.isNotification);

    // The back button is outside the switches' group: it closes whatever is held.
    if (auto* back = nodes.find<engine::ui::Widget>(content, "button_back")) {
        back->addTouchEventListener([this](engine::Ref*, Type type) {
            if (type == Type::Ended) close();
        });
    }
    return true;
}

// Sets both sides every time, so the result does not depend on what was shown before.
void SettingNotifyAndSoundLayer::Switch::show(bool on) const {
    util::setShown(onButton, on);
    util::setShown(onText, on);
    util::setShown(offButton, !on);
    util::setShown(offText, !on);
}

void SettingNotifyAndSoundLayer::setVisibleBGMButton(bool on) { bgm_.show(on); }
void SettingNotifyAndSoundLayer::setVisibleSEButton(bool on) { se_.show(on); }
void SettingNotifyAndSoundLayer::setVisibleNotificationButton(bool on) { notify_.show(on); }

void SettingNotifyAndSoundLayer::setCatIcon(bool on) {
    util::setSpriteTexture(catIcon_, on ? kNotifyOnPicture : kNotifyOffPicture);
}

void SettingNotifyAndSoundLayer::onSwitch(engine::Ref* sender, Type type) {
    // The checker is asked first so that it sees every touch event, not just the end of one.
    // Testing the type first would keep the earlier events from it.
    if (!getChecker().check(sender, type) || type != Type::Ended) return;
    GameData::SettingData& setting = getGameData().setting;
    util::AudioManager* audio = util::AudioManager::getInstance();
    if (sender == bgm_.onButton || sender == bgm_.offButton) {
        // The visible button names the present state, so pressing the "off" button means on. With
        // music off, that press sets isBGM to true and restores the configured volume; pressing
        // "on" sets false and volume 0.
        setting.isBGM = sender == bgm_.offButton;
        audio->setBGMVolume(setting.isBGM ? Common::getBGMVolume() : 0.0f);
        setVisibleBGMButton(setting.isBGM);
    } else if (sender == se_.onButton || sender == se_.offButton) {
        setting.isSE = sender == se_.offButton;
        audio->setSEVolume(setting.isSE ? Common::getSEVolume() : 0.0f);
        setVisibleSEButton(setting.isSE);
        // Only switching effects on is heard: at the volume just restored.
        if (setting.isSE) util::playMenuButtonSE();
    } else if (sender == notify_.onButton || sender == notify_.offButton) {
        setting.isNotification = sender == notify_.offButton;
        setVisibleNotificationButton(setting.isNotification);
        // This switch alone has a picture besides its buttons and texts, which must change along
        // with them.
        setCatIcon(setting.isNotification);
        util::playMenuButtonSE();
    }
}
