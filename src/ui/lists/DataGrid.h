#pragma once

#include "ui/lists/HeaderData.h"
#include "ui/lists/List.h"

namespace fennimar {

class ButtonPanel;

/// A list under a header row: a button for each column, which sorts by it and on the next press the other way, and a
/// refresh button in the width that they leave.
class DataGrid : public List {
public:
    /// The refresh button was pressed. Bubbles.
    static constexpr Event<> REFRESH{"onRefresh"};
    static constexpr std::string_view DEFAULT_CHILD_STYLE_NAME_HEADER = "data-grid-header";

    using List::List;

    /// The width of a row in a grid of this width: what the columns and the refresh button divide between them.
    static double rowWidthFor(double gridWidth);

    void setHeaders(std::vector<HeaderData> headers);
    /// With its border, as at first, the background frames the header too; without, it starts under the header.
    void setHasBorder(bool hasBorder);

    std::type_index styleTarget() const override { return typeid(DataGrid); }

protected:
    void initialize() override;
    void commit() override;
    void layout() override;
    Rect backgroundArea() const override;
    bool overflows(double contentLength, double viewLength) const override;
    void onDispose() override;

private:
    void applyBorder();
    void makeHeaderButtons();
    void sortBy(const HeaderData& column);
    void onRefreshTriggered();

    Ref<ButtonPanel> _headerRow;
    std::vector<HeaderData> _headers;
    std::optional<std::string> _sortedBy;
    bool _descending = false;
    bool _headersAreStale = false;
    bool _hasBorder = true;
};

} // namespace fennimar
