/*
 * Packs boxes onto pages, tallest first, by putting each at the lowest place on a skyline of
 * column heights. Each round tries wider and wider pages, and the boxes that even the widest
 * leaves out go to the next round and page. Margins count while placing, but the corners handed
 * back are those of the boxes themselves.
 */
#include "tools/bake/Packer.h"

#include <algorithm>
#include <numeric>

#include "tools/bake/Support.h"

namespace fennimar::bake {
namespace {

constexpr int NARROWEST_PAGE = 256;

/// The lowest place for a box on a skyline, which holds the used height of every column.
Point lowestPlace(const std::vector<int>& skyline, int width) {
    // Returned unchanged when the box is wider than the page; its bottom then passes the limit,
    // and `fill` leaves the box out.
    Point best{0, LARGEST_PAGE};
    for (int x = 0; x + width <= std::ssize(skyline); ++x) {
        const auto column = skyline.begin() + x;
        // On a level stretch the place one column to the left is at least as low, so this one
        // cannot win.
        if (x > 0 && column[0] == column[-1]) continue;
        const int y = *std::max_element(column, column + width);
        if (y < best.y) best = {x, y};
    }
    return best;
}

Page fill(const std::vector<Size>& boxes, const std::vector<std::size_t>& order, int margin, int pageWidth) {
    Page page;
    std::vector<int> skyline(static_cast<std::size_t>(pageWidth));
    for (const std::size_t box : order) {
        const int width = boxes[box].width + 2 * margin;
        const auto [x, y] = lowestPlace(skyline, width);
        const int bottom = y + boxes[box].height + 2 * margin;
        if (bottom > LARGEST_PAGE) continue;
        std::fill_n(skyline.begin() + x, width, bottom);
        page.slots.push_back({box, {x + margin, y + margin}});
        page.size = {std::max(page.size.width, x + width), std::max(page.size.height, bottom)};
    }
    return page;
}

/// The narrowest page that takes every box without being taller than wide, or else the widest.
Page nextPage(const std::vector<Size>& boxes, const std::vector<std::size_t>& order, int margin) {
    for (int width = NARROWEST_PAGE; width < LARGEST_PAGE; width *= 2) {
        Page page = fill(boxes, order, margin, width);
        if (page.slots.size() == order.size() && page.size.height <= width) return page;
    }
    return fill(boxes, order, margin, LARGEST_PAGE);
}

} // namespace

std::vector<Page> pack(const std::vector<Size>& boxes, int margin) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so that boxes of equal height keep their order and the same input gives the same
    // pages.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t box) { return boxes[box].height; });

    std::vector<Page> pages;
    while (!order.empty()) {
        const Page& page = pages.emplace_back(nextPage(boxes, order, margin));
        // An empty page would take nothing from the order, and the loop would never end.
        if (page.slots.empty())
            fail("a box of {} by {} fits on no page", boxes[order[0]].width, boxes[order[0]].height);
        for (const auto& slot : page.slots) std::erase(order, slot.box);
    }
    return pages;
}

} // namespace fennimar::bake
