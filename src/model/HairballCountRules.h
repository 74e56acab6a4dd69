#pragma once
// Hairballs that reach the player's counter: the held balance and the records that grow with it.

#include "model/BigInt.h"

// Adds value to the held hairballs and to the total ever gathered, raises the most ever held
// when the balance passes it, and for kind-one hairballs adds to their total; each stays at
// most GameData::kProductionCountMax.
void countGatheredHairballs(const BigInt& value, bool isKindOne = false);
