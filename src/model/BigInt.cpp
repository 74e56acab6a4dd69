/*
 * Converts big integers to and from decimal text and guards the operations that can fail. Both
 * directions work in chunks of 19 digits, so big-number steps happen once per chunk rather than
 * once per digit. appendDecimal picks its path by limb count: built-in 64-bit or 128-bit
 * arithmetic for one or two limbs, library division for three or four, and largeDecimal's heap
 * text beyond that. toString goes through appendDecimal on the stack up to four limbs and calls
 * largeDecimal otherwise.
 */
#include "model/BigInt.h"

#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using Limb = boost::multiprecision::limb_type;
static_assert(sizeof(Limb) == 8, "decimal conversion assumes 64-bit limbs");

__extension__ typedef unsigned __int128 Uint128;

// The largest power of ten below 2^64. A remainder by it has at most kChunkDigits digits, so the
// two constants must change together.
constexpr std::uint64_t kTenPow19 = 10'000'000'000'000'000'000ull;
constexpr int kChunkDigits = 19;

bool isDecimalInteger(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Expects digits only, at most 19 of them: 19 nines stay below 2^64, while a 20th digit could wrap
// around.
std::uint64_t chunkValue(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

// Writes the digits of value backwards, ending just before end; returns the first digit.
char* writeDigitsBackwards(std::uint64_t value, char* end) {
    // The test comes last so that zero still yields the digit "0".
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

// Writes exactly kChunkDigits digits (with leading zeros) backwards.
char* writeChunkBackwards(std::uint64_t value, char* end) {
    for (int i = 0; i < kChunkDigits; ++i) {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return end;
}

// Decimal text of any value, through the heap: for values beyond 256 bits.
std::string largeDecimal(const BigInt::Value& value) {
    BigInt::Value magnitude = boost::multiprecision::abs(value);
    const BigInt::Value chunkDivisor = kTenPow19;
    BigInt::Value quotient;
    BigInt::Value remainder;
    std::vector<std::uint64_t> chunks;  // least significant first
    // Each round strips the lowest 19 digits. For 10^19 + 5 the chunk is 5 and the magnitude left
    // is 1, so the text is "1" followed by 5 padded with zeros to 19 digits.
    while (magnitude >= chunkDivisor) {
        boost::multiprecision::divide_qr(magnitude, chunkDivisor, quotient, remainder);
        chunks.push_back(static_cast<std::uint64_t>(remainder));
        magnitude = quotient;
    }
    // What is left of the magnitude is below 10^19, so 19 digits and a sign fit.
    char lead[kChunkDigits + 2];
    char* const leadEnd = lead + sizeof(lead);
    char* leadBegin = writeDigitsBackwards(static_cast<std::uint64_t>(magnitude), leadEnd);
    if (value.sign() < 0) *--leadBegin = '-';
    std::string text(leadBegin, leadEnd);
    text.reserve(text.size() + chunks.size() * kChunkDigits);
    char chunk[kChunkDigits];
    for (auto it = chunks.rbegin(); it != chunks.rend(); ++it) {
        writeChunkBackwards(*it, chunk + kChunkDigits);
        text.append(chunk, kChunkDigits);
    }
    return text;
}

}  // namespace

BigInt::BigInt(std::string_view decimal) {
    std::optional<BigInt> parsed = parse(decimal);
    if (!parsed) {
        throw std::invalid_argument("BigInt: \"" + std::string(decimal) + "\" is not a decimal integer");
    }
    value_ = std::move(parsed->value_);
}

std::optional<BigInt> BigInt::parse(std::string_view decimal) noexcept {
    if (!isDecimalInteger(decimal)) return std::nullopt;
    const bool negative = decimal.front() == '-';
    if (negative) decimal.remove_prefix(1);
    // Chunks of 19 digits keep every step in 64-bit arithmetic; the first chunk takes the rest.
    std::size_t first = decimal.size() % kChunkDigits;
    // A length that is a multiple of 19 starts with a full chunk instead of an empty one. 40
    // digits split as 2, 19 and 19.
    if (first == 0) first = kChunkDigits;
    BigInt result;
    result.value_ = chunkValue(decimal.substr(0, first));
    for (std::size_t pos = first; pos < decimal.size(); pos += kChunkDigits) {
        result.value_ *= kTenPow19;
        result.value_ += chunkValue(decimal.substr(pos, kChunkDigits));
    }
    if (negative) result.value_ = -result.value_;
    return result;
}

BigInt operator/(const BigInt& a, const BigInt& b) {
    // Checked before dividing so that the documented std::domain_error is thrown; the library
    // reports a zero divisor with a different exception type.
    if (b.isZero()) throw std::domain_error("BigInt: division by zero");
    return BigInt(BigInt::Direct{}, a.value_ / b.value_);
}

std::size_t BigInt::appendDecimal(char* buffer, std::size_t size) const {
    const auto& backend = value_.backend();
    const std::size_t limbCount = backend.size();
    const Limb* limbs = backend.limbs();
    const bool negative = value_.sign() < 0;

    // Filled from the back, because the length is known only once the last digit is out; the
    // finished text is then copied to the caller's buffer.
    char local[kInlineDecimalCapacity];
    char* const end = local + sizeof(local);
    char* begin = nullptr;
    if (limbCount == 1) {
        begin = writeDigitsBackwards(limbs[0], end);
    } else if (limbCount == 2) {
        // Limbs are stored least significant first. A value below 2^128 has at most 39 digits, so
        // the loop runs at most twice before the leading digits are written.
        Uint128 magnitude = (static_cast<Uint128>(limbs[1]) << 64) | limbs[0];
        begin = end;
        while (magnitude >= kTenPow19) {
            begin = writeChunkBackwards(static_cast<std::uint64_t>(magnitude % kTenPow19), begin);
            magnitude /= kTenPow19;
        }
        begin = writeDigitsBackwards(static_cast<std::uint64_t>(magnitude), begin);
    } else if (limbCount <= 4) {
        // Up to 256 bits (at most 78 digits): peel 19 digits at a time with the library's division.
        Value magnitude = boost::multiprecision::abs(value_);
        const Value chunkDivisor = kTenPow19;
        Value quotient;
        Value remainder;
        begin = end;
        while (magnitude >= chunkDivisor) {
            boost::multiprecision::divide_qr(magnitude, chunkDivisor, quotient, remainder);
            begin = writeChunkBackwards(static_cast<std::uint64_t>(remainder), begin);
            magnitude = quotient;
        }
        begin = writeDigitsBackwards(static_cast<std::uint64_t>(magnitude), begin);
    } else {
        const std::string text = largeDecimal(value_);
        // The extra 1 is the terminating zero: a text of 100 characters needs a size of 101.
        if (text.size() + 1 > size) {
            if (size > 0) buffer[0] = '\0';
            return 0;
        }
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        return text.size();
    }
    if (negative) *--begin = '-';
    const auto length = static_cast<std::size_t>(end - begin);
    if (length + 1 > size) {
        if (size > 0) buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, begin, length);
    buffer[length] = '\0';
    return length;
}

std::string BigInt::toString() const {
    // Four limbs are 256 bits, at most 78 digits, so the stack buffer has room for the text, its
    // sign and the zero, and appendDecimal cannot run out of space here.
    if (value_.backend().size() <= 4) {
        char text[kInlineDecimalCapacity];
        const std::size_t length = appendDecimal(text, sizeof(text));
        return std::string(text, length);
    }
    return largeDecimal(value_);
}

bool BigInt::fitsInt64() const {
    const auto& backend = value_.backend();
    // The library drops leading zero limbs, so a second limb means a magnitude of at least 2^64.
    if (backend.size() > 1) return false;
    const Limb magnitude = backend.limbs()[0];
    constexpr Limb kMaxPositive = static_cast<Limb>(std::numeric_limits<std::int64_t>::max());
    // The negative side reaches one further: 9223372036854775808 fits only with a minus sign.
    return value_.sign() < 0 ? magnitude <= kMaxPositive + 1 : magnitude <= kMaxPositive;
}

std::int64_t BigInt::toInt64() const {
    if (!fitsInt64()) throw std::overflow_error("BigInt: " + toString() + " is outside the int64 range");
    return value_.convert_to<std::int64_t>();
}
