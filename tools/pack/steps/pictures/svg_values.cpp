/*
 * Cuts SVG attribute text into words, numbers and a matrix. A transform is split at its closing
 * brackets; the name before each "(" picks an operation and the numbers after it are the
 * arguments. The matrices multiply from left to right, so the last one written acts on a point
 * first: "translate(10) scale(2)" takes x = 3 to 6 and then to 16.
 */
#include "pack/steps/pictures/svg_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Pack {
namespace {

// Takes SVG's order of a to f. glm stores columns, so (a, b), (c, d) and (x, y) each fill one.
glm::mat3 Matrix(float a, float b, float c, float d, float x, float y) { return {a, b, 0, c, d, 0, x, y, 1}; }
glm::mat3 Translation(float x, float y) { return Matrix(1, 0, 0, 1, x, y); }

std::optional<glm::mat3> Operation(std::string_view name, std::vector<float> n) {
    const size_t count = n.size();
    if (count == 0) return std::nullopt;
    // The count is kept from before the padding. Zeros then stand in for a missing y or centre,
    // while "scale(2)" reads n[count - 1], its only number, for both axes.
    n.resize(6);
    const float angle = glm::radians(n[0]), cos = std::cos(angle), sin = std::sin(angle);
    if (name == "translate" && count <= 2) return Translation(n[0], n[1]);
    if (name == "scale" && count <= 2) return Matrix(n[0], 0, 0, n[count - 1], 0, 0);
    if (name == "rotate" && (count == 1 || count == 3)) {
        return Translation(n[1], n[2]) * Matrix(cos, sin, -sin, cos, 0, 0) * Translation(-n[1], -n[2]);
    }
    if (name == "skewX" && count == 1) return Matrix(1, 0, sin / cos, 1, 0, 0);
    if (name == "skewY" && count == 1) return Matrix(1, sin / cos, 0, 1, 0, 0);
    if (name == "matrix" && count == 6) return Matrix(n[0], n[1], n[2], n[3], n[4], n[5]);
    return std::nullopt;
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t end = 0, start; (start = text.find_first_not_of(separators, end)) != text.npos;) {
        end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
    }
    return words;
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (;;) {
        // `from_chars` takes no leading plus, so that is skipped as well. At the end of the text
        // the search gives npos, which `min` cuts down to what is left.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(" ,+\t\r\n")));
        float number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // `from_chars` also reads "inf" and "nan", which end the list here.
        if (error != std::errc{} || !std::isfinite(number)) return numbers;
        numbers.push_back(number);
        text.remove_prefix(end - text.data());
    }
}

std::optional<glm::mat3> ParseTransform(std::string_view text) {
    glm::mat3 matrix(1);
    for (const std::string_view call : SplitWords(text, ")")) {
        const size_t open = call.find('(');
        const auto name = SplitWords(call.substr(0, open));
        // Blanks after the last bracket make a piece without a name, which is no mistake.
        if (name.empty()) continue;
        if (open == call.npos) return std::nullopt;
        const auto operation = Operation(name.back(), ParseNumbers(call.substr(open + 1)));
        if (!operation) return std::nullopt;
        matrix *= *operation;
    }
    return matrix;
}

}  // namespace Pack
