/*
 * Builds the room from its layouts, keeps its parts in step each frame and turns gestures into
 * presses, taps and gathering. Set-up has a fixed order: the room root comes first because the
 * effects, the board and the cat hang on it, then come the cat, the saved hairballs and the
 * automatic ones. currentCatIndex_ picks the slot that the touches, the dream and the status text
 * all work on; that slot is null when its cat failed to load, so its users check it. A press or a
 * tap is tested against the balloon first, then the cat, and what is left goes to the floor as
 * gathering.
 */
#include "scene/MainRoomLayer.h"

#include <algorithm>

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Text.h"
#include "model/GameData.h"
#include "reward/ZevCloub.h"
#include "reward/Zevmanager.h"
#include "scene/GameRules.h"
#include "util/AudioManager.h"

namespace {

constexpr const char* kHairballSheet = "image_ext/kedama/sprites.plist";
constexpr int kCleaningZOrder = 1;
// The boost, the omen, the balloon and the board icon stack in this order under the room root, so
// the balloon lies over the omen and the icon over both.
constexpr int kBoostZOrder = 121;
constexpr int kOmenZOrder = 122;
constexpr int kBalloonZOrder = 123;
constexpr int kBoardIconZOrder = 124;
constexpr float kPressedCatScale = 0.98f;
constexpr int kSwipeSoundEvery = 35;
constexpr int kCloudCoolDownKind = 0;
constexpr float kCloudCoolDownSlack = 5.0f;  // seconds: a cool-down about to end counts as over
constexpr float kCloudHeight = 330.0f;
constexpr int kCloudZOrder = 15;
// The cats lie as deep as a hairball this far above their container's origin.
constexpr float kCatDepthAboveOrigin = 16.0f;

// A layout under the room root, hidden, with its timeline; null (logged) when missing.
engine::layout::LoadedLayout addHidden(engine::Node* parent, const std::string& path, int z) {
    engine::layout::LoadedLayout loaded = engine::layout::loadLayout(path);
    if (!loaded) return loaded;
    loaded.node->setVisible(false);
    parent->addChild(loaded.node, z);
    return loaded;
}

// The world rectangle of `size` with its lower-left corner at the world position of the node's
// origin.
engine::Rect worldRectAtOrigin(const engine::Node& node, engine::Size size) {
    return {node.convertToWorldSpace(engine::Vec2()), size};
}

}  // namespace

MainRoomLayer* MainRoomLayer::create(GameRules* rules) {
    auto* layer = new MainRoomLayer();
    return engine::autoreleaseIf(layer, layer->initWithRules(rules));
}

MainRoomLayer::~MainRoomLayer() = default;

bool MainRoomLayer::initWithRules(GameRules* rules) {
    if (!GestureLayer::init() || !rules) return false;
    rules_ = rules;
    // Set before the effects and the cat are loaded, because both reach their cat through this
    // index.
    currentCatIndex_ = selectedCatIndex();
    if (!loadRoom()) return false;
    loadEffects();
    loadBoard();

    setUpCurrentCat();
    // The frames are registered before any saved hairball is restored. A failure is only logged:
    // the room still opens.
    if (!engine::Director::getInstance()->getSpriteFrameCache().addSpriteFramesWithFile(kHairballSheet)) {
        engine::logError("%s: hairballs will have no image", kHairballSheet);
    }
    restoreHairballs();

    dream_.start();
    placement_.update();
    startCurrentCat();
    addResumeHairballs();

    multiTouchEnabled_ = false;
    pinchEnabled_ = false;
    // getDescription counts from this moment, so it is taken right before the automatic hairballs
    // are scheduled.
    lastAutoHairballTime_ = engine::steadyNow();
    scheduleAutoHairballs();
    scheduleUpdate();
    return true;
}

bool MainRoomLayer::loadRoom() {
    const std::string path = Common::getLayoutDirCommon("main_room_layer.csb");
    roomRoot_ = engine::layout::loadNode(path);
    if (!roomRoot_) return false;
    engine::Node* area = roomRoot_->getChildByName("//hairball_area");
    catsContainer_ = roomRoot_->getChildByName("//cats");
    // Both nodes are checked before the root is added, so a layout without them fails the set-up
    // and is not attached to the layer.
    if (!area || !catsContainer_) {
        engine::logError("%s: needs hairball_area and cats", path.c_str());
        return false;
    }
    addChild(roomRoot_);
    placement_.bind(roomRoot_);

    // onScroll converts a touch into the room root's space before it tests it against this area.
    pool_.setArea(area->getBoundingBox());
    // The cat stands among the hairballs by the floor's one depth rule.
    catsContainer_->setLocalZOrder(pool_.depthZOrder(catsContainer_->getPositionY() + kCatDepthAboveOrigin));
    return true;
}

void MainRoomLayer::loadEffects() {
    engine::layout::LoadedLayout cleaning =
        addHidden(roomRoot_, Common::getLayoutDirCommon("effect_cleaning.csb"), kCleaningZOrder);
    cleaningEffect_ = cleaning.node;
    cleaningTimeline_ = cleaning.timeline;
    if (cleaningTimeline_) {
        // The effect plays once, so the end of its timeline has to hide it;
        // startFloorEffectCleaning shows it again for the next run.
        cleaningTimeline_->setAnimationEndHandler([this](const std::string&) {
            cleaningTimeline_->stop();
            cleaningEffect_->setVisible(false);
        });
    }
    engine::layout::LoadedLayout boost = addHidden(roomRoot_, Common::getLayoutDirCommon("effect_boost.csb"), kBoostZOrder);
    boostEffect_ = boost.node;
    boostTimeline_ = boost.timeline;

    engine::layout::LoadedLayout balloon =
        addHidden(roomRoot_, Common::getLayoutDirCommon("dream_balloon.csb"), kBalloonZOrder);
    engine::layout::LoadedLayout omen = addHidden(roomRoot_, Common::getLayoutDirCommon("dream_omen.csb"), kOmenZOrder);
    // The dream gets a callback instead of a cat pointer, so after a change of cat it finds the
    // new slot by itself.
    dream_.bind(balloon, omen, rules_, [this] { return getCurrentCatSlot(); });
}

void MainRoomLayer::loadBoard() {
    engine::Node* boardNode = roomRoot_->getChildByName("board_node");
    engine::Node* board = engine::layout::loadNode(Common::getLayoutDirLanguage("main_kedama_board_layer.csb"));
    engine::ui::Text* counterText = nullptr;
    if (board && boardNode) {
        boardNode->addChild(board);
        counterText = board->getChildByName<engine::ui::Text>("//text_count_num");
    }
    if (!counterText) engine::logError("main_kedama_board_layer.csb: no counter text; the room shows no count");
    // A missing text is passed on as null, and update still runs the counter every frame.
    counter_.bind(counterText);

    engine::Node* icon = engine::layout::loadNode(Common::getLayoutDirLanguage("main_kedama_board_icon_layer.csb"));
    if (icon) {
        roomRoot_->addChild(icon, kBoardIconZOrder);
        counterBasket_ = icon->getChildByName("//count_basket");
    }
    if (counterBasket_) {
        // The basket's position is in its parent's space, so it goes through world space into the
        // room root's. This is worked out once: a basket moved later would not move the target.
        gatherTarget_ = roomRoot_->convertToNodeSpace(
            counterBasket_->getParent()->convertToWorldSpace(counterBasket_->getPosition()));
    } else {
        engine::logError("main_kedama_board_icon_layer.csb: no count_basket; hairballs fly to the top left");
        gatherTarget_ = engine::Vec2(0, getContentSize().height);
    }
}

// Slots are filled on first use and kept, so a cat that comes back is not loaded again. A failed
// load leaves the slot null, and the next call for that cat tries once more.
void MainRoomLayer::setUpCurrentCat() {
    auto& slot = catSlots_[std::size_t(currentCatIndex_)];
    if (slot) return;
    auto cat = std::make_unique<CatSlot>();
    CatSlot::Hooks hooks;
    hooks.activeHairballs = [this] { return pool_.activeCount(); };
    hooks.grooming = [this](engine::Vec2 origin, bool arm) { startGrooming(origin, arm); };
    if (cat->load(currentCatIndex_, catsContainer_, std::move(hooks))) slot = std::move(cat);
}

// The old cat leaves before the index changes, because currentCat reads the index. Going from cat
// 0 to cat 2, slot 0 leaves, its grooming and dream are cleared, the index becomes 2, slot 2 is
// loaded if it is still empty, and its first animation starts.
void MainRoomLayer::showSelectedCat() {
    const int selected = selectedCatIndex();
    if (selected != currentCatIndex_) {
        if (CatSlot* old = currentCat()) old->leave();
        cancelGrooming();
        // The balloon and the omen hang on the old cat's anchors: they go with it.
        dream_.clearForCatChange();
        currentCatIndex_ = selected;
        setUpCurrentCat();
        startCurrentCat();
    }
}

int MainRoomLayer::selectedCatIndex() {
    // catSlots_ has kActiveEntryCount entries, so the clamp keeps every later lookup in range: a
    // record of -1 gives slot 0, and one past the end gives the last slot.
    return std::clamp(readGameData().currentCatIndex, 0, GameData::kActiveEntryCount - 1);
}

void MainRoomLayer::startCurrentCat() {
    if (CatSlot* cat = currentCat()) cat->startFirstAnimation(getCatData(currentCatIndex_).status);
}

const CatSlot* MainRoomLayer::getCurrentCatSlot() const { return catSlots_[std::size_t(currentCatIndex_)].get(); }

CatSlot* MainRoomLayer::currentCat() { return catSlots_[std::size_t(currentCatIndex_)].get(); }

void MainRoomLayer::update(float dt) {
    dream_.update(dt);
    placement_.update();
    counter_.update();
    updateBoostEffect();
}

// The timeline itself remembers whether the effect is on, so work is done only when the boost flag
// and the timeline disagree. Without the isPlaying tests the loop would be started again every
// frame.
void MainRoomLayer::updateBoostEffect() {
    if (!boostEffect_ || !boostTimeline_) return;
    const bool boost = readGameData().rules.isBoost;
    if (boost && !boostTimeline_->isPlaying()) {
        boostEffect_->setVisible(true);
        boostTimeline_->play("animation", true);
    } else if (!boost && boostTimeline_->isPlaying()) {
        boostTimeline_->stop();
        boostEffect_->setVisible(false);
    }
}

void MainRoomLayer::startFloorEffectCleaning() {
    if (!cleaningEffect_ || !cleaningTimeline_) return;
    cleaningEffect_->setVisible(true);
    cleaningTimeline_->play("animation", false);
}

void MainRoomLayer::offerRewardCloud() {
    Zevmanager* manager = Zevmanager::getInstance();
    // The comparison is strict: with 5 seconds left the cloud is still offered, with 6 it is not.
    if (manager->getCoolDown(kCloudCoolDownKind) > kCloudCoolDownSlack) return;
    manager->SetCloubCD();
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    // The kept cloud is used again only while it hangs in the running scene; a null or a cloud of
    // another type falls through to a new one.
    if (auto* kept = dynamic_cast<ZevCloub*>(manager->getCloub()); kept && kept->getParent() == scene) {
        kept->StartCloub();
        return;
    }
    // The first cloud, or the kept one flew over a game scene that is gone (a restart through
    // the logo): a new one over this scene takes its place.
    ZevCloub* cloub = scene ? ZevCloub::create() : nullptr;
    if (!cloub) return;
    // The cloud keeps its height and places itself across (StartCloub).
    cloub->setPositionY(kCloudHeight + director->getVisibleSize().height * 0.5f);
    cloub->StartCloub();
    // Handing the cloud to the manager lets the next offer find it again, and lets MainUILayer
    // hide it while a menu or popup covers the room.
    manager->setCloub(cloub);
    scene->addChild(cloub, kCloudZOrder);
}

engine::Rect MainRoomLayer::getBalloonHitArea() const {
    const engine::Node* balloon = dream_.getShownBalloon();
    if (!balloon) return {};
    return worldRectAtOrigin(*balloon, balloon->getBoundingBox().size);
}

engine::Rect MainRoomLayer::getCatHitArea() const {
    const CatSlot* cat = getCurrentCatSlot();
    if (!cat) return {};
    // The size goes by the base scale and not the live one, so a pressed cat keeps its full
    // extent: an area 200 wide at base scale 0.5 gives 100, not 98.
    const engine::Size size = cat->getTapArea()->getContentSize();
    const float scale = cat->getBaseScale();
    return worldRectAtOrigin(*cat->getTapArea(), {size.width * scale, size.height * scale});
}

// Undoes both pressed looks whichever one was set, because the finger may have left the piece it
// pressed.
void MainRoomLayer::resetPressedLook() {
    if (const CatSlot* cat = getCurrentCatSlot()) cat->getCatRoot()->setScale(cat->getBaseScale());
    dream_.setBalloonPressed(false);
}

// Only the first match reacts: a press on the balloon does not also press the cat behind it, and a
// press on either gathers nothing.
void MainRoomLayer::onDown(engine::Vec2 position, int) {
    const CatSlot* cat = getCurrentCatSlot();
    if (getBalloonHitArea().containsPoint(position)) {
        dream_.setBalloonPressed(true);
    } else if (cat && getCatHitArea().containsPoint(position)) {
        cat->getCatRoot()->setScale(kPressedCatScale * cat->getBaseScale());
    } else {
        gatherAt(position);
    }
    // Zero makes the first scroll of this touch over the floor sound at once.
    swipeCountdown_ = 0;
}

// Gathering goes by every move: a slow stroke (a drag to the recogniser) and the first stretch
// of any stroke, short of the move threshold, gather what they pass too.
void MainRoomLayer::onMove(engine::Vec2 position, int) { gatherAt(position); }

void MainRoomLayer::onScroll(engine::Vec2 position, int) {
    // This comes before the area test, so a stroke outside the floor still marks the cat as
    // touched.
    if (CatSlot* cat = currentCat()) cat->markTouched();
    if (!pool_.getArea().containsPoint(roomRoot_->convertToNodeSpace(position))) return;
    // The first scroll plays the sound and sets the countdown to 34; the next 34 scrolls bring it
    // down to 0 in silence, and the one after plays again, which makes one sound in 35.
    if (swipeCountdown_ - 1 < 0) {
        swipeCountdown_ = kSwipeSoundEvery - 1;
        util::AudioManager::getInstance()->playSE("sound/se/swipe.wav", false);
    } else {
        swipeCountdown_ -= 1;
    }
}

void MainRoomLayer::onTap(engine::Vec2 position, int) {
    if (getBalloonHitArea().containsPoint(position)) {
        // A balloon that is shown but not waiting still takes the tap, so nothing behind it
        // reacts.
        if (dream_.isBalloonWaiting()) tapDream();
    } else if (getCurrentCatSlot() && getCatHitArea().containsPoint(position)) {
        tapCat(position);
    } else {
        gatherAt(position);
    }
    resetPressedLook();
}

void MainRoomLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    // The base class handles the touches first. The look is reset here as well as in onTap because
    // a stroke can end without a tap.
    GestureLayer::onTouchesEnded(touches, event);
    resetPressedLook();
}

std::string MainRoomLayer::getDescription() const {
    const double sinceTick = engine::steadyNow() - lastAutoHairballTime_;
    // Kept between 0 and the interval: with an interval of 30, a tick 12 s ago shows 18, and one
    // 40 s ago shows 0 instead of -10.
    const double toNextTick = std::min(double(GameData::kAutoHairballInterval),
                                       std::max(0.0, double(GameData::kAutoHairballInterval) - sinceTick));
    std::string text = engine::formatString("hairballs: %3d / %3d / %3d\n", pool_.floorCount(), pool_.activeCount(),
                                            pool_.size());
    text += engine::formatString("autoHairball: %2d, %.2f s\n", GameData::kAutoHairballNum, toNextTick);
    const CatSlot* cat = getCurrentCatSlot();
    // A missing cat or timeline prints zeros and an empty name, so the text keeps its three lines.
    const engine::layout::Timeline* timeline = cat ? cat->getTimeline() : nullptr;
    text += engine::formatString("catAnim: %4d/%4d %2d %s%s", timeline ? timeline->getCurrentFrame() : 0,
                                 timeline ? timeline->getDuration() : 0, cat ? cat->getLoopCount() : 0,
                                 cat ? cat->getAnimationName().c_str() : "", cat && cat->isEmotion() ? "(emotion)" : "");
    return text;
}
