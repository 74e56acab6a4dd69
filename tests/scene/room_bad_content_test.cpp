// Bad content never stops the room: a cat layout without one of its nodes, missing goods nodes
// and a stored hairball whose image the sheet lacks are logged with the file and the name, and
// the room goes on without that piece.

#include "support/GameSceneFixture.h"

namespace {

using scenetest::GameSceneFixture;

class RoomBadContentTest : public GameSceneFixture {
protected:
    RoomBadContentTest() : GameSceneFixture({HB_TEST_DATA_DIR "/broken"}) {}
};

TEST_F(RoomBadContentTest, MissingPiecesAreLoggedAndTheRoomPlaysOn) {
    storeHairballs(2, BigInt(5));
    data().hairballs[1].param = 999;  // "kedama99_9.png" is no frame of the sheet
    startGame();
    EXPECT_EQ(room->getCurrentCatSlot(), nullptr);
    EXPECT_TRUE(world.log().contains("cs/common/cat05.csb: needs cat_root with emotion, dream_point, dream_omen_point and tap_area"));
    EXPECT_TRUE(world.log().contains("main_room_layer.csb: no node \"goods01_01\""));
    EXPECT_TRUE(world.log().contains(
        "image_ext/kedama/sprites.plist: no sprite frame \"kedama99_9.png\"; the first cat's is shown"));
    EXPECT_EQ(room->getActiveHairballCount(), 2) << "both stored hairballs are back on the floor";

    // Without a cat a tap gathers, and every hairball still reaches the counter.
    for (const auto& h : room->getHairballPool().hairballs()) {
        h->stopAllActions();
        h->setPosition({300, 300});
    }
    driver.tap({310, 310});
    driver.advance(1.2);
    EXPECT_EQ(data().hairball, BigInt(10));
    EXPECT_EQ(data().tapCount, 0);
    driver.advance(60);  // the automatic tick and the dream run without a cat
    EXPECT_GT(room->getActiveHairballCount(), 0);
}

}  // namespace
