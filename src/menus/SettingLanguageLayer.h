#pragma once
// The language chooser and its confirmation. The game menu moves the chooser's button off the
// screen, so a player never reaches them; they are kept whole for the day it comes back.
//
// A language button naming the current language closes the chooser; another opens the
// confirmation for that language. Its yes stores the language under "debugLanguageType",
// has the game scene store its state as on the way to the background, notes the time in the
// record and restarts through the scene the opener's factory makes. Every button acts on the
// end of a touch and plays the button sound.

#include <functional>

#include "app/config/Common.h"
#include "util/PopupLayer.h"

namespace engine {
class Scene;
}

// Makes the scene a language change restarts into (the logo scene); set by the opener.
using RestartSceneFactory = std::function<engine::Scene*()>;

class SettingLanguageLayer : public util::PopupLayer {
public:
    // Null (logged) when the layout cannot be loaded.
    static SettingLanguageLayer* create(RestartSceneFactory restartScene);

protected:
    SettingLanguageLayer() = default;
    bool initChooser(RestartSceneFactory restartScene);

private:
    void choose(Common::LanguageType language);

    RestartSceneFactory restartScene_;
};

class SettingLanguageConfirmLayer : public util::PopupLayer {
public:
    // Null (logged) when the layout cannot be loaded.
    static SettingLanguageConfirmLayer* create(Common::LanguageType language, RestartSceneFactory restartScene);

protected:
    SettingLanguageConfirmLayer() = default;
    bool initConfirmation(Common::LanguageType language, RestartSceneFactory restartScene);

private:
    void restart();

    Common::LanguageType language_ = Common::LanguageType::SimplifiedChinese;
    RestartSceneFactory restartScene_;
};
