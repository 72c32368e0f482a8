#pragma once

#include <string>

#include "platform/kit/lists/ListItem.h"

namespace fennimar {

/// One row of the Troubleshoot page: the problem stands as a heading, in the icon's place, over the solution.
class TroubleshootData : public ListItem {
public:
    TroubleshootData(std::string problem, std::string solution)
        : ListItem(std::move(solution)), _problem(std::move(problem)) {}

    std::optional<std::string> iconLabel() const override { return _problem; }

private:
    std::string _problem;
};

} // namespace fennimar
