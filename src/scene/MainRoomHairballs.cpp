// The room's hairballs: where they come from (the automatic tick, the time away, grooming,
// taps), gathering them, and counting them into the balance when they arrive.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Actions.h"
#include "engine/base/FirstReport.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "model/GameData.h"
#include "model/HairballCountRules.h"
#include "model/TapRules.h"
#include "scene/GameRules.h"
#include "scene/MainRoomLayer.h"
#include "util/AudioManager.h"

namespace {

// One fixed key for the repeating tick, so scheduling it again replaces the running tick instead
// of adding a second.
constexpr const char* kAutoTickKey = "autoHairballTick";
// These are only prefixes: scheduleBatch() adds a serial number, giving keys such as
// "autoHairballs#7".
constexpr const char* kAutoBatchKind = "autoHairballs";
constexpr const char* kResumeBatchKind = "resumeHairballs";
constexpr const char* kGroomingBatchKind = "groomingHairballs";
// Factor on a hairball's width and height when a touch is tested: a box of 40 by 30 is reached as
// 120 by 90.
constexpr float kGatherReach = 3.0f;
constexpr float kBasketPulseScale = 1.3f;
constexpr float kBasketPulseDuration = 0.03f;
constexpr float kDreamRingRadius = 48.0f;

// Room left under the cap on automatic, resume and grooming hairballs.
int freeUnderActiveCap(int active) { return std::clamp(GameData::kActiveHairballMax - active, 0, GameData::kActiveHairballMax); }

// A frame id of one of the three images of a cat number (or of the rare image).
int randomFrameIdOf(int imageNumber) { return imageNumber * 10 + engine::random().nextInt(1, 3); }

// The record holds a plain number, so it is checked before the cast. The check relies on Automatic
// being the lowest kind and Resume the highest; a new kind has to lie between them or move the
// bounds.
Hairball::Kind kindFromRecord(std::int32_t kind) {
    if (kind < int(Hairball::Kind::Automatic) || kind > int(Hairball::Kind::Resume)) {
        engine::logWarning("stored hairball of unknown kind %d counted as automatic", kind);
        return Hairball::Kind::Automatic;
    }
    return Hairball::Kind(kind);
}

// Adds a hairball to the room root at z, or moves it there when it is already in.
void placeIn(engine::Node* root, Hairball* hairball, int z) {
    if (hairball->getParent() == root) hairball->setLocalZOrder(z);
    else root->addChild(hairball, z);
}

}  // namespace

// Runs one() n times: the first at once, the others by timer. Returns the timer's key so that the
// caller can cancel the rest, or an empty string when no timer was needed.
std::string MainRoomLayer::scheduleBatch(const char* kind, int n, float interval, std::function<void()> one) {
    if (n < 1) return {};
    one();
    if (n == 1) return {};
    // A key of its own: the scheduler replaces a running timer of the same key, which would
    // cut the batch still delivering short.
    std::string key = engine::formatString("%s#%u", kind, ++batchSerial_);
    // The repeat count leaves out the timer's own first call. For n = 5, one call is already done
    // and a repeat of 3 gives the other four. n is at least 2 here, so the unsigned value cannot
    // wrap.
    schedule([one = std::move(one)](float) { one(); }, interval, unsigned(n - 2), interval, key);
    return key;
}

// Draws 1 to the number of unlocked cats and takes 1 off for the array index: with 3 unlocked,
// index 0, 1 or 2. With none unlocked the first cat is used, and the error is logged only once
// because each new hairball may ask.
int MainRoomLayer::randomUnlockedCatNo() {
    const int unlocked = getCatUnlockNum();
    if (unlocked < 1) {
        if (engine::isFirstReport("no unlocked cat")) {
            engine::logError("no unlocked cat: hairballs take the first cat's colour");
        }
        return catArrayIndexToCatNo(0);
    }
    return catArrayIndexToCatNo(engine::random().nextInt(1, unlocked) - 1);
}

// --- Saving and restoring -----------------------------------------------------------------

void MainRoomLayer::saveHairballs() {
    engine::logDebug("saveHairballs()");
    GameData& data = getGameData();
    int count = 0;
    // Everything that is not free is stored, including hairballs in flight, since a value only
    // reaches the balance on arrival. Positions are not stored. The record's array needs room for
    // a full pool of 256.
    for (const auto& hairball : pool_.hairballs()) {
        if (hairball->getState() == Hairball::State::Free) continue;
        GameData::HairballData& stored = data.hairballs[std::size_t(count++)];
        stored.kind = int(hairball->getKind());
        stored.amount = hairball->getValue();
        stored.param = hairball->getFrameId();
    }
    data.hairballNum = count;
}

void MainRoomLayer::restoreHairballs() {
    engine::logDebug("loadHairballs()");
    const GameData& data = readGameData();
    // The stored number is clamped so that a bad record cannot read past the array.
    const int stored = std::clamp(data.hairballNum, 0, GameData::kHairballCapacity);
    for (int i = 0; i < stored; ++i) {
        Hairball* hairball = pool_.obtain();
        if (!hairball) break;
        const GameData::HairballData& entry = data.hairballs[std::size_t(i)];
        // A random place stands in for the position, which the record does not hold. It must be
        // set before placeIn(), because the depth is worked out from it. Even those saved in
        // flight come back lying on the floor.
        hairball->setPosition(pool_.randomPoint());
        hairball->setFrameId(entry.param);
        hairball->setState(Hairball::State::OnFloor);
        hairball->setValue(entry.amount);
        hairball->setKind(kindFromRecord(entry.kind));
        placeIn(roomRoot_, hairball, pool_.depthZOrder(hairball->getPositionY()));
    }
}

// --- Automatic and resume hairballs --------------------------------------------------------

void MainRoomLayer::scheduleAutoHairballs() {
    schedule([this](float) { addAutoHairballs(); }, GameData::kAutoHairballInterval, kAutoTickKey);
}

void MainRoomLayer::addAutoHairballs() {
    // Noted even when the room is full and the tick brings nothing.
    lastAutoHairballTime_ = engine::steadyNow();
    const int n = std::min(freeUnderActiveCap(pool_.activeCount()), GameData::kAutoHairballNum);
    if (n <= 0) return;
    recomputeAutoHairballValue(*rules_);
    // Copied into the batch, so all its hairballs carry the value of this tick even if the rules
    // change while it is delivered.
    const BigInt value = rules_->autoHairballValue;
    scheduleBatch(kAutoBatchKind, n, GameData::kAutoHairballOneInterval,
                  [this, value] { addSideHairball(value, Hairball::Kind::Automatic); });
}

void MainRoomLayer::addResumeHairballs() {
    const double away = engine::clockNow() - readGameData().suspendTime;
    // Only whole intervals count: with an interval of 60, an absence of 150 gives 2. A clock set
    // back makes the difference negative, which is raised to 0.
    const double intervals = std::max(0.0, std::floor(away / double(GameData::kAutoHairballInterval)));
    const double counted = std::min(std::floor(double(GameData::kResumeMaxAddCount)), intervals);
    // The smaller of what the absence earned and the room left. A room over its cap gives a
    // negative number here, which the test below turns away.
    const int n = int(std::floor(std::min(counted * double(GameData::kResumeAddNumPerCount),
                                          double(GameData::kActiveHairballMax - pool_.activeCount()))));
    if (n < 1) return;
    recomputeAutoHairballValue(*rules_);
    // The rate is applied in whole tenths to stay in BigInt arithmetic: a rate of 0.5 becomes 5,
    // and a value of 37 gives 185 / 10 = 18. Digits of the rate after the first decimal are
    // dropped.
    const int rateTenths = int(std::floor(GameData::kResumeHairballRate * 10.0f));
    const BigInt value = rules_->autoHairballValue * rateTenths / BigInt(10);
    scheduleBatch(kResumeBatchKind, n, GameData::kAutoHairballOneInterval,
                  [this, value] { addSideHairball(value, Hairball::Kind::Resume); });
}

// Counts hairballs in flight as well as those on the floor. Tap and dream hairballs are thrown
// without this test, so they can take the room past the cap, up to the pool's own limit.
bool MainRoomLayer::isRoomFull() const { return pool_.activeCount() >= GameData::kActiveHairballMax; }

void MainRoomLayer::addSideHairball(const BigInt& value, Hairball::Kind kind) {
    // Batches run side by side (a tick during the return's batch, grooming during either): each
    // hairball checks the cap itself, so none of them fills the room past it.
    if (isRoomFull()) return;
    Hairball* hairball = pool_.obtain();
    if (!hairball) return;
    // The frame id is the image number times ten plus 1 to 3, so cat number 7 gives 71, 72 or 73.
    hairball->setFrameId(randomFrameIdOf(randomUnlockedCatNo()));
    const engine::Vec2 target = pool_.randomPoint();
    const float half = getContentSize().width / 2;
    // Starts half a room's width further out, on the side nearer the target, which puts it outside
    // the room. With a width of 640, a target at x 100 starts at -220 and one at 400 starts at
    // 720.
    const engine::Vec2 start(target.x < half ? target.x - half : target.x + half, target.y);
    hairball->setValue(value);
    hairball->setKind(kind);
    // The hairball slides in at its target's height, so its final depth can be set before it
    // moves.
    placeIn(roomRoot_, hairball, pool_.depthZOrder(target.y));
    hairball->actionAddedFromSide(start, target);
}

// --- Thrown hairballs: taps, grooming, dreams ----------------------------------------------

void MainRoomLayer::throwHairball(engine::Vec2 from, const BigInt& value, Hairball::Kind kind, int frameId, bool dream) {
    Hairball* hairball = pool_.obtain();
    if (!hairball) return;
    hairball->setFrameId(frameId);
    hairball->setValue(value);
    hairball->setKind(kind);
    // In flight it is drawn at 125, in front of landed hairballs, whose depth runs from 20 to 120;
    // the landed callback then gives it the depth of its place.
    placeIn(roomRoot_, hairball, HairballPool::kFlightZOrder);
    const engine::Vec2 target = pool_.randomPoint();
    auto landed = [this](Hairball* h) { h->setLocalZOrder(pool_.depthZOrder(h->getPositionY())); };
    if (dream) hairball->actionAddedFromDream(from, target, landed);
    else hairball->actionAddedFromTarget(from, target, landed);
}

void MainRoomLayer::startGrooming(engine::Vec2 origin, bool arm) {
    const int n = engine::random().nextInt(GameData::kGroomingHairballNumMin, GameData::kGroomingHairballNumMax);
    const int m = std::min(freeUnderActiveCap(pool_.activeCount()), n);
    if (m <= 0) return;
    // Shared by all grooming batches: a new grooming also moves the origin of an earlier batch
    // that is still throwing.
    groomingOrigin_ = roomRoot_->convertToNodeSpace(origin);
    recomputeTapHairballValue(*rules_);
    // Drops the keys of batches that have run out, so the list does not grow with each grooming.
    std::erase_if(groomingBatches_, [this](const std::string& key) { return !isScheduled(key); });
    std::string key = scheduleBatch(kGroomingBatchKind, m,
                                    arm ? GameData::kGroomingArmInterval : GameData::kGroomingFootInterval,
                                    [this] { scheduleGroomingHairballOne(); });
    // A batch of one hairball has no timer and so leaves nothing to cancel.
    if (!key.empty()) groomingBatches_.push_back(std::move(key));
}

// Stops only the hairballs still to be thrown; those already out stay and can be gathered.
void MainRoomLayer::cancelGrooming() {
    for (const std::string& key : groomingBatches_) unschedule(key);
    groomingBatches_.clear();
}

// The cat and the value are read at each throw, not when the batch was set up, so a change during
// the batch shows in the hairballs that follow.
void MainRoomLayer::scheduleGroomingHairballOne() {
    if (isRoomFull()) return;
    const CatSlot* cat = getCurrentCatSlot();
    const int catNo = cat ? cat->getCatNo() : catArrayIndexToCatNo(currentCatIndex_);
    throwHairball(groomingOrigin_, rules_->tapHairballValue, Hairball::Kind::Grooming, randomFrameIdOf(catNo),
                  false);
}

// Uses the tap value as it stands, so the caller has to recompute it first, as tapCat() does.
void MainRoomLayer::addTapHairballs(engine::Vec2 from, int count) {
    const engine::Vec2 start = roomRoot_->convertToNodeSpace(from);
    const int catNo = catArrayIndexToCatNo(currentCatIndex_);
    for (int i = 0; i < count; ++i) {
        throwHairball(start, rules_->tapHairballValue, Hairball::Kind::Tap, randomFrameIdOf(catNo), false);
    }
}

// Needs a current cat, as currentCat() is used without a null test. The stock is spent first
// because it decides how many hairballs the tap throws, and the same count then goes into
// countTap().
void MainRoomLayer::tapCat(engine::Vec2 position) {
    currentCat()->markTouched();
    recomputeTapHairballValue(*rules_);
    const TapHairballs spent = spendTapHairballStock();
    if (spent.stockRanOut) offerRewardCloud();
    autoGather();
    addTapHairballs(position, spent.count);
    countTap(spent.count, dream_.isCountingDown());
    util::AudioManager::getInstance()->playSE("sound/se/cat_tap.wav", false);
}

// --- Gathering -----------------------------------------------------------------------------

void MainRoomLayer::gatherAt(engine::Vec2 position) {
    const engine::Vec2 point = roomRoot_->convertToNodeSpace(position);
    for (const auto& hairball : pool_.hairballs()) {
        // Those in flight or already on their way are passed over, so a touch cannot gather the
        // same hairball twice.
        if (hairball->getState() != Hairball::State::OnFloor) continue;
        engine::Rect reach = hairball->getBoundingBox();
        reach.size = {reach.size.width * kGatherReach, reach.size.height * kGatherReach};
        if (reach.containsPoint(point)) gather(hairball.get());
    }
}

// Only starts the movement; the value is counted in onHairballArrived().
void MainRoomLayer::gather(Hairball* hairball) {
    hairball->actionGater(gatherTarget_, [this](Hairball* h) { onHairballArrived(h); });
}

void MainRoomLayer::autoGather() {
    // Plain pointers are enough here, as the pool keeps every hairball it made.
    std::vector<Hairball*> floor;
    for (const auto& hairball : pool_.hairballs()) {
        if (hairball->getState() == Hairball::State::OnFloor) floor.push_back(hairball.get());
    }
    if (int(floor.size()) < GameData::kAutoGatherHairballThreshold) return;
    std::vector<char> chosen(floor.size(), 0);
    // Marks the wanted number and shuffles the marks, which picks that many different hairballs at
    // random: 2 out of 5 starts as 1 1 0 0 0. kAutoGatherHairballNum must not exceed the threshold
    // tested above, or this would write past the end.
    std::fill_n(chosen.begin(), GameData::kAutoGatherHairballNum, 1);
    engine::random().shuffle(chosen);
    for (std::size_t i = 0; i < floor.size(); ++i) {
        if (chosen[i]) gather(floor[i]);
    }
}

void MainRoomLayer::onHairballArrived(Hairball* hairball) {
    countGatheredHairballs(hairball->getValue(), hairball->getKind() == Hairball::Kind::Tap);
    // A flag instead of a direct play: several arrivals before it is read make one request.
    rules_->isGatherSoundRequested = true;

    // The two scalings cancel out, 1.3 times 1 / 1.3 being 1. A pulse is skipped while one is
    // running, so that many arrivals do not pile up and swell the basket.
    if (counterBasket_ && counterBasket_->getNumberOfRunningActions() == 0) {
        counterBasket_->runAction(engine::Sequence::create(engine::ScaleBy::create(kBasketPulseDuration, kBasketPulseScale),
                                                           engine::ScaleBy::create(kBasketPulseDuration, 1.0f / kBasketPulseScale)));
    }
    if (pool_.activeCount() == 0) startFloorEffectCleaning();
}

// --- Dream hairballs -----------------------------------------------------------------------

void MainRoomLayer::tapDream() {
    recomputeAutoHairballValue(*rules_);
    recomputeDreamHairballValue(*rules_);
    autoGather();
    // Reads both the value recomputed above and the balloon's place, so it comes after the one and
    // before the balloon is told to leave.
    pourDreamHairballs();
    dream_.leaveTapped();
}

void MainRoomLayer::pourDreamHairballs() {
    const engine::Rect balloon = getBalloonHitArea();
    const engine::Vec2 centre = roomRoot_->convertToNodeSpace({balloon.getMidX(), balloon.getMidY()});
    const int n = readGameData().rules.dreamHairballNum;
    for (int i = 0; i < n; ++i) {
        // Spreads the hairballs evenly around the balloon's centre. For n = 4 the offsets are (48,
        // 0), (0, 48), (-48, 0) and (0, -48). With n = 0 the loop does not run, so there is no
        // division by zero.
        const double angle = 2.0 * std::numbers::pi * double(i) / double(n);
        const engine::Vec2 from = centre + engine::Vec2(float(std::cos(angle) * kDreamRingRadius),
                                                         float(std::sin(angle) * kDreamRingRadius));
        const int frameId = randomFrameIdOf(Hairball::kRareImageNumber);
        throwHairball(from, rules_->dreamHairballValue, Hairball::Kind::Dream, frameId, true);
    }
}
