#pragma once
// ADGConnection: the game's door to the banner and interstitial ads of the ADG network.
//
// On this platform no such ads exist: every operation returns at once without effect, and the
// callbacks handed in are never called (a caller must not wait for one). The callers stay as
// they are so that the game's ad moments remain marked in code; reward ads take another path
// (the reward module).

#include <functional>
#include <string>

class ADGConnection {
public:
    // Receives (event, detail) texts from the ad network; never called here.
    using Callback = std::function<void(const std::string&, const std::string&)>;

    static void setup(bool enable);
    static void initADG(const std::string& locationId, const std::string& sizeName, int x, int y,
                        const Callback& callback);
    static void initADGWithWH(const std::string& locationId, int x, int y, int width, int height,
                              const Callback& callback);
    static void initADGWithScale(const std::string& locationId, int x, int y, int width, int height, float scale,
                                 const Callback& callback);
    static void initADGInterstitial(const std::string& locationId, int a, int b, int c, const Callback& callback);
    static void showADG();
    static void hideADG();
    static void pauseADG();
    static void resumeADG();
    static void changeLocationADG(int x, int y);
    static void moveDefaultLocationADG();
    static void finishADG();
    static void finishADGInterstitial();
    static void onEnterBackground();
    static void onEnterForeground();
    static void DisableADG();

    // "LEFT" for 0, "CENTER" for 1, "RIGHT" otherwise.
    static const char* getLocationX(int x);
    // "TOP" for 0, "BOTTOM" otherwise.
    static const char* getLocationY(int y);
};
