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
        director->getScheduler().unscheduleAllForTarget(this);
    }
}

namespace {

// Each ad command, the callback code its end sends and what the card tells the player it earns.
// The shop's item 0 is unlimited tapping (the cloud's reward, under the cloud's picture), item 1
// more hairballs; items 2 and 3 count towards their rooms.
struct AdOffer {
    std::string_view command;
    int answer;
    const char* reward;
};
constexpr AdOffer kAdOffers[] = {
    {"ADCat", 2, "看完就能领取新猫咪的奖励"},      {"ADGoods", 3, "看完就能领取小物的奖励"},
    {"ADRoom", 1, "看完就能解锁这个房间布置"},     {"ADCloub", 4, "看完就能无限摸摸"},
    {"ShopAD0", 4, "看完就能无限摸摸"},            {"ShopAD1", 5, "看完毛毛球就会加倍掉落"},
    {"ShopAD2", 6, "看完和风小屋的进度+1"},        {"ShopAD3", 7, "看完星空小屋的进度+1"},
};

const AdOffer* findOffer(std::string_view command) {
    for (const AdOffer& offer : kAdOffers) {
        if (offer.command == command) return &offer;
    }
    return nullptr;
}

}  // namespace

std::optional<int> PublisherSimulator::adAnswer(std::string_view command) {
    const AdOffer* offer = findOffer(command);
    return offer ? std::optional<int>(offer->answer) : std::nullopt;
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
    AdCard* card = scene ? AdCard::create(findOffer(command)->reward, [code = *answer] { ZevCallC(code); }) : nullptr;
    if (!card) {
        engine::logWarning("publisher: no screen for the ad of %.*s; answered at once", printfLength(command),
                           command.data());
        return ZevCallC(*answer);
    }
    scene->addChild(card, kAdCardZ);
}

}  // namespace platform::desktop
