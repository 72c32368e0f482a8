/*
 * Fetches a scrambled word list over HTTP, compiles each line as a pattern and replaces its
 * matches with asterisks. `init` only starts the request; the answer arrives later in `onLoaded`,
 * which fills `_badWords` and then sets `_inited`. Until that happens `mask` hands the text back
 * untouched.
 */
#include "shell/text/ProfanityUtil.h"

#include <memory>
#include <vector>

#include <re2/re2.h>

#include "platform/core/Instances.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/core/Trace.h"
#include "platform/net/Web.h"
#include "platform/runtime/Timers.h"
#include "shell/text/CipherUtil.h"

namespace fennimar::ProfanityUtil {

namespace {

class WordFilter : public Single<WordFilter> {
public:
    void download(const std::string& url, const std::string& key) {
        if (_inited) return;
        // The time value changes the address from call to call, so that an HTTP cache does not
        // answer with an old list.
        web().get(fmt::format("{}?time={}", url, timers().epochMilliseconds()),
                  guarded([this, key](const std::string& body) { onLoaded(CipherUtil::xorCipher(key, body)); }),
                  [](const WebError& error) { trace("ProfanityUtil: onIOError {}", error.text); });
    }

    std::string mask(std::string text) const {
        if (!_inited) return text;
        static const RE2 BLANK_RUN(R"([\s\v\p{Z}]{2,})");
        static const RE2 PADDING(R"(^[\x00- ]+|[\x00- ]+$)");
        // Blank runs shrink to one space before the words are tried, so a listed phrase with one
        // space also matches text that has several.
        RE2::GlobalReplace(&text, BLANK_RUN, " ");
        for (const BadWord& word : _badWords) RE2::GlobalReplace(&text, *word.pattern, word.mask);
        RE2::GlobalReplace(&text, PADDING, "");
        return text;
    }

private:
    struct BadWord {
        std::unique_ptr<RE2> pattern;
        std::string mask;
    };

    void onLoaded(std::string_view list) {
        _badWords.clear();
        for (const std::string& entry : split(list, "\r\n")) {
            if (entry.empty()) continue;
            // The entry is used as a pattern, not as literal text; one that does not compile is
            // dropped.
            auto pattern = std::make_unique<RE2>("(?ims)" + entry, RE2::Quiet);
            if (pattern->ok()) _badWords.push_back({std::move(pattern), std::string(characterCount(entry), '*')});
        }
        _inited = true;
        trace("ProfanityUtil: onLoaded");
    }

    bool _inited = false;
    std::vector<BadWord> _badWords;
};

} // namespace

void init(const std::string& badwordListUrl, const std::string& key) {
    WordFilter::Instance().download(badwordListUrl, key);
}

std::string makeStringSafe(std::string_view inputString) {
    return WordFilter::Instance().mask(std::string(inputString));
}

} // namespace fennimar::ProfanityUtil
