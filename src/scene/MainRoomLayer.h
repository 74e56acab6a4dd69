#pragma once
// MainRoomLayer: the room the game is played in. Wallpaper, window and goods as placed, the
// selected cat, the hairballs, the counter board, the boost and cleaning effects and the dream
// (its own DreamSequence, owned here), all inside the room's layout "main_room_layer.csb" (the room root), where depth is
// z order: the cat and every landed hairball get a z from their height on the floor.
//
// Touches come through the gesture recogniser: a tap on the cat spends the tap stock and throws
// hairballs; a touch over the floor, and every move of it however slow or short, gathers
// hairballs into the counter, and only their arrival counts. Hairballs also come by themselves every 30 s, when the app comes
// back (for the time away) and from grooming; a dream balloon pours out a ring of them.
//
// The GameRules belong to the scene root, which outlives the room. Node handles point into the
// room's tree and stay valid while the room lives. Missing pieces of content are logged and
// the room goes on without them.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/BigInt.h"
#include "scene/BalanceCounter.h"
#include "scene/CatSlot.h"
#include "scene/DreamSequence.h"
#include "scene/GestureLayer.h"
#include "scene/HairballPool.h"
#include "scene/RoomPlacement.h"

struct GameRules;

namespace engine::layout {
class Timeline;
}

class MainRoomLayer : public GestureLayer {
public:
    // Null (logged) when the room's layout cannot be loaded.
    static MainRoomLayer* create(GameRules* rules);
    ~MainRoomLayer() override;

    // The hairballs for the time away (since the record's suspend time).
    void addResumeHairballs();
    // Writes every hairball that is not free into the record, in pool order.
    void saveHairballs();

    int getActiveHairballCount() const { return pool_.activeCount(); }
    int getFloorHairballCount() const { return pool_.floorCount(); }
    const HairballPool& getHairballPool() const { return pool_; }
    const DreamSequence& getDream() const { return dream_; }
    const CatSlot* getCurrentCatSlot() const;
    engine::Node* getRoomRoot() const { return roomRoot_; }
    // Hit areas in world space; empty when the piece is missing.
    engine::Rect getBalloonHitArea() const;
    engine::Rect getCatHitArea() const;

    // Three lines: hairballs (floor / active / pool), the automatic tick, the cat's animation.
    std::string getDescription() const override;

    void update(float dt) override;
    void onDown(engine::Vec2 position, int touchId) override;
    void onMove(engine::Vec2 position, int touchId) override;
    void onScroll(engine::Vec2 position, int touchId) override;
    void onTap(engine::Vec2 position, int touchId) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    // Going home from a menu: the cat the player selected takes the room; when it is another
    // cat, the old one's grooming hairballs are cancelled, a waiting dream balloon leaves and
    // the omen hides. With the same cat a waiting balloon stays.
    void showSelectedCat();

    // Shows the cleaning effect once (the last hairball was gathered).
    void startFloorEffectCleaning();

protected:
    MainRoomLayer() = default;
    bool initWithRules(GameRules* rules);

private:
    // --- set-up (MainRoomLayer.cpp) ---
    bool loadRoom();
    void loadEffects();
    void loadBoard();
    void setUpCurrentCat();
    // The cat's first animation, by its status.
    void startCurrentCat();
    // The record's selected cat, kept within the slots.
    static int selectedCatIndex();
    // Null when the current cat could not be loaded.
    CatSlot* currentCat();
    void updateBoostEffect();
    void resetPressedLook();

    // --- hairballs (MainRoomHairballs.cpp) ---
    void restoreHairballs();
    void scheduleAutoHairballs();
    void addAutoHairballs();
    void addSideHairball(const BigInt& value, Hairball::Kind kind);
    void startGrooming(engine::Vec2 origin, bool arm);
    void cancelGrooming();
    void scheduleGroomingHairballOne();
    void addTapHairballs(engine::Vec2 from, int count);
    void throwHairball(engine::Vec2 from, const BigInt& value, Hairball::Kind kind, int frameId, bool dream);
    void tapCat(engine::Vec2 position);
    // A tap on the waiting balloon: its ring of hairballs, and the balloon leaves.
    void tapDream();
    void gatherAt(engine::Vec2 position);
    void gather(Hairball* hairball);
    void autoGather();
    // The dream's ring of hairballs around the balloon.
    void pourDreamHairballs();
    void onHairballArrived(Hairball* hairball);
    // The tap stock ran out: the floating cloud offers unlimited tapping, unless its cool-down
    // has more than a few seconds left.
    void offerRewardCloud();
    // At the cap on automatic, resume and grooming hairballs.
    bool isRoomFull() const;
    // A cat number for a hairball's image: a random unlocked cat.
    int randomUnlockedCatNo();
    // Calls `one` n times, the first at once, then every `interval` seconds, under a key of its
    // own made from `kind` (returned; empty when nothing is left to schedule), so batches of one
    // kind run side by side.
    std::string scheduleBatch(const char* kind, int n, float interval, std::function<void()> one);

    GameRules* rules_ = nullptr;
    int currentCatIndex_ = 0;
    HairballPool pool_;
    engine::Node* roomRoot_ = nullptr;
    engine::Node* catsContainer_ = nullptr;
    RoomPlacement placement_;
    std::array<std::unique_ptr<CatSlot>, GameData::kActiveEntryCount> catSlots_;

    BalanceCounter counter_;
    engine::Node* counterBasket_ = nullptr;
    engine::Vec2 gatherTarget_;

    engine::Node* cleaningEffect_ = nullptr;
    engine::layout::Timeline* cleaningTimeline_ = nullptr;
    engine::Node* boostEffect_ = nullptr;
    engine::layout::Timeline* boostTimeline_ = nullptr;

    int swipeCountdown_ = 0;
    double lastAutoHairballTime_ = 0;

    DreamSequence dream_;

    engine::Vec2 groomingOrigin_;
    // The grooming batches that may still be running: another cat cancels them.
    std::vector<std::string> groomingBatches_;
    unsigned batchSerial_ = 0;
};
