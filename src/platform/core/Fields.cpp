/*
 * Splits a text once and reads the pieces by position, the typed readers going through `text` so
 * that its bounds check serves them too.
 */
#include "platform/core/Fields.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace fennimar {

Fields::Fields(std::string_view text, char separator) {
    if (!text.empty()) _fields = split(text, separator);
}

bool Fields::has(int index) const {
    return isIndexOf(index, _fields);
}

const std::string& Fields::text(int index) const {
    static const std::string MISSING;
    // The reference is to a piece held here or to one shared empty string, so it must not outlive
    // this object.
    return has(index) ? _fields[index] : MISSING;
}

double Fields::number(int index) const {
    return toNumber(text(index));
}

int Fields::integer(int index) const {
    return toInteger(text(index));
}

bool Fields::flag(int index) const {
    return text(index) == "1" || text(index) == "true";
}

Fields Fields::list(int index, char separator) const {
    return {text(index), separator};
}

std::vector<Fields> Fields::records(int index, char betweenRecords, char betweenFields) const {
    std::vector<Fields> records;
    // The text "1:2;;3:4" becomes two records, {1, 2} and {3, 4}.
    for (const std::string& record : list(index, betweenRecords)) {
        if (!record.empty()) records.emplace_back(record, betweenFields);
    }
    return records;
}

} // namespace fennimar
