/*
 * Holds a JSON value as a variant and leaves the grammar to nlohmann's ordered document, which is
 * converted to and from at the borders. `parse` builds the library's document and copies it into
 * `Json` recursively; `dump` goes the other way. In between, the readers convert between kinds on
 * demand and return references to shared empty values where nothing fits, so lookups can be
 * chained without checks.
 */
#include "platform/core/Json.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Numbers.h"

namespace fennimar {

namespace {

using Document = nlohmann::ordered_json;
using Member = Json::Members::value_type;

// Also bounds the recursion of `fromDocument`, which runs only on documents that passed this
// limit.
constexpr int MAX_DEPTH = 64;
// 2 to the power of 53: up to here a double holds each whole number exactly.
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;

const Json& absent() {
    static const Json NOTHING;
    return NOTHING;
}

Json fromDocument(const Document& document) {
    // Numbers of whatever JSON form become doubles, so a whole number beyond 2^53 may be rounded.
    if (document.is_boolean()) return document.get<bool>();
    if (document.is_number()) return document.get<double>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_array()) {
        Json array = Json::array();
        for (const Document& item : document) array.push(fromDocument(item));
        return array;
    }
    if (document.is_object()) {
        Json::Members members;
        for (const auto& member : document.items()) members.emplace_back(member.key(), fromDocument(member.value()));
        return Json::object(std::move(members));
    }
    return {};
}

Document toDocument(const Json& json) {
    if (json.isBool()) return json.flag();
    if (json.isText()) return json.text();
    if (json.isNumber()) {
        const double value = json.number();
        // 3.0 is written as 3 and 0.5 as it is. The limit also keeps the cast within 64 bits;
        // infinity fails it, not-a-number fails the first test, and the library writes both as
        // null.
        const bool isWhole = std::trunc(value) == value && std::abs(value) <= LARGEST_EXACT_INTEGER;
        return isWhole ? Document(static_cast<std::int64_t>(value)) : Document(value);
    }
    Document document = json.isArray() ? Document::array() : json.isObject() ? Document::object() : Document();
    // `items` and `members` are empty for the other kinds, so at most one of these loops runs. A
    // repeated name keeps its first place and takes its last value.
    for (const Json& item : json.items()) document.push_back(toDocument(item));
    for (const auto& [name, value] : json.members()) document[name] = toDocument(value);
    return document;
}

} // namespace

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json Json::array(Array items) {
    Json json;
    json._value = std::move(items);
    return json;
}

Json Json::object(Members members) {
    Json json;
    json._value = std::move(members);
    return json;
}

std::optional<Json> Json::parse(std::string_view text) {
    bool tooDeep = false;
    const auto limitDepth = [&](int depth, Document::parse_event_t, Document&) {
        // Refusing a value merely drops it from its parent, which could leave a valid but
        // incomplete document. The flag therefore stays set and makes the whole parse fail.
        tooDeep = tooDeep || depth > MAX_DEPTH;
        return !tooDeep;
    };
    const Document document = Document::parse(text, limitDepth, false);
    if (tooDeep || document.is_discarded()) return std::nullopt;
    return fromDocument(document);
}

Json Json::read(std::string_view text) {
    // The text "null" gives the same result as a broken one; only `parse` tells them apart.
    return parse(text).value_or(Json());
}

std::string Json::dump(int indent) const {
    // Bytes that are not valid UTF-8 are replaced, where the library would otherwise throw.
    return toDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

std::string Json::text() const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (isNumber()) return numberText(number());
    if (isBool()) return flag() ? "true" : "false";
    return {};
}

double Json::number(double otherwise) const {
    if (const auto* number = std::get_if<double>(&_value)) return *number;
    // The text "12.5" reads as 12.5, while "abc" gives `otherwise`, as null, arrays and objects
    // do.
    if (const auto* text = std::get_if<std::string>(&_value)) return parseNumber(*text).value_or(otherwise);
    if (const auto* flag = std::get_if<bool>(&_value)) return *flag ? 1 : 0;
    return otherwise;
}

int Json::integer(int otherwise) const {
    return toInteger(number(otherwise));
}

bool Json::flag() const {
    // "true" is no number and needs its own test; the text "1" already passes the first.
    return number() != 0 || (isText() && text() == "true");
}

const Json& Json::operator[](std::string_view name) const {
    const auto member = std::ranges::find(members(), name, &Member::first);
    // For a value that is no object, both calls of `members` return the same static list, so the
    // iterators may be compared.
    return member == members().end() ? absent() : member->second;
}

const Json& Json::at(int index) const {
    return isIndexOf(index, items()) ? items()[index] : absent();
}

const Json::Array& Json::items() const {
    static const Array NONE;
    return isArray() ? std::get<Array>(_value) : NONE;
}

const Json::Members& Json::members() const {
    static const Members NONE;
    return isObject() ? std::get<Members>(_value) : NONE;
}

Json& Json::set(std::string_view name, Json value) {
    if (!isObject()) _value = Members();
    auto& members = std::get<Members>(_value);
    const auto member = std::ranges::find(members, name, &Member::first);
    if (member == members.end()) {
        members.emplace_back(name, std::move(value));
    } else {
        member->second = std::move(value);
    }
    return *this;
}

Json& Json::push(Json item) {
    if (!isArray()) _value = Array();
    std::get<Array>(_value).push_back(std::move(item));
    return *this;
}

void Json::erase(std::string_view name) {
    if (auto* members = std::get_if<Members>(&_value)) {
        // Removes each member of that name, whereas `set` and the lookup stop at the first.
        std::erase_if(*members, [&](const Member& member) { return member.first == name; });
    }
}

bool Json::operator==(const Json& other) const {
    // Stricter than the readers: the number 1 and the text "1" differ, and so do objects with
    // their members in another order.
    return _value == other._value;
}

} // namespace fennimar
