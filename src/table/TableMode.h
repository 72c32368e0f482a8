#pragma once

namespace fennimar {

/// The room variable "table_mode". Any value without a name here is an ordinary table.
enum class TableMode {
    ORDINARY = 0,
    /// The two kinds of table at which the player cannot take a seat.
    CLOSED_1 = 1,
    CLOSED_2 = 2,
    SIT_AND_GO = 3,
    ALL_IN_OR_FOLD = 4,
};

constexpr bool isClosed(TableMode mode) {
    return mode == TableMode::CLOSED_1 || mode == TableMode::CLOSED_2;
}

/// Whether chips may be brought to the table during play.
constexpr bool isCashGame(TableMode mode) {
    return !isClosed(mode) && mode != TableMode::SIT_AND_GO;
}

} // namespace fennimar
