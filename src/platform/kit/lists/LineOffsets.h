#pragma once

#include <optional>
#include <vector>

namespace fennimar {

/// Where each line of a list begins along the direction of scrolling. A line that has never been in view has not
/// been measured, and counts with an estimate.
class LineOffsets {
public:
    int count() const;
    /// Lines that stay keep their lengths.
    void setCount(int count);
    void erase(int line);
    void forgetLengths();

    void setEstimate(double estimate);
    void setGap(double gap);

    bool isMeasured(int line) const;
    double length(int line) const;
    void setLength(int line, double length);

    double start(int line) const;
    /// From the first line's start to the last one's end.
    double total() const;
    /// The last line that begins at or before the offset, or else the first.
    int lineAt(double offset) const;

private:
    void forgetStartsAfter(int line);

    std::vector<std::optional<double>> _lengths;
    mutable std::vector<double> _starts{0};
    double _estimate = 0;
    double _gap = 0;
};

} // namespace fennimar
