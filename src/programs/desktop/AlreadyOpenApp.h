#pragma once
// What a second game on a store held by another does in place of the game: it opens its window
// only to say that the game is already open, and ends when the player closes the notice or the
// window. It never opens the store, loads nothing and writes nothing.

#include <string>

#include "engine/director/Application.h"

namespace app {

class AlreadyOpenApp final : public engine::Application {
public:
    explicit AlreadyOpenApp(std::string contentFolder) : contentFolder_(std::move(contentFolder)) {}
    bool applicationDidFinishLaunching() override;

private:
    std::string contentFolder_;
};

}  // namespace app
