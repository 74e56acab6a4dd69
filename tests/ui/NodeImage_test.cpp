/*
 * Checks that setNodeImage swaps the picture of a Sprite, an ImageView and a Button through a
 * plain Node pointer, and that it refuses a node without a picture, a null node and an absent
 * file. Each swap is read back through the kind's own getter, the refusals through the captured
 * log.
 */
#include "engine/ui/NodeImage.h"

#include <gtest/gtest.h>

#include "engine/headless/LogCapture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "testsupport/DriverFixture.h"

namespace engine::ui {
namespace {

using NodeImage = testsupport::DriverFixture;

TEST_F(NodeImage, ChangesThePictureOfEveryKindThatShowsOne) {
    Sprite* sprite = Sprite::create("image/test/icon.png");
    ImageView* view = ImageView::create("image/test/icon.png");
    Button* button = Button::create("image/test/icon.png");
    for (Node* node : {static_cast<Node*>(sprite), static_cast<Node*>(view), static_cast<Node*>(button)}) {
        EXPECT_TRUE(setNodeImage(node, "image/test/icon_b.png")) << node->getDescription();
        // The content size follows the new picture, so a swap that changed only the stored name
        // would fail here.
        EXPECT_EQ(node->getContentSize(), Size(60, 60)) << node->getDescription();
    }
    EXPECT_EQ(sprite->getImageName(), "image/test/icon_b.png");
    EXPECT_EQ(view->getImagePath(), "image/test/icon_b.png");
    EXPECT_EQ(button->getNormalImage(), "image/test/icon_b.png");

    engine::headless::LogCapture& log = world.log();

    log.clear();  // what this test logs from here on
    EXPECT_FALSE(setNodeImage(Text::create("x"), "image/test/icon.png"));
    EXPECT_FALSE(setNodeImage(nullptr, "image/test/icon.png"));
    EXPECT_FALSE(setNodeImage(view, "image/test/absent.png"));
    // Checked once after the three refusals: this shows that the messages were logged, not which
    // call wrote them.
    EXPECT_TRUE(log.hasError("shows no picture"));
    EXPECT_TRUE(log.hasError("absent.png"));
}

}  // namespace
}  // namespace engine::ui
