#pragma once
// The three save generations as FlatBuffers buffers, and back.
//
// Encoding never fails. Decoding verifies the buffer (bounds, depth 64, at most 1000000 tables;
// the file identifier is not checked), compares the generation's version text and checks that
// every struct is aligned for its type before it touches the record: on any failure it returns
// false, logs why, and leaves the record exactly as it was. A single bad amount (not decimal
// text, or longer than any amount can be) does not cost the rest: it loads as 0 with a warning.
// Loaded values outside their meaning are repaired with a warning (sanitizeGameData). Only the
// store keys and the start-up order live in SaveData.h.

#include "engine/storage/KeyValueStore.h"
#include "model/GameData.h"

namespace savecodec {

inline constexpr const char* kVersionV1 = "0.1.0";
inline constexpr const char* kVersionV2 = "0.0.2";
inline constexpr const char* kVersionV3 = "0.0.1";
inline constexpr const char* kFileIdentifier = "PASD";
inline constexpr std::size_t kInitialBufferSize = 1024;

// First generation: nearly the whole record (see schemas/savedata.fbs).
engine::Bytes encodeV1(const GameData& data);
// Second generation: the dream-by-tapping counter and flag, and the placement.
engine::Bytes encodeV2(const GameData& data);
// Third generation: the add-on flags.
engine::Bytes encodeV3(const GameData& data);

// A missing or non-positive adBoostInducementBaseTime loads as the current clock time. When it
// returns true, keepOriginal (if given) tells whether an amount was bad, so that the caller keeps
// the original bytes before they are overwritten.
bool decodeV1(const engine::Bytes& bytes, GameData& data, bool* keepOriginal = nullptr);
bool decodeV2(const engine::Bytes& bytes, GameData& data);
bool decodeV3(const engine::Bytes& bytes, GameData& data);

// The record's start of play from a second since the epoch as stored (or read from the clock):
// unsigned 32 bits, good until 2106. A negative value of 32 bits is what a build that kept the
// field signed stored after 2038, and means the same bits; anything else out of range is
// clamped with a warning.
std::uint32_t toStartTime(std::int64_t seconds);

}  // namespace savecodec
