#pragma once
// expect-contrast: every text the running scene shows held against what is drawn behind it. The
// scene is drawn once more with its texts (text widgets, labels, button titles) taken out and
// read back; each text's colour is compared with the pixels under its lines, inside the clips it
// is drawn in, by the contrast ratio of relative luminances ((L1 + 0.05) / (L2 + 0.05), 1 to
// 21). A text passes when nine in ten of those pixels reach the ratio (the rest may be an
// outline or an edge that the text only touches). Texts under a dialog's backdrop (a colour
// layer over the screen drawn after them) are out of play, and texts that show nowhere in their
// box (a popup covers them) are not there to read: neither is measured. The frame is drawn
// again as it was after.

#include <string>
#include <vector>

namespace engine {
class Director;
}

namespace app {

struct LowContrastText {
    std::string name;  // the node's name
    std::string text;
    double ratio = 0;  // what nine in ten of its pixels reach
};

struct ContrastReport {
    bool measured = false;  // false where the backend keeps no pixels
    std::vector<LowContrastText> failures;
};

ContrastReport checkTextContrast(engine::Director& director, double minimum);

// The contrast ratio of two sRGB colours given as bytes.
double contrastRatio(const unsigned char* a, const unsigned char* b);

}  // namespace app
