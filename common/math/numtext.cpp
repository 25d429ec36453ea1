/*
 * Converts numbers to and from text. Str writes 15 significant digits for a double and 7 for a
 * float, with a blank or "-" in front, switching to E notation for large or tiny values. Format
 * fills a pattern of "0", "#" and "." placeholders. Str and Format both round once, through
 * ToDecimal, and then lay out the digits in DecimalText or FormatDecimal. Val reads a number
 * leniently, CInt rounds half to even with saturation, and Trim and FixNumStr tidy number texts.
 */
#include "common/math/numtext.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

namespace qm {

namespace {

constexpr int DoubleDigits = 15;
constexpr int SingleDigits = 7;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A finite number rounded to a count of significant digits: digits[i] stands for
// the power of ten (exponent - i). Trailing zeros are dropped; zero is "0".
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Formatting goes through std::to_chars because the window system sets the user's locale,
// which would change the decimal point of printf.
template <typename F> Decimal ToDecimal(F x, int significant)
{
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                                       std::chars_format::scientific, significant - 1);
    const std::string_view text(buf, static_cast<std::size_t>(written.ptr - buf));
    const std::size_t e = text.find('e');

    Decimal d;
    d.negative = x < 0;
    for (char c : text.substr(0, e))
        if (c != '.')
            d.digits += c;
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    // Scientific to_chars always writes a sign after the "e", as in "1.2345e+03", so the power
    // starts two characters later.
    const std::string_view power = text.substr(e + 2);
    std::from_chars(power.data(), power.data() + power.size(), d.exponent);
    if (text[e + 1] == '-')
        d.exponent = -d.exponent;
    // Resets the exponent for a zero value.
    if (d.digits == "0")
        d = Decimal{};
    return d;
}

template <typename F> std::string NonFiniteText(F x)
{
    if (std::isnan(x))
        return " NAN";
    return x < 0 ? "-INF" : " INF";
}

// The exponent has at least two digits: -5 gives "E-05" and 123 gives "E+123".
std::string ExponentText(int exponent)
{
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return (exponent < 0 ? "E-" : "E+") + digits;
}

std::string DecimalText(const Decimal& d, int significant)
{
    std::string text = d.negative ? "-" : " ";
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    // E notation is used when the exponent is at least the digit count or below -4. For example,
    // 1e15 gives " 1E+15", 0.0001 gives " .0001" and 0.00001 gives " 1E-05". In fixed form, 1200
    // gives " 1200" and 0.05 gives " .05", with no zero before the point.
    if (e >= significant || e < -4) {
        text += d.digits[0];
        if (n > 1)
            text += '.' + d.digits.substr(1);
        text += ExponentText(e);
    } else if (e >= 0) {
        for (int i = 0; i <= e; ++i)
            text += i < n ? d.digits[static_cast<std::size_t>(i)] : '0';
        if (n > e + 1)
            text += '.' + d.digits.substr(static_cast<std::size_t>(e + 1));
    } else {
        text += '.';
        text.append(static_cast<std::size_t>(-e - 1), '0');
        text += d.digits;
    }
    return text;
}

template <typename F> std::string StrOf(F x, int significant)
{
    if (!std::isfinite(x))
        return NonFiniteText(x);
    return DecimalText(ToDecimal(x, significant), significant);
}

// Removes every space, not only the sign slot.
std::string WithoutBlanks(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// minIntegerDigits counts integer placeholders from the first "0" on. minDecimals runs up to the
// last "0" of the fraction.
struct Pattern {
    std::string prefix;
    std::string suffix;
    int minIntegerDigits = 0;
    int decimals = 0;
    int minDecimals = 0;
};

// For example, "#0.0#%" gives an empty prefix, the suffix "%", 1 minimum integer digit, 2 decimals
// and 1 minimum decimal. A pattern with no placeholders is all prefix, with no decimals.
Pattern ParsePattern(std::string_view text)
{
    const auto isPlaceholder = [](char c) { return c == '0' || c == '#' || c == '.'; };
    Pattern p;
    const std::size_t begin = std::min(text.size(), static_cast<std::size_t>(
        std::find_if(text.begin(), text.end(), isPlaceholder) - text.begin()));
    std::size_t end = begin;
    bool seenPoint = false;
    // A second "." ends the placeholders, and it and everything after it become the suffix.
    while (end < text.size() && isPlaceholder(text[end]) && !(text[end] == '.' && seenPoint)) {
        seenPoint = seenPoint || text[end] == '.';
        ++end;
    }
    p.prefix = text.substr(0, begin);
    p.suffix = text.substr(end);

    const std::string_view body = text.substr(begin, end - begin);
    const std::size_t point = std::min(body.find('.'), body.size());
    const std::string_view integer = body.substr(0, point);
    const std::string_view fraction = point < body.size() ? body.substr(point + 1) : std::string_view{};
    const std::size_t firstZero = integer.find('0');
    if (firstZero != std::string_view::npos)
        p.minIntegerDigits = static_cast<int>(integer.size() - firstZero);
    p.decimals = static_cast<int>(fraction.size());
    const std::size_t lastZero = fraction.rfind('0');
    if (lastZero != std::string_view::npos)
        p.minDecimals = static_cast<int>(lastZero + 1);
    return p;
}

// Rounds the decimal text half away from zero at the pattern's last decimal, so that
// 1.005 with two decimals gives 1.01 as its printed form suggests.
std::string FormatDecimal(const Decimal& d, const Pattern& p)
{
    const auto digitAt = [&d](int power) {
        const int i = d.exponent - power;
        return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
    };
    std::string fixed;
    // Takes the digits from the highest integer power, the units at least, down to the last
    // decimal. For 1.005 with two decimals this gives "100", and the next digit, 5, rounds it up
    // to "101". A carry through "999" gives "1000".
    for (int power = std::max(d.exponent, 0); power >= -p.decimals; --power)
        fixed += digitAt(power);
    if (digitAt(-p.decimals - 1) >= '5') {
        auto it = fixed.rbegin();
        for (; it != fixed.rend() && *it == '9'; ++it)
            *it = '0';
        if (it == fixed.rend())
            fixed.insert(0, 1, '1');
        else
            ++*it;
    }

    // The integer part is whatever comes before the last `decimals` digits, so it grows when a
    // carry adds a digit.
    const std::size_t integerLength = fixed.size() - static_cast<std::size_t>(p.decimals);
    std::string integer = fixed.substr(0, integerLength);
    std::string fraction = fixed.substr(integerLength);
    // A result that rounds to zero loses its minus: -0.001 with "0.00" gives "0.00".
    const bool zero = fixed.find_first_not_of('0') == std::string::npos;
    const std::size_t keepInteger = static_cast<std::size_t>(p.minIntegerDigits);
    // Leading zeros are stripped, and the integer is then padded to the minimum. With "#.##", 0.5
    // gives ".5".
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (integer.size() < keepInteger)
        integer.insert(0, keepInteger - integer.size(), '0');
    while (fraction.size() > static_cast<std::size_t>(p.minDecimals) && fraction.back() == '0')
        fraction.pop_back();

    std::string text = p.prefix;
    if (d.negative && !zero)
        text += '-';
    text += integer;
    if (!fraction.empty())
        text += '.' + fraction;
    return text + p.suffix;
}

template <typename F> std::string FormatOf(F x, std::string_view pattern, int significant)
{
    const Pattern p = ParsePattern(pattern);
    // A non-finite value shows as "NAN", "INF" or "-INF" between the prefix and the suffix.
    if (!std::isfinite(x))
        return p.prefix + WithoutBlanks(NonFiniteText(x)) + p.suffix;
    return FormatDecimal(ToDecimal(x, significant), p);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// "D" also introduces an exponent, as in "1.5D2".
bool IsExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

} // namespace

std::string Str(double x) { return StrOf(x, DoubleDigits); }
std::string Str(float x) { return StrOf(x, SingleDigits); }
// The same text without the sign slot: " 1.5" becomes "1.5".
std::string NumStr(double x) { return WithoutBlanks(Str(x)); }
std::string NumStr(float x) { return WithoutBlanks(Str(x)); }

// For example, ".5" gives "0.5", "3" gives "3.0" and "1E+05" gives "1.0E+05". Only an uppercase
// "E" marks the exponent here.
std::string FixNumStr(std::string_view s)
{
    std::string t = Trim(s);
    if (t.starts_with('.'))
        t.insert(0, 1, '0');
    else if (t.starts_with("-."))
        t.insert(1, 1, '0');
    const std::size_t mantissaEnd = std::min(t.find('E'), t.size());
    const std::string_view mantissa = std::string_view(t).substr(0, mantissaEnd);
    if (mantissa.find('.') == std::string_view::npos && !mantissa.empty() && IsDigit(mantissa.back()))
        t.insert(mantissaEnd, ".0");
    return t;
}

// Blanks are removed anywhere first, so "1 000" reads as 1000. After that comes an optional sign,
// digits, an optional fraction and an optional exponent, and anything that follows is ignored.
// "12abc" gives 12, and text with no digits gives 0.
double Val(std::string_view text)
{
    std::string s;
    for (char c : text)
        if (!IsBlank(c))
            s += c;

    std::size_t p = 0;
    const bool negative = p < s.size() && s[p] == '-';
    if (p < s.size() && (s[p] == '-' || s[p] == '+'))
        ++p;
    std::string integer;
    std::string fraction;
    while (p < s.size() && IsDigit(s[p]))
        integer += s[p++];
    if (p < s.size() && s[p] == '.') {
        ++p;
        while (p < s.size() && IsDigit(s[p]))
            fraction += s[p++];
    }
    if (integer.empty() && fraction.empty())
        return 0.0;

    // Any exponent beyond this bound overflows or underflows whatever the digits are, so
    // capping it there keeps the arithmetic small without changing the result.
    const long long bound = 400 + static_cast<long long>(integer.size() + fraction.size());
    long long exponent = 0;
    if (p < s.size() && IsExponentLetter(s[p])) {
        std::size_t q = p + 1;
        const bool exponentNegative = q < s.size() && s[q] == '-';
        if (q < s.size() && (s[q] == '-' || s[q] == '+'))
            ++q;
        for (; q < s.size() && IsDigit(s[q]); ++q)
            exponent = std::min(bound, exponent * 10 + (s[q] - '0'));
        if (exponentNegative)
            exponent = -exponent;
    }

    // The parts are rebuilt into the one plain form that from_chars reads.
    const std::string clean = (integer.empty() ? "0" : integer) + "." + (fraction.empty() ? "0" : fraction)
        + "e" + std::to_string(exponent);
    double value = 0.0;
    const auto read = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        const std::string digits = integer + fraction;
        // The power of ten of the first non-zero digit decides between overflow and underflow. For
        // example, "0.001E400" has leading -3, and -3 + 400 > 0 gives DBL_MAX, while "1E-400"
        // gives 0.
        const long long leading = static_cast<long long>(integer.size())
            - 1 - static_cast<long long>(digits.find_first_not_of('0'));
        value = leading + exponent > 0 ? DBL_MAX : 0.0;
    }
    // Returns positive zero even for "-0".
    if (value == 0.0)
        return 0.0;
    return negative ? -value : value;
}

// Rounds down, so -1.5 gives -2.
double Int(double x) { return std::floor(x); }

long CInt(double x)
{
    if (std::isnan(x))
        return 0;
    const double whole = std::trunc(x);
    const double rest = x - whole;
    const double away = whole + (x < 0 ? -1.0 : 1.0);
    double rounded = whole;
    // A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    if (std::fabs(rest) > 0.5 || (std::fabs(rest) == 0.5 && std::fmod(whole, 2.0) != 0.0))
        rounded = away;
    // The limit is 2^63. Values at or beyond it, infinities included, saturate to the long range.
    constexpr double limit = -static_cast<double>(std::numeric_limits<long>::min());
    if (rounded >= limit)
        return std::numeric_limits<long>::max();
    if (rounded < -limit)
        return std::numeric_limits<long>::min();
    return static_cast<long>(rounded);
}

std::string Trim(std::string_view s)
{
    // Only spaces are trimmed, and an all-blank text gives an empty string.
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

std::string Format(double x, std::string_view pattern) { return FormatOf(x, pattern, DoubleDigits); }
std::string Format(float x, std::string_view pattern) { return FormatOf(x, pattern, SingleDigits); }

} // namespace qm
