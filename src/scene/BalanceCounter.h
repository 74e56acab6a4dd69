#pragma once
// BalanceCounter: a counter text of a hairball board (the room's and the heads-up layer's) that
// shows the player's balance with commas. It writes the text only when the balance changed
// since it last did, so a steady frame makes no text and allocates nothing; its characters are
// drawn one by one from shared textures, so a changing count renders no new text. Its digits
// are spaced alike in every language: the shipped font's digits are narrow enough for the
// board, and drawn closer they run into each other.
//
// The text node belongs to the board's layout; its handle must stay valid while the counter is
// updated. Without a text (a board that lacks it) the counter shows nothing.

#include "model/BigInt.h"

namespace engine::ui {
class Text;
}

class BalanceCounter {
public:
    // Takes the board's text (null: none) and shows the balance on it now.
    void bind(engine::ui::Text* text);
    // Shows the balance when it changed.
    void update();

private:
    engine::ui::Text* text_ = nullptr;
    BigInt shown_;
    bool isShown_ = false;
};
