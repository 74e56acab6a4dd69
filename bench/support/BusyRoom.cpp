/*
 * Prepares the game scene's heaviest steady load in two stages. freshRecord rewrites the global
 * record, which has to happen before the scene restores its room from it; makeRoomBusy then steps
 * the running scene until the balloon waits and stretches the timers.
 */
#include "support/BusyRoom.h"

#include "engine/base/TimeAndChance.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "model/GameData.h"
#include "model/SaveData.h"
#include "scene/GameImplLayer.h"
#include "scene/MainRoomLayer.h"

namespace bench {

void freshRecord(int storedHairballs, double awaySeconds) {
    // Comes before initGameData, so nothing an earlier benchmark stored is left when the record is
    // set up.
    engine::setKeyValueStore(nullptr);
    getGameData() = GameData{};
    initGameData();
    GameData& data = getGameData();
    data.hairballNum = storedHairballs;
    for (int i = 0; i < storedHairballs; ++i) data.hairballs[std::size_t(i)] = {0, BigInt(12345), 51};
    // With the clock at 1000, an awaySeconds of 60 gives a suspend time of 940.
    data.suspendTime = engine::clockNow() - awaySeconds;
    data.rules.dreamAppearTime = 5;
}

GameImplLayer* gameRootOf(engine::Scene* scene) {
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<GameImplLayer*>(scene->getChildren().front());
}

void makeRoomBusy(GameImplLayer& root, const std::function<void()>& step) {
    MainRoomLayer* room = root.getRoom();
    GameData& data = getGameData();
    GameRules& rules = root.getRules();
    data.rules.isBoost = true;
    rules.boostTimer.setDuration(1e9);
    rules.boostTimer.restart(0);
    while (!room->getDream().isBalloonWaiting()) step();
    // Stretched only once the balloon waits, so that it then stays for the whole run.
    rules.balloonTimer.setDuration(1e9);
    // 120 steps of 1/60 s are two seconds of play.
    for (int i = 0; i < 120; ++i) step();  // everything landed, the first frames behind
}

}  // namespace bench
