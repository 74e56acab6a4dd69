#pragma once
// The game record in the key-value store: three save generations, each a FlatBuffers blob.
//
// "PASD" holds nearly the whole record, "PASDV2" the dream-by-tapping state and the placement,
// "PASDV3" the add-on flags. Each generation loads, or is reset and saved, on its own, so a
// damaged "PASDV2" costs only the placement. A value that is present but cannot be loaded as it
// is (a damaged blob, a row of another type, a blob with a bad amount) is kept under its key with
// ".bad" appended (DamagedSaveData.h) in the same commit that first replaces it; while the store
// refuses that commit, the damaged value is not overwritten at all.
// All functions work on getGameData() and engine::keyValueStore(). Whether the start's writes
// and each save were kept goes to saveHealth() (SaveHealth.h), which tells the player.

#include <array>

// The store keys of the generations, first to third: "PASD", "PASDV2", "PASDV3".
const std::array<const char*, 3>& getSaveDataKeys();

// Start-up: builds the value tables, loads each generation or resets and saves it, counts first-
// generation resets under "resetSaveCount" (an analytics event from the second one on), and
// recomputes every level value. Its writes go to the store as one batch.
void initGameData();

// Writes all three generations in one store batch; false when the store did not keep them or a
// generation still holding damaged data was left alone. Call it outside any batch.
bool saveGameData();
bool saveGameDataV1();
bool saveGameDataV2();
bool saveGameDataV3();

// True when the blob was present, verified, of the right version and copied into the record.
// On false the record is unchanged.
bool loadGameDataV1();
bool loadGameDataV2();
bool loadGameDataV3();

// Fresh record with cat 0 bought at level 1 and the clocks started now; also writes false under
// "isDisableReviewDialog".
void resetGameDataV1();
// No dream-by-tapping progress; placement cleared, then the prescribed places filled in.
void resetGameDataV2();
// Every add-on flag off.
void resetGameDataV3();
void resetGameData();
