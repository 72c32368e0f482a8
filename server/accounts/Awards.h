/*
 * Lists the achievements as data fixed at compile time. When Career records a higher value for a
 * statistic, grantAwards() walks this table for rows of that name whose goal is met, stores the
 * award's id and adds its experience. A new row for a statistic that is already recorded therefore
 * needs no code of its own.
 */
#pragma once

#include <array>
#include <string_view>

#include "server/accounts/Statistics.h"

namespace fennimar::server {

/// An achievement, won when a statistic reaches the goal. Its picture is numbered with its id less 9.
struct Award {
    // Stored with the account in the awards table, so a changed id would no longer match the
    // awards already won.
    int id = 0;
    std::string_view name;
    std::string_view description;
    std::string_view statistic;
    // Reached at this value or above: with a goal of 100, a count of 99 gives nothing and 100
    // wins.
    double goal = 1;
    int experience = 0;
};

inline constexpr auto AWARDS = std::to_array<Award>({
    {10, "First Hand", "Play your first hand", Statistic::HANDS_PLAYED, 1, 10},
    {11, "Regular", "Play 100 hands", Statistic::HANDS_PLAYED, 100, 100},
    {12, "Marathon", "Play 1000 hands", Statistic::HANDS_PLAYED, 1000, 500},
    {13, "First Win", "Win your first pot", Statistic::HANDS_WON, 1, 20},
    {14, "Pot Collector", "Win 100 pots", Statistic::HANDS_WON, 100, 250},
    {15, "High Roller", "Win $100 K in one hand", Statistic::BIGGEST_POT, 100'000, 250},
    {16, "All In", "Go all in and win", Statistic::ALL_INS_WON, 1, 50},
    {17, "Pocket Rockets", "Win with pocket aces", Statistic::POCKET_ACES.name, 1, 50},
    {18, "Straight Up", "Win with a straight", Statistic::STRAIGHT.name, 1, 30},
    {19, "Flushed", "Win with a flush", Statistic::FLUSH.name, 1, 40},
    {20, "Full House", "Win with a full house", Statistic::FULL_HOUSE.name, 1, 60},
    {21, "Quads", "Win with four of a kind", Statistic::QUADS.name, 1, 150},
    {22, "Royalty", "Win with a royal flush", Statistic::ROYAL_FLUSH.name, 1, 1000},
    {23, "Duellist", "Win 10 hands at a Heads Up table", Statistic::HEADS_UP_WON, 10, 75},
    {24, "Champion", "Win a tournament", Statistic::TOURNAMENTS_WON, 1, 150},
    {25, "Table King", "Become the table king", Statistic::CROWNS, 1, 50},
    {26, "Generous", "Buy a gift at the table", Statistic::GIFTS_BOUGHT, 1, 20},
    {27, "Good Company", "Make a new buddy", Statistic::BUDDIES_MADE, 1, 20},
});

} // namespace fennimar::server
