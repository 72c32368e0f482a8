#pragma once

#include "tests/support/AtTableTest.h"

namespace fennimar {

/// Ann at a table, where she opens the side panels from the button strip.
class SidePanelTest : public AtTableTest {
protected:
    using AtTableTest::AtTableTest;

    /// Scrolls the strip until the button with that picture is well within it.
    void scrollStripTo(std::string_view picture, Where where = Where::current());
    void tapInStrip(std::string_view picture, Where where = Where::current());
    void tapOutsidePanel() { tap(at(0.9, 0.5)); }
};

} // namespace fennimar
