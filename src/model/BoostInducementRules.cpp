/*
 * Runs two offers, each as a request followed by a start and an end, with their state in GameData.
 * A request only sets a field; the start check turns it into an offer stamped with the clock and
 * clears it, and the end check takes the offer down. An ad offer's start also moves the base time
 * that the elapsed-time request counts from.
 */
#include "model/BoostInducementRules.h"

#include "engine/base/TimeAndChance.h"
#include "model/GameData.h"

namespace {

constexpr double kElapsedOfferSecondsWithStory = 21600.0;
constexpr double kElapsedOfferSecondsWithoutStory = 129600.0;
constexpr int kElapsedOfferStory = 4;
constexpr int kAdRequest = 1;

}  // namespace

void requestADBoostInducement() { getGameData().boostInducementRequest = kAdRequest; }

void requestSNSBoostInducement() {}

void checkRequestADBoostInducementForElapsedTime() {
    const GameData& data = readGameData();
    if (data.adBoostInducementBaseTime <= 0.0) return;
    const double wait = data.stories[kElapsedOfferStory].isOpened ? kElapsedOfferSecondsWithStory
                                                                   : kElapsedOfferSecondsWithoutStory;
    // With a base time of 1000 and the story opened, the request is made from 22600 on, and again
    // at each check until a start moves the base time.
    if (engine::clockNow() >= data.adBoostInducementBaseTime + wait) requestADBoostInducement();
}

void checkBoostInducementStart() {
    GameData& data = getGameData();
    if (data.boostInducementRequest != 0) {
        // An offer already on show does not hold this back: a new request replaces its type and
        // restarts its time.
        const double now = engine::clockNow();
        data.boostInducementType = data.boostInducementRequest;
        data.boostInducementStartTime = now;
        if (data.boostInducementRequest == kAdRequest) data.adBoostInducementBaseTime = now;
    }
    data.boostInducementRequest = 0;
}

void checkBoostInducementEnd(bool force) {
    GameData& data = getGameData();
    if (data.boostInducementType == 0) return;
    // The comparison is strict, so an unforced check at exactly the limit leaves the offer up.
    if (force || engine::clockNow() > data.boostInducementStartTime + GameData::kBoostInducementTime) {
        data.boostInducementType = 0;
    }
}

bool isBoostInducementHurryUp() {
    const GameData& data = readGameData();
    return data.boostInducementType != 0 &&
           engine::clockNow() > data.boostInducementStartTime + GameData::kBoostInducementHurryUpTime;
}

void checkGoodsBoostInducementStart() {
    GameData& data = getGameData();
    if (data.isGoodsBoostInducementRequest) {
        data.isGoodsBoostInducement = true;
        data.goodsBoostInducementStartTime = engine::clockNow();
    }
    data.isGoodsBoostInducementRequest = false;
}

void checkGoodsBoostInducementEnd(bool force) {
    GameData& data = getGameData();
    if (!data.isGoodsBoostInducement) return;
    if (force || engine::clockNow() > data.goodsBoostInducementStartTime + GameData::kBoostInducementTime) {
        data.isGoodsBoostInducement = false;
    }
}
