#pragma once
// The game menu: the heads-up layer's third panel, a page of buttons that open the settings
// dialog, the reward shop, the records, the diary, the how-to pages, the rearranging screen and
// the credits, and that shows the app's version. The language chooser's button is moved off the
// screen. When the reward module allows it, a two-item more-games menu stands below.
//
// Buttons act only while the heads-up layer has them enabled (setEnableButton), one at a time
// (its checker), on the end of a touch. Opened screens go to the panel's grandparent, above the
// panel, and remove themselves when they close.

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "menus/SettingLanguageLayer.h"
#include "util/MainUILayerInterface.h"
#include "util/MultipleButtonsChecker.h"

class GameMenuLayer : public engine::Layer, public util::mainUILayerInterface {
public:
    // Null (logged) when the layout cannot be loaded. `restartScene` makes the scene a language
    // change restarts into; without one a language change is refused (logged).
    static GameMenuLayer* create(RestartSceneFactory restartScene = {});

    engine::Node* getBaseNode() override { return baseNode_; }
    // The diary button is on exactly when story 0 is opened; every button is then off until
    // setEnableButton(true).
    void setup() override;
    void setEnableButton(bool enable) override { buttonsEnabled_ = enable; }
    bool isButtonsEnabled() const { return buttonsEnabled_; }

    void onEnter() override;

protected:
    GameMenuLayer() = default;
    bool initMenu(RestartSceneFactory restartScene);

private:
    using Action = void (GameMenuLayer::*)();
    void attach(engine::ui::Widget* button, Action action);
    // The reward module's two more-games items; plain menu items that act whether or not the
    // panel's buttons are enabled.
    void addMoreGames(engine::ui::Widget* rearrange);
    // Where opened screens go: the panel's grandparent (the parent or the running scene when
    // the panel stands higher up).
    engine::Node* getScreenHost() const;
    void openSettings();
    void openLanguageChooser();
    // The reward module's shop, with the manager's shop-open flag set.
    void openShop();
    void openRecords();
    void openDiary();
    void openHowto();
    void openRearranging();
    void openCredits();
    // Adds a dialog over a faded-in dialog background that fades out when the dialog closes.
    void openDialog(util::PopupLayer* dialog);

    engine::Node* baseNode_ = nullptr;
    engine::ui::Widget* diaryButton_ = nullptr;
    bool buttonsEnabled_ = false;
    util::MultipleButtonsChecker checker_;
    RestartSceneFactory restartScene_;
};
