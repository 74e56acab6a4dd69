#pragma once
// Setting levels and every value derived from them, on the global record.

// Clamps level to 0 to 300 and sets it with the cat's next-level price, its effected price and
// its automatic and tap shares. A bad cat index is logged and ignored.
void setCatLevel(int i, int level);

// Clamps level to 0 to 100 and sets it with the next making's price, its effected price and the
// effect strength; marks the goods changed. A price-down goods also reprices the cats or goods it
// affects. A bad goods index is logged and ignored.
void setGoodsLevel(int i, int level);

// Recomputes every derived value of cats and goods 0 to 14 from their stored levels.
void updateLevelData();

// Fills the record with maximum values: mode 1 gives ten cats, goods and stories and halves the
// records; any other mode gives all fifteen and full records.
void setMaxGameData(int mode);
