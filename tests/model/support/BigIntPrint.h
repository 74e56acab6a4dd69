#pragma once
// Lets GoogleTest print a BigInt as its decimal text in failure messages.

#include <ostream>

#include "model/BigInt.h"

inline void PrintTo(const BigInt& value, std::ostream* out) { *out << value.toString(); }
