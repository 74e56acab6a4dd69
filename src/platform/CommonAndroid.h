#pragma once
// CommonAndroid: the host calls behind Common's form factor, version and yes/no dialog.
//
// The yes/no dialog has one callback slot: showing a dialog replaces a pending callback, and
// the host's answer goes to whatever callback is pending then. The slot empties when the
// answer is delivered, so a dialog answers once. Everything runs on the engine's thread.

#include <functional>
#include <string>
#include <string_view>

class CommonAndroid {
public:
    // Gets the host's answer, "positive" or "negative" (empty when the host sent none).
    using YesNoCallback = std::function<void(const std::string& answer)>;

    // True for a phone; the host's default is a phone.
    static bool isPhone();
    // The host's version text ("1.0.0" when the host cannot tell).
    static std::string getAppVersion();
    static void showYesNoDialog(std::string_view title, std::string_view message, std::string_view positive,
                                std::string_view negative, YesNoCallback callback);
    // The host's answer to the latest dialog; nothing happens when no callback is pending.
    static void onYesNoDialogAnswer(std::string_view answer);
    // Whether a dialog still waits for its answer.
    static bool isYesNoDialogPending();
    // Forgets the pending callback without calling it (its owner is going away).
    static void cancelYesNoDialog();
};
