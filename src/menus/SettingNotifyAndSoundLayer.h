#pragma once
// The settings dialog: three on/off switches (music, sound effects, local notifications) kept in
// the game record's settings. Each switch shows the present state as a button; pressing it
// switches to the other state at once: the record and, for music and effects, the audio
// volumes. Music that is off goes on playing at volume 0. The choice reaches the store with the
// next save of the record. The back button closes the dialog (util::PopupLayer's close step).

#include "engine/ui/Widget.h"
#include "util/PopupLayer.h"

namespace engine {
class Sprite;
}

class SettingNotifyAndSoundLayer : public util::PopupLayer {
public:
    // Null (logged) when the dialog's layout cannot be loaded.
    static SettingNotifyAndSoundLayer* create();

    // Shows the "on" button and text when `on`, else the "off" ones.
    void setVisibleBGMButton(bool on);
    void setVisibleSEButton(bool on);
    void setVisibleNotificationButton(bool on);
    // The notification picture of the state.
    void setCatIcon(bool on);

protected:
    SettingNotifyAndSoundLayer() = default;
    bool init() override;

private:
    // The on and off nodes of one switch.
    struct Switch {
        engine::ui::Widget* onButton = nullptr;
        engine::ui::Widget* offButton = nullptr;
        engine::Node* onText = nullptr;
        engine::Node* offText = nullptr;
        void show(bool on) const;
    };

    void onSwitch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    Switch bgm_, se_, notify_;
    engine::Sprite* catIcon_ = nullptr;
};
