/*
 * Fills parameters into YAML values: text is cut into plain runs and "$..." pieces, each piece is
 * looked up or calculated in a scope map, and the results are joined. Substitute walks a value and
 * hands list items to Repeat, which calls Substitute for their `each`, `if` and body, so nested
 * lists see the outer row. BindParameters makes the scope for a file's body out of its `params`
 * and the place that uses it. Results carry the source of what they came from, so a Mistake can
 * name the place.
 */
#include "pack/parameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "pack/arithmetic.h"
#include "pack/diagnostics.h"
#include "pack/yaml.h"

using namespace Engine;

namespace Pack {
namespace {

// Limits an `each` that is written as a count; 10000 itself is still allowed. Lists and columns
// are as long as they are written.
constexpr int64_t kMaxRows = 10'000;

const Value& Parameter(std::string_view name, const Value& scope, const Value& where) {
    const Value* value = scope.Find(name);
    if (!value) throw Mistake(where.source, UnknownName("parameter", name, scope.Keys()));
    return *value;
}

Value Calculate(std::string_view expression, const Value& scope, const Value& where) {
    // A name alone in the brackets gives the parameter as it is, so `$(name)` also works for text,
    // lists and maps. Only real arithmetic insists on numbers.
    if (!expression.empty() && NameLength(expression) == expression.size()) return Parameter(expression, scope, where);
    try {
        const double result = Evaluate(expression, [&](std::string_view name) {
            const Value& value = Parameter(name, scope, where);
            if (!value.IsNumber()) throw std::runtime_error(fmt::format("'{}' is not a number", name));
            return value.Number();
        });
        // A result of 3.0 becomes the integer 3, while 2.5 stays as it is. Below 1e15 a whole
        // double is exact and fits an int64_t; larger and infinite results stay doubles, as the
        // cast could not hold them all.
        const bool isWhole = result == std::floor(result) && std::abs(result) < 1e15;
        return WrittenAt(isWhole ? Value(static_cast<int64_t>(result)) : Value(result), where);
    } catch (const std::runtime_error& error) {
        // Evaluate is given no source, so its error gets the place of the text here.
        throw Mistake(where.source, error.what());
    }
}

// The text must start with '(', or the count could fall below zero. In "(a*(b+1))c" the bracket at
// 7 brings the count to 1 and the one at 8 to 0, so 8 is the answer.
size_t ClosingBracket(std::string_view text, const Value& where) {
    for (size_t at = 0, open = 0; at < text.size(); ++at) {
        if (text[at] == '(') ++open;
        if (text[at] == ')' && --open == 0) return at;
    }
    throw Mistake(where.source, "a \"$(\" is not closed");
}

/// Takes the next run of plain text, or the next "$...", off the front of `rest`.
Value TakePiece(std::string_view& rest, const Value& scope, const Value& where) {
    const auto take = [&](size_t length) {
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(taken.size());
        return taken;
    };
    // Plain text ends before the next '$'. Where there is none, find gives npos and substr cuts
    // that down to the rest.
    if (!rest.starts_with('$')) return WrittenAt(take(rest.find('$')), where);
    take(1);
    if (rest.starts_with('(')) {
        const std::string_view bracketed = take(ClosingBracket(rest, where) + 1);
        return Calculate(bracketed.substr(1, bracketed.size() - 2), scope, where);
    }
    if (const size_t length = NameLength(rest)) return Parameter(take(length), scope, where);
    // "$$" stands for one '$': the second is taken only if it is there, as the bool counts as a
    // length of 1 or 0. A '$' before a space or at the end stands for itself.
    take(rest.starts_with('$'));
    return WrittenAt("$", where);
}

/// A lone "$name" keeps its value's type. The result counts as written where its first piece was, which decides the
/// pack that an asset's name belongs to.
Value SubstituteText(std::string_view text, const Value& scope, const Value& where) {
    Value first = TakePiece(text, scope, where);
    // With n = 3, "$n" ends here as the number 3, while "wall$n" goes on and gives the text
    // "wall3".
    if (text.empty()) return first;
    std::string joined = AsText(first);
    while (!text.empty()) joined += AsText(TakePiece(text, scope, where));
    return WrittenAt(std::move(joined), first);
}

// `{x: [1, 2], y: [5, 6]}` becomes the rows `{x: 1, y: 5}` and `{x: 2, y: 6}`.
std::vector<Value> RowsOfColumns(const Value& columns) {
    std::vector<Value> rows(columns[size_t{0}].Size());
    for (size_t column = 0; column < columns.Size(); ++column) {
        const Value& cells = columns[column];
        if (!cells.IsList() || cells.Size() != rows.size()) {
            throw Mistake(cells.source, "the columns of an 'each' must be lists of one length");
        }
        for (size_t row = 0; row < rows.size(); ++row) rows[row].Set(columns.Keys()[column], cells[row]);
    }
    return rows;
}

std::vector<Value> RowsUnderHeading(const Value& table) {
    const Value& heading = table[size_t{0}];
    std::vector<Value> rows;
    for (const Value& cells : table.Items().subspan(1)) {
        if (!cells.IsList() || cells.Size() > heading.Size()) {
            throw Mistake(cells.source, "a row must be a list no longer than the table's heading");
        }
        Value& row = rows.emplace_back();
        // A short row leaves its last columns unset. Under `[x, y, z]` the row `[1, 2]` has no z,
        // so `$z` is then the outer scope's z or, without one, a mistake.
        for (size_t column = 0; column < cells.Size(); ++column) row.Set(heading[column].Text(), cells[column]);
    }
    return rows;
}

std::vector<Value> Rows(const Value& each) {
    // The rows of a count are empty and get their `i` and `n` in Repeat. A negative or too large
    // count falls through to the mistake below.
    if (each.IsInteger() && each.Integer() >= 0 && each.Integer() <= kMaxRows)
        return std::vector<Value>(each.Integer());
    if (each.IsMap()) return RowsOfColumns(each);
    if (!each.IsList()) throw Mistake(each.source, "'each' takes a count, a list of rows or a map of columns");
    const Value& first = each[size_t{0}];
    // Only a first row made of nothing but text is a heading. `[[a, b], [1, 2]]` is one row with a
    // and b, but `[[1, 2], [3, 4]]` is two rows whose `item` is a list.
    if (first.IsList() && std::ranges::all_of(first.Items(), &Value::IsText)) return RowsUnderHeading(each);
    std::vector<Value> rows;
    for (const Value& item : each.Items()) {
        if (item.IsMap()) {
            rows.push_back(item);
        } else {
            rows.emplace_back().Set("item", item);
        }
    }
    return rows;
}

// `scope` is a copy, so one row's entries do not reach the next row. An entry hides an outer
// parameter of the same name.
Value Overlaid(Value scope, const Value& entries) {
    for (size_t i = 0; i < entries.Size(); ++i) scope.Set(entries.Keys()[i], entries[i]);
    return scope;
}

bool Holds(const Value& condition) { return condition.IsText() ? !condition.Text().empty() : condition.Bool(); }

}  // namespace

std::vector<Value> Repeat(const Value& item, const Value& scope) {
    if (!item.Find("each") && !item.Find("if")) return {Substitute(item, scope)};
    Value body = item;
    body.Erase("each");
    body.Erase("if");
    const Value* each = item.Find("each");
    // The rows are worked out in the outer scope, as there is no row yet. An `if` without an
    // `each` gets one empty row, so that the loop runs once.
    std::vector<Value> rows = each ? Rows(Substitute(*each, scope)) : std::vector<Value>(1);
    std::vector<Value> copies;
    for (int index = 0; Value & row : rows) {
        // `i` counts from 0 and `n` from 1, unless the row has its own. Rows that the `if` drops
        // are counted too: if the second of three goes, the others have `i` 0 and 2.
        if (each && !row.Find("i")) row.Set("i", WrittenAt(index, item));
        if (each && !row.Find("n")) row.Set("n", WrittenAt(index + 1, item));
        ++index;
        const Value inner = Overlaid(scope, row);
        if (item.Find("if") && !Holds(Substitute(item["if"], inner))) continue;
        copies.push_back(Substitute(body, inner));
        // BindParameters looks here for parameters that the item's `with` does not give.
        if (each && body.Find("from")) copies.back().Set(kRowKey, row);
    }
    return copies;
}

Value Substitute(const Value& value, const Value& scope) {
    if (value.IsText()) return SubstituteText(value.Text(), scope, value);
    if (!value.IsList() && !value.IsMap()) return value;
    Value result = WrittenAt(value.IsList() ? Value::List() : Value::Map(), value);
    for (size_t i = 0; i < value.Size(); ++i) {
        if (value.IsMap()) {
            // Keys are substituted as well. A map's values do not pass through Repeat, so `each`
            // and `if` have their effect on list items alone.
            result.Set(AsText(SubstituteText(value.Keys()[i], scope, value[i])), Substitute(value[i], scope));
        } else {
            for (Value& copy : Repeat(value[i], scope)) result.Append(std::move(copy));
        }
    }
    return result;
}

Value BindParameters(const Value& params, const Value& use) {
    const Value& with = use["with"];
    ExpectMap(params, "'params'");
    ExpectMap(with, "'with'");
    // Only `with` is checked for unknown names. A row also carries `i`, `n` and columns meant for
    // other uses, so its extra names are passed over.
    for (size_t i = 0; i < with.Size(); ++i) {
        const std::string& name = with.Keys()[i];
        if (!params.Find(name)) throw Mistake(with[i].source, UnknownName("parameter", name, params.Keys()));
    }
    Value scope = Value::Map();
    for (size_t i = 0; i < params.Size(); ++i) {
        const std::string& name = params.Keys()[i];
        if (NameLength(name) != name.size()) {
            throw Mistake(params[i].source, fmt::format("'{}': a parameter's name is letters and digits", name));
        }
        const Value* given = with.Find(name) ? with.Find(name) : use[kRowKey].Find(name);
        if (!given && params[i].IsNull()) {
            throw Mistake(use.source, fmt::format("the parameter '{}' has no default and needs a value", name));
        }
        // A default may use the parameters listed before it. With `{w: 2, h: $(w*3)}` and a given
        // w of 4, h becomes 12. Given values are taken as they stand.
        scope.Set(name, given ? *given : Substitute(params[i], scope));
    }
    return scope;
}

bool StandsAlone(const Value& document) { return std::ranges::none_of(document["params"].Items(), &Value::IsNull); }

}  // namespace Pack
