#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/core/Object.h"

namespace fennimar {

class DisplayObject;

/// One record of a list. A row shows what these members give, unless it has a function of its own for that part.
///
///     struct BuddyData : ListItem {
///         BuddyData(std::string name, std::string id) : ListItem(std::move(name)), id(std::move(id)) {}
///         const std::string id;
///     };
class ListItem : public Object {
public:
    ListItem() = default;
    explicit ListItem(std::string label) : _label(std::move(label)) {}

    virtual std::string label() const { return _label.value_or(""); }
    void setLabel(std::string label) { _label = std::move(label); }
    /// An item that was made with a label keeps the label's room in its row even when the text is empty.
    bool hasLabel() const { return _label || !label().empty(); }

    /// In the icon's place a row shows the first of these three that is there. The source is a picture's address.
    virtual std::string iconSource() const { return {}; }
    virtual std::optional<std::string> iconLabel() const { return std::nullopt; }
    virtual DisplayObject* icon() const { return nullptr; }

    /// Likewise for the accessory's place.
    virtual std::optional<std::string> accessoryLabel() const { return std::nullopt; }
    virtual DisplayObject* accessory() const { return nullptr; }

private:
    std::optional<std::string> _label;
};

} // namespace fennimar
