#pragma once
// GameImplLayer: the root of the game scene. It owns the GameRules (production values and the
// game's timers) and holds the room and the heads-up layer over it as children; it keeps the
// boost and the tap stock running every frame, switches the background music back after a
// boost, plays the gather sound, and listens for the app's lifecycle: going to the background
// it writes the scene's timers and hairballs into the record (the app saves right after) and
// schedules the room-full reminder; coming back it resumes the timers and lets the room bring
// the hairballs for the time away.
//
// The back key opens the quit dialog (whose yes saves and ends the app), or, once the publisher
// took the quit over, hands it to the publisher; the cloud's offer ("CloubShowAD") asks the
// publisher for the ad. The listeners are registered with fixed priority 1 and removed by the
// destructor. The room's and the heads-up layer's handles are valid while this layer lives.

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "menus/SettingLanguageLayer.h"
#include "scene/GameRules.h"

namespace engine {
class EventListener;
}

class MainRoomLayer;
class MainUILayer;

class GameImplLayer : public engine::Layer {
public:
    // Null when the room cannot be built. `restartScene` goes to the heads-up layer's game menu.
    static GameImplLayer* create(RestartSceneFactory restartScene);
    ~GameImplLayer() override;

    GameRules& getRules() { return rules_; }
    const GameRules& getRules() const { return rules_; }
    // Null when the room could not be built.
    MainRoomLayer* getRoom() const { return room_; }
    // Null when the heads-up layer could not be built.
    MainUILayer* getMainUI() const { return mainUI_; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // The app goes to the background / comes back (the custom events' handlers).
    void onEnterBackground();
    void onEnterForeground();

protected:
    GameImplLayer();
    using engine::Layer::init;
    bool init(RestartSceneFactory restartScene);

    // The back key released.
    void onBackKey();

private:
    void scheduleRoomFullReminder();
    // Tells the player that saving fails, or works again, when a save has just said so.
    void showDueSaveNotice();
    // The banner ad, on a phone's or a tablet's place.
    void initADG();
    // The host activity was created or destroyed ("onCreated", "onDestroyed").
    void onActivityLifecycle(const std::string& data);

    GameRules rules_;
    MainRoomLayer* room_ = nullptr;
    MainUILayer* mainUI_ = nullptr;
    std::vector<engine::EventListener*> listeners_;  // registered with the dispatcher, which retains them
    bool bannerFinished_ = false;
};
