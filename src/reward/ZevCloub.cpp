/*
 * Moves a cloud node across the screen with a small state machine and opens an ad offer when it is
 * tapped. StartCloub puts it beyond the right edge; update then carries it through flying in,
 * waiting, flying out and returning until it is parked again. A tap parks it at once, whatever the
 * state. While it is covered, update returns before touching position, timers or state, so the
 * flight resumes where it stopped.
 */
#include "reward/ZevCloub.h"

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "reward/ZevAdLayer.h"

namespace {

constexpr float kOffScreen = 140.0f;   // beyond the right edge, parked
constexpr float kFlyInSpeed = 70.0f;   // points a second
constexpr float kFlyOutSpeed = 60.0f;
constexpr float kBobSpeed = 40.0f;
// Makes a window 20 points wide, 350 to 370 on a 720 point view. A frame must move less than that
// or the cloud could step over it: 0.25 s at 70 points a second is 17.5.
constexpr float kMiddleReach = 10.0f;  // how near the middle counts as there
// The same kind of 20 point window, left of the screen; 0.25 s at the fly-out speed moves 15
// points.
constexpr float kGoneLeftMin = -131.0f;
constexpr float kGoneLeftMax = -111.0f;
constexpr int kOfferZOrder = 15;
// The offer says the strings file's "cloudOffer".

}  // namespace

ZevCloub* ZevCloub::create() {
    auto* cloub = new ZevCloub();
    return engine::autoreleaseIf(cloub, cloub->init());
}

bool ZevCloub::init() {
    engine::Director* director = engine::Director::getInstance();
    if (!engine::Node::init() || !director) return false;
    visible_ = director->getVisibleSize();
    auto* button = engine::MenuItemImage::create("Zevres/ZevCloub.png", "Zevres/ZevCloub.png",
                                                 [this](engine::Node*) { onTapped(); });
    engine::Sprite* badge = engine::Sprite::create("Zevres/ZevShop0.png");
    if (!button || !badge) {
        engine::logError("ZevCloub: its pictures under Zevres/ are missing");
        return false;
    }
    setName(kNodeName);
    engine::Menu* menu = engine::Menu::create(button);
    menu->setPosition(0, 0);
    addChild(menu, 3);
    addChild(badge, 4);
    scheduleUpdate();
    return true;
}

// On a 720 point view the cloud starts at x 860 and reaches the window's edge at 370 after 490
// points, about 7 seconds. The height is left as it was.
void ZevCloub::StartCloub() {
    setPositionX(visible_.width + kOffScreen);
    state_ = kFlyingIn;
}

void ZevCloub::BackCloub() {
    setPositionX(visible_.width + kOffScreen);
    state_ = kParked;
}

void ZevCloub::setCovered(bool covered) {
    covered_ = covered;
    setVisible(!covered);
}

// The cloud parks even when there is no scene or the offer could not be made. The offer's no has
// no event, so it just closes.
void ZevCloub::onTapped() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ZevAdLayer* offer = scene ? ZevAdLayer::create() : nullptr;
    if (offer) {
        scene->addChild(offer, kOfferZOrder);
        offer->initLable(Common::getStringsText("cloudOffer"));
        offer->SetCallBack(kShowAdEvent, ZevAdLayer::kNoCallBack);
    }
    BackCloub();
}

void ZevCloub::update(float dt) {
    if (covered_) return;
    const float x = getPositionX();
    switch (state_) {
    case kFlyingIn:
        setPositionX(x - kFlyInSpeed * dt);
        if (getPositionX() >= visible_.width / 2 - kMiddleReach && getPositionX() <= visible_.width / 2 + kMiddleReach) {
            state_ = kWaiting;
        }
        break;
    case kWaiting:
        waitTimer_ += dt;
        if (waitTimer_ >= float(waitTime_)) {
            waitTimer_ = 0;
            state_ = kFlyingOut;
        }
        break;
    case kFlyingOut:
        setPositionX(x - kFlyOutSpeed * dt);
        if (getPositionX() >= kGoneLeftMin && getPositionX() <= kGoneLeftMax) state_ = kReturning;
        break;
    // Lasts a single update: the cloud jumps back to the right and parks.
    case kReturning:
        setPositionX(visible_.width + kOffScreen);
        state_ = kParked;
        break;
    default:
        break;
    }
    bob(dt);
}

// Moves relative to the current height, so the cloud bobs around wherever it was placed. It starts
// downwards and turns about every second, a swing of roughly 40 points.
void ZevCloub::bob(float dt) {
    bobTimer_ += dt;
    setPositionY(getPositionY() + (bobUp_ ? kBobSpeed : -kBobSpeed) * dt);
    if (bobTimer_ >= bobHalfPeriod_) {
        bobTimer_ = 0;
        bobUp_ = !bobUp_;
    }
}
