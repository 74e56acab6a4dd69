#pragma once
// ZevShowLayer: the reward shop, four items each offering an ad for a reward, under the
// reward manager's cool-downs (kinds 1 to 4 for items 0 to 3).
//
// The shop copies the time left of each cool-down when it opens and on each return to the
// foreground, and counts it down itself between; a press on an item's button starts that
// item's cool-down at once (before any ad plays), sends its command to the publisher and
// closes the shop. Items 2 and 3 pay a room once four of their ads were watched and then take
// no more taps. A modal layer (nothing below it reacts) under a dimming layer that holds
// everything. Opened by the game menu, which sets the
// manager's shop-open flag; the flag is cleared whichever way the shop closes.
//
// Node names, for scripted sessions: "shop_button_N", "shop_timer_N" and, for items 2 and 3,
// "shop_count_N" of item N; "shop_close" for the close button.

#include <array>
#include <string>

#include "engine/scene/Layer.h"
#include "util/ModalLayer.h"

namespace engine {
class Label;
class Sprite;
class Touch;
}  // namespace engine

class ZevShowLayer final : public util::ModalLayer {
public:
    static constexpr int kItemCount = 4;
    static constexpr int kButtonTagBase = 100;
    static constexpr int kTimerTagBase = 200;
    static constexpr int kCountTagBase = 300;

    // Null (logged) when a picture is missing.
    static ZevShowLayer* create();

    void update(float dt) override;
    void onExit() override;

    engine::Node* getItemNode(int item) const;
    bool isOnCoolDown(int item) const;
    bool isAvailable(int item) const;

protected:
    bool init() override;
    // The touch ended on an item's button: that item's ad.
    void onBlockedTouchEnded(engine::Touch* touch) override;

private:
    struct Item {
        engine::Node* node = nullptr;
        engine::Sprite* button = nullptr;
        engine::Label* timer = nullptr;
        bool onCoolDown = false;
        float timeLeft = 0;
    };

    bool addItem(int index);
    void close();
    // The cool-downs recomputed from their stored starts and shown.
    void refreshFromManager();
    void showTimeLeft(Item& item, float timeLeft);

    engine::LayerColor* dimming_ = nullptr;  // a child
    std::array<Item, kItemCount> items_{};
    std::array<bool, 2> roomItemAvailable_{true, true};
    std::array<std::string, 2> roomAdCounts_;
};
