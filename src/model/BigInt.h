#pragma once
// BigInt: the arbitrary-precision signed integer of every hairball amount, price and production
// value.
//
// A thin value class over boost::multiprecision's cpp_int backend with 256 bits of inline limbs:
// everything the game meets in play (well below 2^128, even inside calcEffectedValue's scaled
// products) is computed without touching the heap; larger values spill to the heap transparently.
//
// Errors that are programmer mistakes throw: division by zero (std::domain_error), toInt64()
// outside the 64-bit range (std::overflow_error) and construction from text that is not a decimal
// integer (std::invalid_argument). Loaders of untrusted data use BigInt::parse(), which never
// throws.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>

class BigInt {
public:
    using Backend = boost::multiprecision::cpp_int_backend<
        256, 0, boost::multiprecision::signed_magnitude, boost::multiprecision::unchecked,
        std::allocator<boost::multiprecision::limb_type>>;
    using Value = boost::multiprecision::number<Backend>;

    // Room for the decimal text of any value below 2^256, its sign and a terminating zero.
    static constexpr std::size_t kInlineDecimalCapacity = 80;

    BigInt() = default;
    // Any built-in integer (int, int64_t, ...); implicit so amounts mix freely with literals.
    template <std::integral T>
    BigInt(T value) : value_(value) {}  // NOLINT(google-explicit-constructor)
    // Decimal text: an optional leading '-' then one or more digits. Throws std::invalid_argument.
    explicit BigInt(std::string_view decimal);
    explicit BigInt(const char* decimal) : BigInt(std::string_view(decimal)) {}
    explicit BigInt(const std::string& decimal) : BigInt(std::string_view(decimal)) {}

    // The value of decimal text, or nothing when it is not an optional '-' followed by digits.
    static std::optional<BigInt> parse(std::string_view decimal) noexcept;

    BigInt& operator+=(const BigInt& other) { value_ += other.value_; return *this; }
    BigInt& operator-=(const BigInt& other) { value_ -= other.value_; return *this; }

    // Binary operators evaluate straight into their result (no copy of an operand to modify).
    friend BigInt operator+(const BigInt& a, const BigInt& b) { return BigInt(Direct{}, a.value_ + b.value_); }
    friend BigInt operator-(const BigInt& a, const BigInt& b) { return BigInt(Direct{}, a.value_ - b.value_); }
    friend BigInt operator*(const BigInt& a, const BigInt& b) { return BigInt(Direct{}, a.value_ * b.value_); }
    // Any built-in integer factor, at its full width.
    template <std::integral T>
    friend BigInt operator*(const BigInt& a, T b) { return BigInt(Direct{}, a.value_ * b); }
    template <std::integral T>
    friend BigInt operator*(T a, const BigInt& b) { return BigInt(Direct{}, b.value_ * a); }
    // Truncates toward zero. Throws std::domain_error on a zero divisor.
    friend BigInt operator/(const BigInt& a, const BigInt& b);

    friend bool operator==(const BigInt& a, const BigInt& b) { return a.value_ == b.value_; }
    friend bool operator!=(const BigInt& a, const BigInt& b) { return a.value_ != b.value_; }
    friend bool operator<(const BigInt& a, const BigInt& b) { return a.value_ < b.value_; }
    friend bool operator<=(const BigInt& a, const BigInt& b) { return a.value_ <= b.value_; }
    friend bool operator>(const BigInt& a, const BigInt& b) { return a.value_ > b.value_; }
    friend bool operator>=(const BigInt& a, const BigInt& b) { return a.value_ >= b.value_; }

    bool isZero() const { return value_.is_zero(); }
    bool isNegative() const { return value_.sign() < 0; }

    // Decimal text: a leading '-' for negatives, no leading zeros, "0" for zero.
    std::string toString() const;
    // Writes the decimal text and a terminating zero into buffer without allocating; returns the
    // number of characters written (without the zero). When the text does not fit, writes nothing
    // but an empty string (if size > 0) and returns 0.
    std::size_t appendDecimal(char* buffer, std::size_t size) const;
    // Throws std::overflow_error when the value lies outside the int64 range.
    std::int64_t toInt64() const;
    // Whether toInt64() would succeed.
    bool fitsInt64() const;

private:
    struct Direct {};
    // Builds the value in place from a result or an expression of the library.
    template <typename Expression>
    BigInt(Direct, Expression&& expression) : value_(std::forward<Expression>(expression)) {}

    Value value_;
};
