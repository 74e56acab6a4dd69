#pragma once
// The value tables as CSV, for checking and tuning the game's economy outside the game.

#include <ostream>

// Writes the header "kind,index,level,price,effectedPrice,autoHairballNum,tapHairballNum,effectValue"
// and one row per cat (levels 0 to 300) and goods (levels 0 to 100) of indices 0 to 14: the
// record's values after setting that level on a fresh record. Cats leave effectValue empty, goods
// the two shares; effectValue has two decimals. The global record is restored afterwards.
void writeValueTablesCsv(std::ostream& out);
