/*
 * Forwards questions and dialogs to the platform host and holds the one callback that links a
 * dialog to its later answer.
 */
#include "platform/CommonAndroid.h"

#include <utility>

#include "engine/base/Log.h"
#include "platform/Host.h"

namespace {

CommonAndroid::YesNoCallback& pendingYesNoCallback() {
    static CommonAndroid::YesNoCallback callback;
    return callback;
}

}  // namespace

bool CommonAndroid::isPhone() { return platform::host().isPhone(); }

std::string CommonAndroid::getAppVersion() { return platform::host().getVersionName(); }

void CommonAndroid::showYesNoDialog(std::string_view title, std::string_view message, std::string_view positive,
                                    std::string_view negative, YesNoCallback callback) {
    // Stored before the host is asked, so an answer arriving during that call already finds its
    // callback.
    pendingYesNoCallback() = std::move(callback);
    platform::host().showYesNoDialog(title, message, positive, negative);
}

void CommonAndroid::onYesNoDialogAnswer(std::string_view answer) {
    // Taken out first: the callback may show the next dialog.
    YesNoCallback callback = std::exchange(pendingYesNoCallback(), nullptr);
    if (!callback) {
        // The length is passed along because a string_view need not end in a null character.
        engine::logInfo("yes/no answer \"%.*s\" with no dialog waiting", static_cast<int>(answer.size()),
                        answer.data());
        return;
    }
    callback(std::string(answer));
}

bool CommonAndroid::isYesNoDialogPending() { return static_cast<bool>(pendingYesNoCallback()); }

// The host is not told, so its dialog may still be answered; that answer finds an empty slot and
// is only logged.
void CommonAndroid::cancelYesNoDialog() { pendingYesNoCallback() = nullptr; }
