/*
 * Plays the publisher's part by turning each command into a log line and, where one is due, an
 * answer code passed to ZevCallC. Ad commands are looked up in a table and answered when their
 * card ends, the quit command through a timer, and the page commands by opening a URL. Without a
 * screen or an engine, those answers are given inside handle itself, so a caller must be ready for
 * both.
 */
#include "platform/desktop/PublisherSimulator.h"

#include <string>

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "platform/PublisherBridge.h"
#include "platform/desktop/AdCard.h"

namespace platform::desktop {

namespace {

using engine::printfLength;

constexpr int kQuitAnswer = 50;
constexpr int kAdCardZ = 100000;
constexpr const char* kQuitTimer = "publisher-quit";

}  // namespace

PublisherSimulator::~PublisherSimulator() {
    if (engine::Director* director = engine::Director::getInstance()) {
        // The quit timer is registered under this object, so it must not outlive it.
        director->getScheduler().unscheduleAllForTarget(this);
    }
}

std::optional<int> PublisherSimulator::adAnswer(std::string_view command) {
    // The shop's item 0 is unlimited tapping (the cloud's reward, under the cloud's picture),
    // item 1 more hairballs; items 2 and 3 count towards their rooms.
    static constexpr std::pair<std::string_view, int> kAnswers[] = {
        {"ADCat", 2},   {"ADGoods", 3}, {"ADRoom", 1},  {"ADCloub", 4},
        {"ShopAD0", 4}, {"ShopAD1", 5}, {"ShopAD2", 6}, {"ShopAD3", 7},
    };
    // The match is exact and minds the case: "ShopAD1" gives 5, "shopad1" nothing.
    for (const auto& [name, code] : kAnswers) {
        if (name == command) return code;
    }
    return std::nullopt;
}

void PublisherSimulator::handle(std::string_view command) {
    engine::logInfo("Zev ------ C++ call java %.*s", printfLength(command), command.data());
    engine::Director* director = engine::Director::getInstance();
    if (command == "Start") return;
    if (command == "Tap1" || command == "Tap2") {
        if (!director || !director->openURL(Common::getGetAppURL())) {
            engine::logWarning("publisher: cannot open %s", Common::getGetAppURL());
        }
        return;
    }
    if (command == "Quite") {
        if (!director) return ZevCallC(kQuitAnswer);
        // Zero interval, repeat and delay make a single run at the scheduler's next update, after
        // handle has returned.
        director->getScheduler().scheduleForObject([](float) { ZevCallC(kQuitAnswer); }, this, 0, 0, 0, kQuitTimer);
        return;
    }
    const std::optional<int> answer = adAnswer(command);
    if (!answer) {
        engine::logWarning("publisher: unknown command \"%.*s\" is not answered", printfLength(command),
                           command.data());
        return;
    }
    engine::Scene* scene = director ? director->getRunningScene() : nullptr;
    // The code is captured by value because the card ends long after this call's locals are gone.
    AdCard* card = scene ? AdCard::create(std::string(command), [code = *answer] { ZevCallC(code); }) : nullptr;
    if (!card) {
        engine::logWarning("publisher: no screen for the ad of %.*s; answered at once", printfLength(command),
                           command.data());
        // The game still gets its answer when no card can be shown.
        return ZevCallC(*answer);
    }
    scene->addChild(card, kAdCardZ);
}

}  // namespace platform::desktop
