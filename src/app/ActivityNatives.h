#pragma once
// What the host activity's natives do once their arguments are plain C++ values. The JNI
// library's exported functions and the desktop host both call these, so an answer from either
// host takes the same path into the game. Called on the engine's thread.

#include <string_view>

namespace app {

// Dispatch "OnActivityLifecycleCustomEvent" with "onCreated" / "onDestroyed".
void nativeOnActivityCreated();
void nativeOnActivityDestroyed();
// Only log their name.
void nativeOnActivityPaused();
void nativeOnActivityResumed();
void nativeOnActivityStarted();
void nativeOnActivityStopped();
void nativeOnActivitySaveInstanceState();
void nativeOnActivityResult();
// The yes/no dialog's answer, to the pending callback of the latest dialog.
void nativeOnYesNoDialogCallback(std::string_view answer);
// Ad network messages: no effect.
void receiveAdMessage(std::string_view type, std::string_view message);

}  // namespace app
