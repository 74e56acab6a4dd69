#pragma once
// The value tables: every price and production figure per level, from fixed seed tables.
//
// Each of the four level tables (cat price, cat automatic share, cat tap share, goods price) has
// a base per row and ten steps per row derived from a seed; the steps are computed once, on
// first use (initCalcTable() forces it at start), and a level value costs one multiplication
// and two additions.

#include "model/BigInt.h"

// Builds the derived step tables now rather than at first use; logs the step.
void initCalcTable();

// Builds the four level tables afresh from their seeds, exactly as the first use does, and
// returns how many steps were derived (4 x 15 x 10); the game's own tables are left as they are.
int buildLevelTables();

// Level values of row i (cat or goods index 0 to 14) at level L; 0 for L outside 0 to the
// limit (300 for cats, 100 for goods) or a row outside 0 to 14. Level 0 gives the same as 10.
BigInt getCatPriceValue(int i, int level);
BigInt getCatAutoHairballValue(int i, int level);
BigInt getCatTapHairballValue(int i, int level);
BigInt getGoodsPriceValue(int i, int level);

// Strength in percent of goods g's effect at a level, rounded to two decimals; 0 for a bad g.
float getGoodsEffectValue(int g, int level);

// The derivations of the step tables, for step a of seed x.
BigInt calcPriceStep(int a, const BigInt& x);
BigInt calcHairballStep(int a, const BigInt& x);
