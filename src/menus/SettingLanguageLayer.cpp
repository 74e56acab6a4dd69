/*
 * Offers three languages and, after a yes, restarts into a new scene in the chosen one. A language
 * button leads to choose, which either closes the first layer or adds the confirmation as its
 * child, passing on the language and the scene factory. The factory is called only in restart,
 * whose steps depend on their order: store the language, make the scene, announce the background
 * event, note the time, swap scenes.
 */
#include "menus/SettingLanguageLayer.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "model/GameData.h"
#include "util/AudioManager.h"
#include "util/LayoutNodes.h"

using Type = engine::ui::Widget::TouchEventType;

namespace {

// Calls `action` on the end of a touch on the button; a missing button is logged by `nodes`.
void onEnded(engine::ui::Widget* button, std::function<void()> action) {
    // A layout that lacks one button still gets its other buttons wired.
    if (button == nullptr) return;
    button->addTouchEventListener([action = std::move(action)](engine::Ref*, Type type) {
        if (type == Type::Ended) action();
    });
}

}  // namespace

SettingLanguageLayer* SettingLanguageLayer::create(RestartSceneFactory restartScene) {
    auto* layer = new SettingLanguageLayer();
    return engine::autoreleaseIf(layer, layer->initChooser(std::move(restartScene)));
}

bool SettingLanguageLayer::initChooser(RestartSceneFactory restartScene) {
    std::optional<util::LayoutNodes> found = initWithContent("setting_language_layer.csb");
    if (!found) return false;
    util::LayoutNodes& nodes = *found;
    restartScene_ = std::move(restartScene);
    engine::Node* content = getContentNode();
    const std::pair<const char*, Common::LanguageType> buttons[] = {
        {"button_ja", Common::LanguageType::Japanese},
        {"button_en", Common::LanguageType::English},
        {"button_zh_hans", Common::LanguageType::SimplifiedChinese},
    };
    for (const auto& [name, language] : buttons) {
        // The init-capture gives each listener its own copy of the language; C++17 does not let a
        // lambda capture a structured binding by plain name.
        onEnded(nodes.find<engine::ui::Widget>(content, name), [this, language = language] { choose(language); });
    }
    onEnded(nodes.find<engine::ui::Widget>(content, "button_back"), [this] { close(); });
    return true;
}

void SettingLanguageLayer::choose(Common::LanguageType language) {
    // Picking the language already in force needs no restart, so no confirmation is opened.
    if (language == Common::getLanguageType()) {
        close();
        return;
    }
    util::playMenuButtonSE();
    // The factory is copied, not moved: after a no, the chooser is still open and may need it for
    // another confirmation. If the confirmation cannot be made, the chooser simply stays.
    if (auto* confirm = SettingLanguageConfirmLayer::create(language, restartScene_)) addChild(confirm);
}

SettingLanguageConfirmLayer* SettingLanguageConfirmLayer::create(Common::LanguageType language,
                                                                 RestartSceneFactory restartScene) {
    auto* layer = new SettingLanguageConfirmLayer();
    return engine::autoreleaseIf(layer, layer->initConfirmation(language, std::move(restartScene)));
}

bool SettingLanguageConfirmLayer::initConfirmation(Common::LanguageType language, RestartSceneFactory restartScene) {
    std::optional<util::LayoutNodes> found = initWithContent("setting_language_confirm_layer.csb");
    if (!found) return false;
    util::LayoutNodes& nodes = *found;
    language_ = language;
    restartScene_ = std::move(restartScene);
    engine::Node* content = getContentNode();
    onEnded(nodes.find<engine::ui::Widget>(content, "button_yes"), [this] { restart(); });
    onEnded(nodes.find<engine::ui::Widget>(content, "button_no"), [this] { close(); });
    return true;
}

void SettingLanguageConfirmLayer::restart() {
    util::playMenuButtonSE();
    engine::KeyValueStore& store = engine::keyValueStore();
    // Read ahead of the write below, which replaces it, so that a failed restart can put it back.
    // It is -1 when the key holds no value.
    const std::int64_t before = store.getInteger(Common::getKeyDebugLanguageType(), -1);
    // The new scene reads its pictures and layouts in the language in force: store it first.
    store.setInteger(Common::getKeyDebugLanguageType(), static_cast<int>(language_));
    // Calling an empty std::function throws, so an unset factory is treated like one that returns
    // no scene.
    engine::Scene* next = restartScene_ ? restartScene_() : nullptr;
    if (next == nullptr) {
        // With Japanese stored and English chosen, a failure here returns the store to Japanese
        // and leaves the confirmation open.
        store.setInteger(Common::getKeyDebugLanguageType(), before);
        engine::logError("Language change: no scene to restart into; nothing changed");
        return;
    }
    // Sent only once there is a scene to go to, so a failed attempt is not counted as a change.
    Common::analyticsSendEvent("Language", "Change", Common::getLanguageStr(), 1);
    engine::Director* director = engine::Director::getInstance();
    // The game scene stores its timers and hairballs as it does on the way to the background.
    director->getEventDispatcher().dispatchCustomEvent(Common::getEnterBackgroundEventName());
    getGameData().suspendTime = engine::clockNow();
    // Comes last because the old scene must still be there to answer the event dispatched above.
    director->replaceScene(next);
}
