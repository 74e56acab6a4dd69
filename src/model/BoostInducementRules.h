#pragma once
// The boost offer: a banner inviting the player to start a boost, raised at certain levels and
// after long play, shown for kBoostInducementTime seconds and hurrying after
// kBoostInducementHurryUpTime. The goods offer runs the same way on its own fields.
// Times are the engine's clock (engine::clockNow()).

// Asks for the ad offer at the next start check.
void requestADBoostInducement();
// The hook called when a cat is first bought; asks for nothing.
void requestSNSBoostInducement();
// Asks for the ad offer once 6 hours (story 4 opened) or 36 hours have passed since
// adBoostInducementBaseTime; never while that time is 0 or below.
void checkRequestADBoostInducementForElapsedTime();
// Turns a pending request into the offer on show, stamped now; an ad offer also restarts the
// elapsed-time clock. Clears the request.
void checkBoostInducementStart();
// Takes the offer down when forced or once its time is up.
void checkBoostInducementEnd(bool force);
// The offer is on show and in its last seconds.
bool isBoostInducementHurryUp();

void checkGoodsBoostInducementStart();
void checkGoodsBoostInducementEnd(bool force);
