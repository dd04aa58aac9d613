/*
 * Works out an expression in one pass from left to right, without building a tree. `Sum` calls
 * `Product`, which calls `Factor`, so * / % bind tighter than + and -; a bracket leads from
 * `Factor` back to `Sum`. The methods share `m_rest`, the text still to be read, and each takes
 * its own piece off the front. A malformed expression ends in `Fail`, which throws with the whole
 * text quoted.
 */
#include "pack/arithmetic.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Pack {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

class Calculator {
public:
    Calculator(std::string_view text, const std::function<double(std::string_view)>& valueOf)
        : m_whole(text), m_rest(text), m_valueOf(valueOf) {}

    double Result() {
        const double result = Sum();
        // "2 3" stops after the 2 with "3" left over. Spaces at the end do no harm, because the
        // last `Take` has removed them.
        if (!m_rest.empty()) Fail("an operator is missing");
        // Floating-point division by zero gives an infinity or NaN instead of throwing, so the
        // finished result is tested for both.
        if (!std::isfinite(result)) Fail("it divides by zero");
        return result;
    }

private:
    double Sum() {
        // The loop keeps equal operators in order from the left: "10 - 4 - 3" goes 10, 6, 3.
        for (double value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else if (Take('%')) {
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Factor() {
        // The sign belongs to the factor alone, so "-2 * 3" is (-2) * 3, and "--2" comes back to
        // 2.
        if (Take('-')) return -Factor();
        if (Take('(')) return Bracketed();
        // The sign before a name is optional, so "$gap" and "gap" read alike.
        Take('$');
        const std::string_view name = m_rest.substr(0, NameLength(m_rest));
        if (name.empty()) return Number();
        m_rest.remove_prefix(name.size());
        // A bracket after a name makes it a function: "abs(1 - 4)" passes -3 to `Apply` and gives
        // 3. Without the bracket even "abs" is looked up as a parameter.
        return Take('(') ? Apply(name, Bracketed()) : m_valueOf(name);
    }

    double Bracketed() {
        const double value = Sum();
        if (!Take(')')) Fail("a bracket is not closed");
        return value;
    }

    double Number() {
        double value = 0;
        // `from_chars` needs no terminating zero, ignores the locale and stops at the first
        // character that is not part of the number. It does not skip spaces either, but `Take` has
        // done so by now.
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (error != std::errc()) Fail("a number or name is missing");
        m_rest.remove_prefix(end - m_rest.data());
        return value;
    }

    double Apply(std::string_view function, double argument) const {
        if (function == "floor") return std::floor(argument);
        if (function == "abs") return std::abs(argument);
        if (function == "sin") return std::sin(argument * kRadiansPerDegree);
        if (function == "cos") return std::cos(argument * kRadiansPerDegree);
        Fail("the functions are floor, abs, sin and cos");
    }

    // Removes leading spaces even when the sign is not there; the callers that look at `m_rest`
    // next rely on this.
    bool Take(char sign) {
        while (m_rest.starts_with(' ')) m_rest.remove_prefix(1);
        if (!m_rest.starts_with(sign)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail(std::string_view why) const {
        throw std::runtime_error(fmt::format("cannot work out \"{}\": {}", m_whole, why));
    }

    std::string_view m_whole;
    std::string_view m_rest;
    // A reference, so the function must outlive the calculator. In `Evaluate` both last for the
    // one expression.
    const std::function<double(std::string_view)>& m_valueOf;
};

}  // namespace

size_t NameLength(std::string_view text) {
    // The cast is needed because `isalpha` is undefined for negative values, which a plain `char`
    // may hold. "gap2*3" gives 4, and "gap_2" gives 3, as an underscore ends a name.
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return 0;
    size_t length = 1;
    while (length < text.size() && std::isalnum(static_cast<unsigned char>(text[length]))) ++length;
    return length;
}

double Evaluate(std::string_view expression, const std::function<double(std::string_view)>& valueOf) {
    return Calculator(expression, valueOf).Result();
}

}  // namespace Pack
