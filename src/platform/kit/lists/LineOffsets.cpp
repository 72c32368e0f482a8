/*
 * Keeps the places of lines of which some are measured and the rest count with the estimate.
 * `_starts` caches the first starts and grows on demand; a change cuts it back to the part that
 * still holds.
 */
#include "platform/kit/lists/LineOffsets.h"

#include <algorithm>
#include <utility>

#include "platform/core/Numbers.h"

namespace fennimar {

int LineOffsets::count() const {
    return countOf(_lengths);
}

void LineOffsets::setCount(int count) {
    _lengths.resize(count);
    forgetStartsAfter(count);
}

void LineOffsets::erase(int line) {
    if (!isIndexOf(line, _lengths)) return;
    _lengths.erase(_lengths.begin() + line);
    // The start of `line` depends only on the lines before it, so it stays valid.
    forgetStartsAfter(line);
}

void LineOffsets::forgetLengths() {
    std::ranges::fill(_lengths, std::nullopt);
    forgetStartsAfter(0);
}

void LineOffsets::setEstimate(double estimate) {
    if (std::exchange(_estimate, estimate) != estimate) forgetStartsAfter(0);
}

void LineOffsets::setGap(double gap) {
    if (std::exchange(_gap, gap) != gap) forgetStartsAfter(0);
}

bool LineOffsets::isMeasured(int line) const {
    return isIndexOf(line, _lengths) && _lengths[line];
}

double LineOffsets::length(int line) const {
    return _lengths[line].value_or(_estimate);
}

void LineOffsets::setLength(int line, double length) {
    // A measured length equal to the one assumed moves nothing, so the cache is kept.
    if (std::exchange(_lengths[line], length).value_or(_estimate) != length) forgetStartsAfter(line);
}

double LineOffsets::start(int line) const {
    while (countOf(_starts) <= line) _starts.push_back(_starts.back() + length(countOf(_starts) - 1) + _gap);
    return _starts[line];
}

double LineOffsets::total() const {
    return count() == 0 ? 0 : start(count() - 1) + length(count() - 1);
}

int LineOffsets::lineAt(double offset) const {
    if (count() == 0 || offset <= 0) return 0;
    // This call also fills the cache up to the last line, which the search below needs.
    if (offset >= start(count() - 1)) return count() - 1;
    return static_cast<int>(std::ranges::upper_bound(_starts, offset) - _starts.begin()) - 1;
}

void LineOffsets::forgetStartsAfter(int line) {
    _starts.resize(std::min(countOf(_starts), line + 1));
}

} // namespace fennimar
