#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/motion/Animation.h"

namespace fennimar {

class Label;

/// A stack of chips with a heading and an amount beside it, seen while it holds any.
class TablePot : public Sprite {
public:
    static constexpr std::string_view CHIPSTACK_LEFT = "chipstack_left";
    static constexpr std::string_view CHIPSTACK_RIGHT = "chipstack_right";

    explicit TablePot(const std::string& label = {}, std::string_view chipstackPos = CHIPSTACK_RIGHT);

    void setLabel(const std::string& label);
    double currentValue() const { return _currentValue; }
    void setValue(double value, bool animate = true);

    /// Splits `value` off into a new pot at the same place; gives this pot itself when it holds no more than that.
    TablePot& getSubPot(double value);
    void cleanSubPots();

protected:
    void onDispose() override;

private:
    Ref<Label> _heading;
    Ref<Label> _amount;
    double _currentValue = 0;
    Scheduled _fade;
    std::vector<Ref<TablePot>> _subPots;
};

} // namespace fennimar
