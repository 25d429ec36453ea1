#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace qm {

// Number text as the programs print and read it. A Double is written with up to 15 significant
// digits and a Single (float) with 7, so a Single quantity keeps its short text (0.45f gives " .45");
// whole numbers are written as Doubles. The exponent form (" 1E-05", "-2.5E+20") is used below
// 1E-04 and from 1E+15 (Double) or 1E+07 (Single) on.
std::string Str(double x);
std::string Str(float x);
template <std::integral T> std::string Str(T x) { return Str(static_cast<double>(x)); }

// Str without the leading blank.
std::string NumStr(double x);
std::string NumStr(float x);
template <std::integral T> std::string NumStr(T x) { return NumStr(static_cast<double>(x)); }

// "0." before a leading point and ".0" after a mantissa without one: ".5" -> "0.5", "1E-07" -> "1.0E-07".
std::string FixNumStr(std::string_view s);

// The longest leading number of the text, blanks ignored, exponent by D or E; 0 when there is none.
// Beyond the range of a Double it reads as the largest finite Double of its sign.
double Val(std::string_view text);

// Rounds down.
double Int(double x);

// Rounds to the nearest whole number, halves to the even one; saturates at the range of long, NaN gives 0.
long CInt(double x);

// Removes leading and trailing blanks (not tabs).
std::string Trim(std::string_view s);

// Writes x by a pattern: literal text, then "0" (digit always shown) and "#" (digit shown when
// significant) with at most one ".", then literal text. Decimals are rounded half away from zero;
// a value that rounds to zero gets no minus; a point with no decimal digit after it is left out.
std::string Format(double x, std::string_view pattern);
std::string Format(float x, std::string_view pattern);
template <std::integral T> std::string Format(T x, std::string_view pattern)
{
    return Format(static_cast<double>(x), pattern);
}

} // namespace qm
