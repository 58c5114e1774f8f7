#pragma once
// Fixed-point money and score value: a signed 64-bit count of ten-thousandths.
// A computed double becomes a Currency by its value: scaled by 10,000 in double precision and rounded to
// the nearest whole number, an exact half to the even neighbour. A decimal given as text is converted
// digit by digit (currencyOfText in TextNumber.h), never through a double.
#include <cmath>
#include <compare>
#include <cstdint>

namespace tarvex {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t raw) { Currency c; c.raw_ = raw; return c; }
    static Currency fromDouble(double value);
    static constexpr Currency fromInt(std::int64_t whole) { return fromRaw(whole * Scale); }

    constexpr std::int64_t raw() const { return raw_; }
    constexpr double toDouble() const { return static_cast<double>(raw_) / static_cast<double>(Scale); }

    // Whole part toward zero, as cutting a decimal text at its point does.
    constexpr std::int64_t wholePart() const { return raw_ / Scale; }

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
    constexpr Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
    constexpr Currency operator-() const { return fromRaw(-raw_); }
    Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
    Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }

private:
    std::int64_t raw_ = 0;
};

// Round a double to the nearest whole number, a half to the even neighbour (the conversion to Integer).
double roundHalfEven(double value);

// Round to a 16-bit integer the way a conversion to Integer does; false when it does not fit.
bool toInt16(double value, std::int16_t& out);

} // namespace tarvex
