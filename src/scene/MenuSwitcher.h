#pragma once
// Switches the heads-up layer between home (no menu) and its menu panels. The panel on show
// is switched off, fades out and slides down; once it is gone it is torn down, its update
// stopped and hidden. The next panel waits below, transparent and switched off, until no panel
// is current; then it fades in and slides up, and only when it is in place are its buttons on.
// While a change runs, the heads-up layer's own menu buttons do nothing (isSwitching()).
//
// Panels are engine layers that implement util::mainUILayerInterface; the switcher neither
// owns nor creates them (the heads-up layer keeps them as its children).

#include <functional>

namespace engine {
class Layer;
}

namespace util {
class mainUILayerInterface;
}

class MenuSwitcher {
public:
    // Where a panel waits, and where it goes when it leaves.
    static constexpr float kHiddenOffsetY = -160.0f;

    // Called whenever the counter board's visibility is applied.
    using BoardVisibility = std::function<void(bool visible)>;
    explicit MenuSwitcher(BoardVisibility applyBoardVisibility)
        : applyBoardVisibility_(std::move(applyBoardVisibility)) {}

    // Null menu: home. The current panel leaves; `menu` waits to come in.
    void setMenu(engine::Layer* menu, bool boardVisible, bool boostAllowed);
    // Every frame: with no panel current, the waiting one comes in. True when one did.
    bool nextMenu();

    engine::Layer* getCurrent() const { return current_; }
    bool isHome() const { return current_ == nullptr; }
    bool isSwitching() const { return switching_; }
    bool isBoardVisible() const { return boardVisible_; }
    bool isBoostAllowed() const { return boostAllowed_; }

private:
    static util::mainUILayerInterface* panelOf(engine::Layer* menu);

    BoardVisibility applyBoardVisibility_;
    engine::Layer* current_ = nullptr;
    engine::Layer* pending_ = nullptr;
    bool switching_ = false;
    bool boardVisible_ = false;
    bool boostAllowed_ = true;
};
