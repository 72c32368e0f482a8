/*
 * Fills in the placeholders of a text from a map of named strings. `substitute` copies what lies
 * outside the braces, looks up a plain name with `value`, and hands anything that holds an
 * operator to `evaluate`, which calls itself on both sides until numbers or names remain.
 * `withEachRow` copies the variables once for each row of a table and puts its cells through
 * `substitute`, so a cell may hold placeholders too.
 */
#include "tools/bake/Variables.h"

#include <charconv>
#include <optional>

#include "tools/bake/Support.h"

namespace fennimar::bake {
namespace {

constexpr auto NOWHERE = std::string_view::npos;

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    return first == NOWHERE ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Two separators in a row give an empty piece, so "a||b" has three cells and a blank cell
    // keeps its column.
    for (auto end = text.find(separator); end != NOWHERE; end = text.find(separator)) {
        pieces.push_back(trim(text.substr(0, end)));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(trim(text));
    return pieces;
}

std::optional<double> toNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must fill the whole piece: "12" passes, "12px" does not.
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace

std::string Variables::substitute(std::string_view text) const {
    std::string result;
    for (auto open = text.find('{'); open != NOWHERE; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == NOWHERE) fail("\"{}\" is not closed", text.substr(open));
        const auto inside = text.substr(open + 1, close - open - 1);
        result += text.substr(0, open);
        // A plain name may stand for any text, but arithmetic needs numbers. `{:g}` keeps six
        // significant digits, so 1/3 becomes 0.333333.
        result += inside.find_first_of("+-*/") == NOWHERE ? value(inside) : fmt::format("{:g}", evaluate(inside));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

std::vector<Variables> Variables::withEachRow(std::string_view table) const {
    std::vector<std::string_view> columns;
    std::vector<Variables> rows;
    for (const auto line : split(table, '\n')) {
        if (line.empty()) continue;
        const auto cells = split(line, '|');
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        if (cells.size() != columns.size()) fail("the row \"{}\" needs {} cells", line, columns.size());
        auto& row = rows.emplace_back(*this);
        // Cells are filled in from this object, not from `row`, so a cell cannot refer to its
        // neighbours. A column named like an existing variable replaces it in that row's copy
        // alone.
        for (std::size_t i = 0; i < cells.size(); ++i) row.set(std::string(columns[i]), substitute(cells[i]));
    }
    return rows;
}

const std::string& Variables::value(std::string_view name) const {
    const auto found = _values.find(name);
    if (found == _values.end()) fail("nothing is named \"{}\"", name);
    return found->second;
}

double Variables::evaluate(std::string_view expression) const {
    expression = trim(expression);
    // Tried before any splitting, so that the sign in "-5" or "1e-3" is not taken for an operator.
    if (const auto number = toNumber(expression)) return *number;
    // The split is at the last operator, sums before products, which gives the usual order:
    // "8-3-2" becomes (8-3)-2 = 3, and "2+3*4" becomes 2+(3*4) = 14.
    for (const char* operators : {"+-", "*/"}) {
        const auto at = expression.find_last_of(operators);
        if (at == NOWHERE) continue;
        // A sign in front of a name has nothing to its left, so "-width" is worked out as 0 -
        // width.
        const double left = at == 0 ? 0 : evaluate(expression.substr(0, at));
        const double right = evaluate(expression.substr(at + 1));
        switch (expression[at]) {
            case '+': return left + right;
            case '-': return left - right;
            case '*': return left * right;
            default: return left / right;
        }
    }
    const auto number = toNumber(value(expression));
    if (!number) fail("\"{}\" is not a number", expression);
    return *number;
}

} // namespace fennimar::bake
