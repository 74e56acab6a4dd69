// The room layout's node for each placement option.

#include <gtest/gtest.h>

#include <string>

#include "model/GameData.h"
#include "model/PlacementNodes.h"

namespace {

TEST(PlacementNodeName, OnePictureNodeForRoomAndWindowAndOneNodePerGoodsOption) {
    struct Case {
        int slot, option;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, "bg01"},        {0, 3, ""},            // the wallpaper's other options change bg01's picture
        {1, 0, "window01"},    {1, 10, ""},           // so do the window's
        {2, 0, "goods04_01"},  {2, 1, "goods12_01"},  // the wall
        {5, 2, "goods15_02"},                         // the second back place
        {11, 4, "goods14_04"},                        // the fourth front place
        {2, 2, ""},            {0, 14, ""},           // options the slot does not have
        {-1, 0, ""},           {12, 0, ""},           {3, -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getPlacementNodeName(c.slot, c.option), c.name) << "slot " << c.slot << " option " << c.option;
    }
}

}  // namespace
