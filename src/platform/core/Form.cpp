/*
 * Turns form-encoded text into ordered pairs and back, keeping repeated names, of which the
 * lookups and `set` reach only the first.
 */
#include "platform/core/Form.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace fennimar {

Form Form::decode(std::string_view encoded) {
    Form form;
    // Pluses and separators are dealt with before percent decoding, so an encoded "%2B" or "%26"
    // ends up as a plain character: "a=b%26c+d" is one field, "b&c d".
    for (const std::string& pair : split(replaceAll(encoded, "+", " "), '&')) {
        if (pair.empty()) continue;
        const auto equals = pair.find('=');
        // Only the first equals sign divides: "a=b=c" gives "b=c", and "a" alone an empty value.
        form._fields.emplace_back(percentDecode(pair.substr(0, equals)),
                                  equals == std::string::npos ? "" : percentDecode(pair.substr(equals + 1)));
    }
    return form;
}

std::string Form::encode() const {
    std::vector<std::string> pairs;
    pairs.reserve(_fields.size());
    for (const auto& [name, value] : _fields) pairs.push_back(percentEncode(name) + '=' + percentEncode(value));
    return join(pairs, "&");
}

bool Form::has(std::string_view name) const {
    return std::ranges::find(_fields, name, &Field::first) != _fields.end();
}

std::string Form::text(std::string_view name) const {
    const auto field = std::ranges::find(_fields, name, &Field::first);
    return field == _fields.end() ? "" : field->second;
}

void Form::set(std::string_view name, std::string value) {
    const auto field = std::ranges::find(_fields, name, &Field::first);
    if (field == _fields.end()) {
        _fields.emplace_back(name, std::move(value));
    } else {
        field->second = std::move(value);
    }
}

} // namespace fennimar
