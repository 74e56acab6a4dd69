#pragma once
// The key-value settings the app keeps outside the save blobs, and their defaults.

namespace app {

// Gives every key its default, in this order: "PASD", "PASDV2", "resetSaveCount",
// "appPreviousTime", "appStartCount", "appRestartDays", "interstitialLoadCount",
// "isDisableReviewDialog", "reviewDialogWaitCount", "debugLanguageType". Each key is read with
// its default as fallback and the result written back, so existing values stay and missing ones
// are created; a save key holding a value of another type is left as it is, for the start to keep
// as damaged save data. "PASDV3" gets no default. The language's default is the first of the
// host's languages the game has (analytics event ("Language", "FirstStart", folder name, 1)),
// else -1 (Simplified Chinese): so the first start follows the system, later ones the store.
void giveKeyValueDefaults();

}  // namespace app
