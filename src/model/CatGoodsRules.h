#pragma once
// Rules for buying cat levels, selecting the room's cat, making goods, opening stories and the
// menus' new-marks. They change the global record only; the caller saves afterwards. Indices are
// 0 to 14; a bad index is logged and the rule does nothing (queries answer false).
// "Now" is always the engine's clock (engine::clockNow()).

// The player can pay the cat's effected price and the cat is below level 300.
bool isCanLevelUpCat(int i);
// Buys the next level. Call only when isCanLevelUpCat(i) holds.
void levelUpCat(int i);
// Makes cat i the cat in the room; stamps the cat left and the cat chosen.
void catSelect(int i);
// A day has passed since the cat was last unlocked, selected or deselected.
bool isCatLeaveLimit(int i);

// The player can pay the goods' effected price and the goods is below level 100.
bool isCanLevelUpGoods(int i);
// Pays and starts a 30-second making.
void makeGoods(int i);
bool isMakingGoods(int i);
// Seconds until the making ends, within 0 and its length (0 once it is over).
double getMakeWaitTime(int i);
// A making that started after now (the clock was set back) starts again now, so it never lasts
// longer than its length.
void keepMakingWithinClock(int i);
bool isMakeFinish(int i);
// Finishes a making: the goods gains a level.
void levelUpGoods(int i);

// Opens story i and puts goods i at its prescribed place.
void openStory(int i);

// Recomputes every new-mark: at most one locked cat the player can pay (plus cat 0 at level 1
// when affordable) and at most one goods next in line that the player can pay.
void checkNewIcon();
