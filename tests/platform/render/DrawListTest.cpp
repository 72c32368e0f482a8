#include "platform/display/TexturePage.h"
#include "platform/render/DrawList.h"

namespace fennimar {
namespace {

/// Where each quad of the batch begins across the target.
std::vector<float> leftEdgesOf(const DrawList::Batch& batch) {
    std::vector<float> edges;
    for (std::size_t quad = 0; quad < batch.vertices.size(); quad += 4) edges.push_back(batch.vertices[quad].x);
    return edges;
}

// A driver that cuts some quads of a draw call at the target's edges may place every quad of that call a little apart
// from where it places them otherwise. Text sliding in from beyond the screen moved the edges of the seats' labels
// that shared its call by a level, so a frame drawn in part no longer equalled it drawn whole.
TEST(DrawList, QuadsThatReachBeyondTheTargetNeverShareACallWithThoseWithinIt) {
    TexturePage page(Bitmap(8, 8));
    const Material material{.page = &page};
    DrawList list({200, 100});
    const auto add = [&](std::initializer_list<Point> corners, const Rect& extent) {
        std::vector<Vertex> vertices;
        for (const Point corner : corners) {
            const auto quad = quadOver({corner.x, corner.y, 10, 10}, {0, 0, 1, 1});
            vertices.insert(vertices.end(), quad.begin(), quad.end());
        }
        list.add(material, vertices, extent, false);
    };
    add({{10, 10}, {30, 10}}, {10, 10, 30, 10});
    // Of the banner, the last glyph overlaps one that crosses the edge, and must stay on top of it.
    add({{170, 50}, {195, 50}, {210, 50}, {190, 52}}, {170, 50, 50, 12});
    add({{10, 60}}, {10, 60, 10, 10});
    add({{-4, 80}, {20, -0.5}}, {-4, -0.5, 34, 90.5});

    const auto& batches = list.batches();
    // Each kind still shares its calls across drawings.
    ASSERT_EQ(batches.size(), 3U);
    EXPECT_EQ(leftEdgesOf(batches[0]), (std::vector<float>{10, 30, 170, 10}));
    EXPECT_EQ(leftEdgesOf(batches[1]), (std::vector<float>{195, 210, -4, 20}));
    EXPECT_EQ(leftEdgesOf(batches[2]), (std::vector<float>{190}));
    EXPECT_TRUE(batches[1].reachesBeyond);
    EXPECT_FALSE(batches[0].reachesBeyond || batches[2].reachesBeyond);
}

} // namespace
} // namespace fennimar
