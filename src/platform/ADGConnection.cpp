/*
 * Accepts the ad calls with empty bodies that keep no state, so they may come in any order or
 * number; only the two location helpers compute a result.
 */
#include "platform/ADGConnection.h"

void ADGConnection::setup(bool) {}
void ADGConnection::initADG(const std::string&, const std::string&, int, int, const Callback&) {}
void ADGConnection::initADGWithWH(const std::string&, int, int, int, int, const Callback&) {}
void ADGConnection::initADGWithScale(const std::string&, int, int, int, int, float, const Callback&) {}
void ADGConnection::initADGInterstitial(const std::string&, int, int, int, const Callback&) {}
void ADGConnection::showADG() {}
void ADGConnection::hideADG() {}
void ADGConnection::pauseADG() {}
void ADGConnection::resumeADG() {}
void ADGConnection::changeLocationADG(int, int) {}
void ADGConnection::moveDefaultLocationADG() {}
void ADGConnection::finishADG() {}
void ADGConnection::finishADGInterstitial() {}
void ADGConnection::onEnterBackground() {}
void ADGConnection::onEnterForeground() {}
void ADGConnection::DisableADG() {}

// A number other than 0 or 1, negative ones included, gives "RIGHT". The text is a literal, valid
// for the whole run and not to be freed.
const char* ADGConnection::getLocationX(int x) {
    if (x == 0) return "LEFT";
    if (x == 1) return "CENTER";
    return "RIGHT";
}

const char* ADGConnection::getLocationY(int y) { return y == 0 ? "TOP" : "BOTTOM"; }
