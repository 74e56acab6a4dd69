// BigInt against raw boost cpp_int and GMP on the game's operation mix: the calcEffectedValue
// chain ((value * s) * k) / (s * s), adding gathered hairballs, comparing against prices and
// writing the counter's decimal text every frame.

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <string>

#include "model/BigInt.h"
#include "model/EffectRates.h"
#include "model/GameData.h"
#include "model/LevelData.h"

namespace {

using boost::multiprecision::cpp_int;

// Production and price figures across the game's range: early cats up to late-game totals.
constexpr std::array<const char*, 8> kValues = {
    "25",          "8214",          "1516223",          "905113720411",
    "48372901122", "77000000000000", "999999999999999999", "123456789012345678901234",
};
// About 246 times kPrice, so the mix subtracts a price from its first pass on.
constexpr const char* kStartHairball = "1234567890123456";
constexpr const char* kPrice = "5000000000000";
constexpr std::int64_t kScale = 1000000;  // the boost scale
// Both factors fit in 32 bits, while the larger amounts have to be passed as text because they
// don't fit in an int64.
constexpr std::int64_t kFactor = 2552000;  // 2.552 at that scale

struct OursOps {
    using Type = BigInt;
    static Type make(const char* text) { return BigInt(text); }
    static Type make(std::int64_t value) { return BigInt(value); }
    // All three adapters share this contract with the timed loops: the digits go into a buffer
    // owned by the caller and the length comes back.
    static std::size_t toDecimal(const Type& value, char* buffer, std::size_t size) {
        return value.appendDecimal(buffer, size);
    }
};

struct CppIntOps {
    using Type = cpp_int;
    static Type make(const char* text) { return cpp_int(text); }
    static Type make(std::int64_t value) { return cpp_int(value); }
    static std::size_t toDecimal(const Type& value, char* buffer, std::size_t size) {
        const std::string text = value.str();
        // The extra one is for the terminator, which std::string::copy does not write. A text that
        // does not fit leaves the buffer untouched and gives 0.
        if (text.size() + 1 > size) return 0;
        text.copy(buffer, text.size());
        buffer[text.size()] = '\0';
        return text.size();
    }
};

struct GmpOps {
    using Type = mpz_class;
    static Type make(const char* text) { return mpz_class(text, 10); }
    // mpz_class has no constructor for long long, so the cast picks the one for long. Where long
    // has 32 bits, 1000000 and 2552000 still fit.
    static Type make(std::int64_t value) { return mpz_class(static_cast<long>(value)); }
    static std::size_t toDecimal(const Type& value, char* buffer, std::size_t size) {
        // mpz_sizeinbase counts neither a minus sign nor the terminator, hence the 2. For base 10
        // its answer can be one digit too high, so a text that would just fit may be refused.
        if (mpz_sizeinbase(value.get_mpz_t(), 10) + 2 > size) return 0;
        mpz_get_str(buffer, 10, value.get_mpz_t());
        return std::char_traits<char>::length(buffer);
    }
};

// Each pass handles the eight values as one batch. The total carries over from pass to pass: the
// last value alone adds about 3.15e23 while at most eight prices, 4e13, are taken off, so the
// numbers widen as the run goes on.
template <typename Ops>
void operationMix(benchmark::State& state) {
    using T = typename Ops::Type;
    std::array<T, kValues.size()> values;
    // Parsing the texts stays outside the timed loop.
    for (std::size_t i = 0; i < kValues.size(); ++i) values[i] = Ops::make(kValues[i]);
    const T scale = Ops::make(kScale);
    const T factor = Ops::make(kFactor);
    const T price = Ops::make(kPrice);
    T hairball = Ops::make(kStartHairball);
    // Ample for the growing total: even a billion passes bring it to only about 33 digits.
    char text[128];
    std::size_t written = 0;
    for (auto _ : state) {
        for (const T& value : values) {
            // Multiplying before dividing keeps the precision: 25 * 1000000 * 2552000 / 10^12 is
            // 63.8, which integer division cuts to 63. The T(...) around each step forces a real
            // intermediate result; otherwise the expression templates of cpp_int and mpz_class
            // would merge steps and the libraries would do different work.
            T effected = T(T(value * scale) * factor) / T(scale * scale);
            hairball += effected;
            if (hairball >= price) hairball -= price;
            written += Ops::toDecimal(hairball, text, sizeof(text));
        }
        benchmark::DoNotOptimize(text);
    }
    benchmark::DoNotOptimize(written);
    // Items are values, not passes: 1000 passes report 8000 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

template <typename Ops>
void decimalText(benchmark::State& state) {
    // The argument is an index into kValues and is not checked, so it must be 0 to 7.
    const typename Ops::Type value = Ops::make(kValues[static_cast<std::size_t>(state.range(0))]);
    char text[128];
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ops::toDecimal(value, text, sizeof(text)));
        benchmark::ClobberMemory();
    }
}

template <typename Ops>
void effectChain(benchmark::State& state) {
    using T = typename Ops::Type;
    const T value = Ops::make(kValues[static_cast<std::size_t>(state.range(0))]);
    const T scale = Ops::make(kScale);
    const T factor = Ops::make(kFactor);
    for (auto _ : state) {
        T effected = T(T(value * scale) * factor) / T(scale * scale);
        benchmark::DoNotOptimize(effected);
    }
}

template <typename Ops>
void compare(benchmark::State& state) {
    using T = typename Ops::Type;
    // 18 digits against 14, so both comparisons below are true and the operands are never equal.
    T a = Ops::make(kValues[6]);
    T b = Ops::make(kValues[5]);
    for (auto _ : state) {
        // The operands may have changed for all the compiler knows, so nothing is hoisted.
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(a >= b);
        benchmark::DoNotOptimize(b < a);
    }
}

// The game's own function over the global record, with a goods effect and the boost.
void gameCalcEffectedValue(benchmark::State& state) {
    // The reset has to come first, as it would wipe the unlock and the level set after it.
    getGameData() = GameData{};
    getGameData().goods[0].isUnlocked = true;
    setGoodsLevel(0, 40);
    const BigInt value(kValues[static_cast<std::size_t>(state.range(0))]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(calcEffectedValue(value, GameData::GoodsData::Effect::AutoProduction, true));
    }
}

BENCHMARK(operationMix<OursOps>)->Name("mix/BigInt");
BENCHMARK(operationMix<CppIntOps>)->Name("mix/cpp_int");
BENCHMARK(operationMix<GmpOps>)->Name("mix/gmp");
// Index 2 is a 7-digit value, 6 has 18 digits and still fits in 64 bits, and 7 has 24 digits and
// does not.
BENCHMARK(effectChain<OursOps>)->Name("effect/BigInt")->Arg(2)->Arg(6)->Arg(7);
BENCHMARK(effectChain<CppIntOps>)->Name("effect/cpp_int")->Arg(2)->Arg(6)->Arg(7);
BENCHMARK(effectChain<GmpOps>)->Name("effect/gmp")->Arg(2)->Arg(6)->Arg(7);
BENCHMARK(decimalText<OursOps>)->Name("decimal/BigInt")->Arg(2)->Arg(6)->Arg(7);
BENCHMARK(decimalText<CppIntOps>)->Name("decimal/cpp_int")->Arg(2)->Arg(6)->Arg(7);
BENCHMARK(decimalText<GmpOps>)->Name("decimal/gmp")->Arg(2)->Arg(6)->Arg(7);
BENCHMARK(compare<OursOps>)->Name("compare/BigInt");
BENCHMARK(compare<CppIntOps>)->Name("compare/cpp_int");
BENCHMARK(compare<GmpOps>)->Name("compare/gmp");
BENCHMARK(gameCalcEffectedValue)->Name("game/calcEffectedValue")->Arg(2)->Arg(6);

}  // namespace
