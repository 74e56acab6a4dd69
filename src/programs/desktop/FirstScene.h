#pragma once
// The scene the program opens with: the logo, which hands over to the game, or (with
// --gallery) the gallery of the content's layouts.

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace app {

class FirstScene {
public:
    // The layout files are listed only for the gallery.
    FirstScene(const std::string& contentFolder, bool gallery);
    // A new scene (autoreleased); null when it cannot be made.
    engine::Scene* create() const;
    // How many pages the gallery shows (for its demonstration); 0 without the gallery.
    int pageCount() const { return int(layoutFiles_.size()); }

private:
    bool gallery_;
    std::vector<std::string> layoutFiles_;
};

}  // namespace app
