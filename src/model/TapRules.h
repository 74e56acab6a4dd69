#pragma once
// A tap on the cat: the hairballs it takes from the tap stock, and what it counts in the
// record. The scene calls them in this order for every tap (spend, throw, count), so the
// draws from engine::random() keep their order in a replayed session.

// What one tap takes from the stock.
struct TapHairballs {
    // Hairballs to throw: kTapHairballOnceMaxNum during a boost or with unlimited tapping (no
    // stock spent), otherwise 1 + (kTapHairballOnceMaxNum - 2) * stock / kTapHairballMax
    // rounded (halves up), or at random one more, never more than the stock.
    int count = 0;
    // This tap spent the last of the stock.
    bool stockRanOut = false;
};
TapHairballs spendTapHairballStock();

// Counts a tap that threw `thrown` hairballs: the dream-by-tapping progress, the taps of this
// session and of all time (capped at kTapCountMax), the empty taps, and the time of the tap.
// Once kDreamTapAppearHairballNum tap hairballs are counted, an empty tap (any tap with
// unlimited tapping) starts the progress over and, with getDreamTapAppearEffectRate() percent
// luck, asks for a dream, but only while `dreamCountdownRunning`.
void countTap(int thrown, bool dreamCountdownRunning);
