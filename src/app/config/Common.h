#pragma once
// Common: the compiled-in configuration every part of the game reads (key-value store keys,
// paths, fonts, volumes, ad ids, language, store pages, custom event names), and the game's
// calls that pass through it to the platform facades (analytics, the host's form factor and
// version, the yes/no dialog, the store pages).
//
// Nothing in the configuration changes at run time but the language: the player's choice (or,
// at the first start, the system's) kept under "debugLanguageType". It sits just above the
// platform layer: its forwarding operations call the facades there, which reach the installed host.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Common {
public:
    enum class LanguageType : int { Japanese = 0, English = 1, SimplifiedChinese = 2 };

    static constexpr std::size_t kPathBufferSize = 64;
    static constexpr std::size_t kAnalyticsNameBufferSize = 128;

    static const char* getEnterBackgroundEventName() { return "EnterBackgroundCustomEvent"; }
    static const char* getEnterForegroundEventName() { return "EnterForegroundCustomEvent"; }
    static const char* getOnActivityLifecycleEventName() { return "OnActivityLifecycleCustomEvent"; }

    static const char* getDefaultFontPath() { return "font/mplus/mplus-1m-regular.ttf"; }
    static int getDefaultFontSizeLarge() { return 48; }
    static int getDefaultFontSizeMiddle() { return 36; }
    static int getDefaultFontSizeSmall() { return 24; }
    // The zoom given to pressed buttons.
    static float getButtonZoomScale() { return -0.2f; }
    static float getBGMVolume() { return 0.2f; }
    static float getSEVolume() { return 1.0f; }
    static float getMenuChangeActionScale() { return 0.9f; }
    // Seconds.
    static float getMenuChangeActionDuration() { return 0.1f; }

    // The language kept under "debugLanguageType"; Simplified Chinese while it holds no language.
    static LanguageType getLanguageType();
    // The language folder's name: "ja", "en" or "zh-Hans".
    static const char* getLanguageStr();
    static const char* getLanguageStr(LanguageType language);
    // The first of the system's language tags ("en-US", "ja_JP.UTF-8", "zh-Hans-CN"), in the
    // order of preference, that names a language of the game; none when none does.
    static std::optional<LanguageType> findLanguage(const std::vector<std::string>& tags);

    static const char* getAdIdBanner() { return "10723"; }
    static const char* getAdIdTabletBanner() { return "10723"; }
    static const char* getAdIdInterstitial() { return "10723"; }
    static int getInterstitialLoadCountMax() { return 5; }
    static int getReviewDialogWaitCountMax() { return 5; }
    // The maker's web page.
    static const char* getGetAppURL() { return "https://www.korvex-games.example/"; }
    // The store pages of this app and of the maker's other app.
    static const char* getAppPageURL() { return "https://www.korvex-games.example/hairball/"; }
    static const char* getBrindletAppPageURL() { return "https://www.korvex-games.example/brindlet/"; }

    static const char* getKeySaveData() { return "PASD"; }
    static const char* getKeySaveDataV2() { return "PASDV2"; }
    static const char* getKeySaveDataV3() { return "PASDV3"; }
    static const char* getKeyResetSaveCount() { return "resetSaveCount"; }
    static const char* getKeyAppPreviousTime() { return "appPreviousTime"; }
    static const char* getKeyAppStartCount() { return "appStartCount"; }
    static const char* getKeyAppRestartDays() { return "appRestartDays"; }
    static const char* getKeyInterstitialLoadCount() { return "interstitialLoadCount"; }
    static const char* getKeyIsDisableReviewDialog() { return "isDisableReviewDialog"; }
    static const char* getKeyReviewDialogWaitCount() { return "reviewDialogWaitCount"; }
    static const char* getKeyDebugLanguageType() { return "debugLanguageType"; }

    // Path builders. Each formats into a 64-byte buffer, so a result is at most 63 characters;
    // a longer one is cut there (and logged).
    // "cs/<language>/<name>": layout files of the current language.
    static std::string getLayoutDirLanguage(std::string_view name);
    // "cs/common/<name>": layout files shared by all languages.
    static std::string getLayoutDirCommon(std::string_view name);
    // "text/<language>/strings.xml".
    static std::string getStringsPath();
    // The text of key in the strings file; empty (logged) when the file or the key is missing.
    static std::string getStringsText(std::string_view key);

    // To `GoogleAnalyticsTracker`; names and categories longer than 127 bytes are cut to 127.
    static void analyticsSendScreen(std::string_view name);
    static void analyticsSendEvent(std::string_view category, std::string_view action, std::string_view label,
                                   int value);

    // --- Asking the host --------------------------------------------------------------------
    // Gets "positive" or "negative" once the player answered.
    using YesNoCallback = std::function<void(const std::string& answer)>;

    // Not a phone, by the host's word (a phone when the host cannot tell).
    static bool isTablet();
    // The host's version text; "1.0.0" when it cannot tell.
    static std::string getAppVersion();
    // Asks the host for a yes/no dialog. One callback waits at a time: a new dialog replaces
    // the callback of one still unanswered, which is then never called.
    static void showYesNoDialog(std::string_view title, std::string_view message, std::string_view yes,
                                std::string_view no, YesNoCallback callback);
    // Ends the application: logs "Application finish", runs the background sequence (so the
    // game is saved) and ends the engine. The quit dialog's yes and the publisher's quit use it.
    static void endApplication();
    // Open the store pages through the engine.
    static void openAppPageURL();
    static void openBrindletAppPageURL();
};
