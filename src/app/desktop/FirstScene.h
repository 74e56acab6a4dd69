#pragma once
// The scene the program opens with: the gallery of the content's layouts.

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace app {

class FirstScene {
public:
    explicit FirstScene(const std::string& contentFolder);
    // A new scene (autoreleased); null when it cannot be made.
    engine::Scene* create() const;
    // How many pages the scene shows (for the demonstration).
    int pageCount() const { return int(layoutFiles_.size()); }

private:
    std::vector<std::string> layoutFiles_;
};

}  // namespace app
