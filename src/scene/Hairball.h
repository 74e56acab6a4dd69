#pragma once
// Hairball: one hairball sprite of the room. It is thrown by the cat, slides in by itself or
// pours out of a dream, lies on the floor, and flies to the counter basket when touched; only
// on arrival does its value count. Hairballs are never destroyed while the room lives: the
// pool (HairballPool) keeps every one it made and hands out free ones again.
//
// Its image is a frame of the sprite sheet "image_ext/kedama/sprites.plist", which the room
// loads first: frame id tens = cat number (33 the rare golden image), ones = variant 1 to 3.

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"
#include "model/BigInt.h"

class Hairball : public engine::Sprite {
public:
    enum class State { Appearing = 0, OnFloor = 1, Flying = 2, Free = 3 };
    enum class Kind { Automatic = 0, Tap = 1, Grooming = 2, Dream = 3, Resume = 4 };
    // The ids of the rare image (tens digit).
    static constexpr int kRareImageNumber = 33;
    // Every hairball's node name (scripted sessions count them by it).
    static constexpr const char* kNodeName = "kedama";

    using Callback = std::function<void(Hairball*)>;

    static Hairball* create();

    State getState() const { return state_; }
    void setState(State state) { state_ = state; }
    const BigInt& getValue() const { return value_; }
    void setValue(const BigInt& value) { value_ = value; }
    Kind getKind() const { return kind_; }
    void setKind(Kind kind) { kind_ = kind; }
    int getFrameId() const { return frameId_; }
    // Sets the id and its image; a frame the sheet lacks is logged once and the first cat's
    // image is shown (the id is kept, so it is saved as it came).
    void setFrameId(int frameId);

    // Slides in from `start` to `target` in 1 s (eased out), turning a whole turn, clockwise
    // when it comes from the left. Gatherable at once.
    void actionAddedFromSide(engine::Vec2 start, engine::Vec2 target);
    // Thrown from `from`: one jump landing just short of `target`, then it is on the floor and
    // `landed` is called, then it rolls to `target`.
    void actionAddedFromTarget(engine::Vec2 from, engine::Vec2 target, Callback landed);
    // As actionAddedFromTarget, higher and slower, for dream hairballs.
    void actionAddedFromDream(engine::Vec2 from, engine::Vec2 target, Callback landed);
    // Flies along a curve to `target`, hides, becomes free, then `arrived` is called.
    void actionGater(engine::Vec2 target, Callback arrived);

protected:
    Hairball() = default;

private:
    void actionThrown(engine::Vec2 from, engine::Vec2 target, float duration, float height, float easeRate,
                      Callback landed);

    State state_ = State::Appearing;
    BigInt value_;
    Kind kind_ = Kind::Automatic;
    int frameId_ = 0;
};

// The sprite-frame name of a frame id: "kedama_rare_%d.png" or "kedama%02d_%d.png".
std::string hairballFrameName(int frameId);
