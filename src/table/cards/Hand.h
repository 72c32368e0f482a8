#pragma once

#include <string>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace fennimar {

/// A row of card pictures that never turn: centred in its width, or overlapping so as to fill it. The measurements
/// take effect at the next `setCards`.
class Hand : public Sprite {
public:
    /// The room for the row, and the height of each card. The row itself is never scaled.
    void setWidth(double width) override { _explicitWidth = width; }
    void setHeight(double height) override { _explicitHeight = height; }
    /// The largest gap between two cards.
    void setGap(double gap) { _gap = gap; }
    /// The set of pictures; "BIG" unless given.
    void setCardSize(std::string size) { _size = std::move(size); }

    void setCards(const std::vector<std::string>& codes);

protected:
    /// An override calls this first, and then moves the pictures.
    virtual void layoutCards();

    double cardWidth() const;
    /// Negative when the cards overlap.
    double cardGap() const;

    double _explicitWidth = 0;
    double _explicitHeight = 0;
    double _gap = 0;
    std::vector<Ref<Image>> _actualCards;

private:
    std::string _size = "BIG";
};

} // namespace fennimar
