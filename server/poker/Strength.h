#pragma once

#include "server/poker/Card.h"

namespace fennimar::poker {

/// From 0 to 1, the share of all the other two-card holdings that `hole` is ahead of; a tie counts half.
double strength(const HoleCards& hole, std::span<const Card> board);

/// Whether a card to come could complete a flush, or a straight at either end.
bool isDrawing(const HoleCards& hole, std::span<const Card> board);

} // namespace fennimar::poker
