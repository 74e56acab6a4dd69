/*
 * Finds which kind of picture node it was given by trying casts in turn, then loads the image
 * through that kind's own call and turns the outcome into one bool.
 */
#include "engine/ui/NodeImage.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace engine::ui {

bool setNodeImage(Node* node, const std::string& imagePath) {
    if (!node) {
        logError("setNodeImage(\"%s\"): no node", imagePath.c_str());
        return false;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(node)) return sprite->setTexture(imagePath);
    if (auto* view = dynamic_cast<ImageView*>(node)) {
        view->loadTexture(imagePath);
        return view->hasImage();
    }
    // Success is judged by whether the button now reports the requested path as its normal image.
    if (auto* button = dynamic_cast<Button*>(node)) {
        button->loadTextureNormal(imagePath);
        return button->getNormalImage() == imagePath;
    }
    logError("setNodeImage(\"%s\"): node \"%s\" shows no picture", imagePath.c_str(),
             node->getName().c_str());
    return false;
}

}  // namespace engine::ui
