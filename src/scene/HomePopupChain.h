#pragma once
// The chain of popups the heads-up layer runs while the home screen shows: a goods made for the
// first time, the story it unlocks, the review dialog, a tutorial step and the interstitial ad,
// one at a time, the first four over one dialog background.
//
// States (0 none): 1, 4, 7, 10 bring the background in and lead to the popup of 2 (new goods),
// 5 (story), 8 (review) or 11 (tutorial); when that popup closes the chain looks again and opens
// the next pending popup of those four on the same background, or takes the background away
// (3, 6, 9, 12, back to 0). 13 is the interstitial: the ad facade never reports an ad, so the
// chain treats it as closed at once and goes on 30 frames later (or when a menu comes in).
//
// The owner calls update() every frame and the menu hooks below; popups and the background are
// added to the owner's node at z-order 2 and remove themselves. Main thread only.

#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class HomePopupChain {
public:
    static constexpr int kPopupZOrder = 2;
    static constexpr int kInterstitialClosedFrames = 30;

    // Popups go into `host` (not owned; it must outlive the chain's popups, which it holds).
    explicit HomePopupChain(engine::Node* host) : host_(host) {}

    // One frame: at home with no popup running, looks for what is pending and starts the first
    // (or, with nothing pending, lets the boost offer start); counts the closed interstitial down.
    void update(bool atHome);
    // A menu came in: an interstitial on show is over.
    void onMenuShown();
    // The home button was pressed: every few presses, when no boost is offered, an interstitial.
    void countHomePress();
    // Asks for the review dialog; nothing in the game asks for it yet.
    void requestReview() { reviewPending_ = true; }

    int getState() const { return state_; }
    // A popup or the dialog background is over the home screen (coming, on show or going).
    bool coversHome() const;
    bool isInterstitialPending() const { return interstitialPending_; }

private:
    // Sets the pending flags from the record, moving the tutorial on where it must.
    void scan();
    // Clears the first pending flag in the chain's order (the interstitial only when asked) and
    // gives the state that starts that popup; 0 when nothing is pending.
    int takeFirstPending(bool interstitialToo);
    void enter(int state);
    // A popup of states 2, 5, 8 or 11 closed: the next one on the same background, or close it.
    void onPopupClosed();
    void showDialogBackground(int next);
    void closeDialogBackground();
    void showNewGoods();
    void showStory();
    void showReviewDialog();
    void showTutorial();
    void showInterstitial();
    // An interstitial on show is finished (once) and the chain goes on.
    void finishInterstitial();
    // Adds a popup that advances the chain when it closes; a popup that cannot be made is logged
    // and counts as closed.
    template <typename Popup>
    void addPopup(Popup* popup, const char* what);

    engine::Node* host_;
    engine::RefPtr<engine::Node> dialogBackground_;
    int state_ = 0;
    int index_ = 0;  // goods and story of the pending popups
    bool newGoodsPending_ = false;
    bool storyPending_ = false;
    bool reviewPending_ = false;
    bool tutorialPending_ = false;
    bool interstitialPending_ = false;
    bool interstitialClosed_ = false;
    int interstitialCountdown_ = 0;
};
