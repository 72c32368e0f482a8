/*
 * Tests form input by its shape alone; nothing is looked up.
 */
#include "shell/text/FormValidation.h"

#include <re2/re2.h>

namespace fennimar::FormValidation {

bool checkEmail(std::string_view text) {
    static const RE2 ADDRESS(R"([0-9a-zA-Z][-._a-zA-Z0-9]*@([0-9a-zA-Z][-._0-9a-zA-Z]*\.)+[a-zA-Z]{2,4})");
    return RE2::FullMatch(text, ADDRESS);
}

bool checkProvided(std::string_view text) {
    return !text.empty();
}

} // namespace fennimar::FormValidation
