#include "platform/render/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "platform/display/Polygon.h"
#include "platform/display/TexturePage.h"

namespace fennimar {

namespace {

/// From this many pixels on, the cheapest shader and blending are worth a draw call of their own.
constexpr double LARGE_AREA = 200 * 200;
/// Only a drawing this large is looked at for what it hides, which bounds the cost of looking.
constexpr double LEAST_COVER = 64 * 64;

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// A hash of everything added, eight bytes at a time.
class Fingerprint {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t index = 0;
        for (; index + sizeof(std::uint64_t) <= size; index += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + index, sizeof word);
            mix(word);
        }
        std::uint64_t rest = size;
        if (index < size) std::memcpy(&rest, bytes + index, size - index);
        mix(rest);
    }
    template <class T>
    requires std::is_arithmetic_v<T>
    void add(const T& value) { add(&value, sizeof value); }
    void add(const Rect& rect) {
        for (const double side : {rect.x, rect.y, rect.width, rect.height}) add(side);
    }
    void add(const TexturePage* page) { add(page ? page->serial() : std::uint64_t{0}); }
    void add(const Projection& projection) {
        for (const auto& row : projection.rows) {
            for (const double value : row) add(value);
        }
    }
    std::uint64_t value() const { return _value; }

private:
    void mix(std::uint64_t word) {
        _value = (_value ^ word) * 0x9E3779B97F4A7C15ULL;
        _value ^= _value >> 29;
    }

    std::uint64_t _value = 0xCBF29CE484222325ULL;
};

std::uint64_t fingerprintOf(const Material& material, std::span<const Vertex> vertices) {
    Fingerprint print;
    print.add(material.page);
    print.add(static_cast<int>(material.sampling));
    print.add(material.blends);
    // The scissor is left out: where only it changed, what shows in both the old and the new is the same.
    if (const Effects* effects = material.effects.get()) {
        for (const ShapedMask& mask : effects->masks) {
            print.add(mask.page);
            print.add(mask.source);
            print.add(mask.fromTarget);
        }
        if (const auto& recolouring = effects->recolouring) {
            for (const auto& row : recolouring->rows) {
                for (const double value : row) print.add(value);
            }
        }
        if (const auto& blur = effects->blur) {
            print.add(blur->deviation.x);
            print.add(blur->deviation.y);
            print.add(blur->strength);
        }
    }
    print.add(vertices.data(), vertices.size_bytes());
    return print.value();
}

/// A turned drawing's bands lie on rows of this share of the target's height, and at least this many pixels high.
constexpr double ROWS = 32;
constexpr double LEAST_BAND = 16;

bool isUpright(std::span<const Vertex> vertices) {
    for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        const Vertex* corner = &vertices[quad];
        if (corner[0].w != 1 || corner[3].w != 1 || corner[0].x != corner[2].x || corner[1].x != corner[3].x ||
            corner[0].y != corner[1].y || corner[2].y != corner[3].y)
            return false;
    }
    return true;
}

std::vector<Point> cornersOf(std::span<const Vertex> vertices) {
    std::vector<Point> corners;
    corners.reserve(vertices.size());
    for (const Vertex& vertex : vertices) corners.push_back({vertex.x / vertex.w, vertex.y / vertex.w});
    return corners;
}

Rect boundsOf(std::initializer_list<Point> points) {
    const auto [left, right] = std::ranges::minmax(points | std::views::transform(&Point::x));
    const auto [top, bottom] = std::ranges::minmax(points | std::views::transform(&Point::y));
    return {left, top, right - left, bottom - top};
}

/// The part of its page that a quad shows.
Rect partOf(const Vertex* quad) {
    return boundsOf({{quad[0].u, quad[0].v}, {quad[1].u, quad[1].v}, {quad[2].u, quad[2].v}, {quad[3].u, quad[3].v}});
}

/// The pixels of the target across a piece of a quad that is looked at for whether its picture shows there.
constexpr double PIECE = 8;
constexpr double MOST_PIECES = 64;

/// Where a quad is a parallelogram, the place in the target of each point of its page; none where it is not.
std::optional<Matrix> placesOnPage(const Vertex* corner) {
    const auto isDiagonal = [&](auto field) {
        return std::abs(field(corner[0]) + field(corner[3]) - field(corner[1]) - field(corner[2])) < 1e-3;
    };
    if (!isDiagonal([](const Vertex& v) { return v.x; }) || !isDiagonal([](const Vertex& v) { return v.y; }) ||
        !isDiagonal([](const Vertex& v) { return 1024.0 * v.u; }) ||
        !isDiagonal([](const Vertex& v) { return 1024.0 * v.v; }))
        return std::nullopt;
    const auto frame = [&](auto x, auto y) {
        return Matrix{x(corner[1]) - x(corner[0]),
                      y(corner[1]) - y(corner[0]),
                      x(corner[2]) - x(corner[0]),
                      y(corner[2]) - y(corner[0]),
                      x(corner[0]),
                      y(corner[0])};
    };
    const Matrix fromUnit = frame([](const Vertex& v) { return v.x; }, [](const Vertex& v) { return v.y; });
    const Matrix pageFromUnit = frame([](const Vertex& v) { return v.u; }, [](const Vertex& v) { return v.v; });
    if (std::abs(pageFromUnit.a * pageFromUnit.d - pageFromUnit.b * pageFromUnit.c) < 1e-12) return std::nullopt;
    return fromUnit * pageFromUnit.inverted();
}

/// The corners of those pieces of each quad whose part of the page shows anything, so that a turned picture that is
/// mostly transparent, such as a beam of light, damages little more than what it shows: those of its outline where it
/// is drawn over that. A quad whose page cannot tell gives its own corners; the whole is empty where the quads are not
/// flat, or where nothing shows.
std::vector<Point> shownCorners(std::span<const Vertex> vertices, const TexturePage& page, bool isTrimmed) {
    std::vector<Point> corners;
    for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        const Vertex* corner = &vertices[quad];
        if (corner[0].w != 1 || corner[1].w != 1 || corner[2].w != 1 || corner[3].w != 1) return {};
        const bool isPlain = corner[0].plain > 0;
        const Rect part = partOf(corner);
        if (const Polygon* outline = isPlain || !isTrimmed ? nullptr : page.outlineOf(part)) {
            if (const auto onPage = placesOnPage(corner)) {
                for (const Point point : *outline) corners.push_back(onPage->apply(point));
                continue;
            }
        }
        const auto shown = isPlain ? std::nullopt : page.shownCorners(part);
        if (!shown) {
            for (int index = 0; index < 4; ++index) corners.push_back({corner[index].x, corner[index].y});
            continue;
        }
        // Usually the page keeps what shows in the quad's part of it, and the quad only carries that to the target.
        if (const auto onPage = placesOnPage(corner)) {
            for (const Point point : *shown) corners.push_back(onPage->apply(point));
            continue;
        }
        const auto mix = [&](auto field, double across, double down) {
            const double top = field(corner[0]) + (field(corner[1]) - field(corner[0])) * across;
            const double bottom = field(corner[2]) + (field(corner[3]) - field(corner[2])) * across;
            return top + (bottom - top) * down;
        };
        const auto placeAt = [&](double across, double down) {
            return Point{mix([](const Vertex& v) { return v.x; }, across, down),
                         mix([](const Vertex& v) { return v.y; }, across, down)};
        };
        const auto sourceAt = [&](double across, double down) {
            return Point{mix([](const Vertex& v) { return v.u; }, across, down),
                         mix([](const Vertex& v) { return v.v; }, across, down)};
        };
        const auto length = [&](std::size_t from, std::size_t to) {
            return std::hypot(corner[to].x - corner[from].x, corner[to].y - corner[from].y);
        };
        const int columns =
            static_cast<int>(std::clamp(std::ceil(std::max(length(0, 1), length(2, 3)) / PIECE), 1.0, MOST_PIECES));
        const int rows =
            static_cast<int>(std::clamp(std::ceil(std::max(length(0, 2), length(1, 3)) / PIECE), 1.0, MOST_PIECES));
        for (int row = 0; row < rows; ++row) {
            const double top = 1.0 * row / rows;
            const double bottom = 1.0 * (row + 1) / rows;
            // A row of pieces lies along a line, so its first and last pieces that show hold the rest.
            int first = -1;
            int last = -1;
            for (int column = 0; column < columns; ++column) {
                const double left = 1.0 * column / columns;
                const double right = 1.0 * (column + 1) / columns;
                const Rect part = boundsOf(
                    {sourceAt(left, top), sourceAt(right, top), sourceAt(left, bottom), sourceAt(right, bottom)});
                if (!page.showsIn(part)) continue;
                if (first < 0) first = column;
                last = column;
            }
            if (first < 0) continue;
            for (const double across : {1.0 * first / columns, 1.0 * (last + 1) / columns}) {
                corners.push_back(placeAt(across, top));
                corners.push_back(placeAt(across, bottom));
            }
        }
    }
    return corners;
}

/// The quads again, but each flat one of a picture with an outline as the triangles of a fan over that: the pixels
/// left out are those that the picture leaves as they were. Empty where no quad has an outline.
std::vector<Vertex> trimmedToOutlines(std::span<const Vertex> vertices, const TexturePage& page) {
    std::vector<Vertex> trimmed;
    bool trims = false;
    for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        const Vertex* corner = &vertices[quad];
        const auto isLike = [&](const Vertex& other) {
            return other.w == 1 && other.plain == 0 && other.contrast == corner[0].contrast &&
                   other.colour == corner[0].colour;
        };
        const Polygon* outline = std::all_of(corner, corner + 4, isLike) ? page.outlineOf(partOf(corner)) : nullptr;
        const auto onPage = outline ? placesOnPage(corner) : std::nullopt;
        if (!onPage) {
            trimmed.insert(trimmed.end(), corner, corner + 4);
            continue;
        }
        trims = true;
        const auto vertexAt = [&](Point source) {
            Vertex vertex = corner[0];
            const Point place = onPage->apply(source);
            vertex.x = static_cast<float>(place.x);
            vertex.y = static_cast<float>(place.y);
            vertex.u = static_cast<float>(source.x);
            vertex.v = static_cast<float>(source.y);
            return vertex;
        };
        // A quad is drawn as the triangles of its first three corners and of its last three, so each holds two of
        // the fan's triangles; the last may hold only one.
        const Polygon& points = *outline;
        for (std::size_t next = 1; next + 1 < points.size(); next += 2) {
            for (const std::size_t point : {next, next + 1, std::size_t{0}, std::min(next + 2, points.size() - 1)})
                trimmed.push_back(vertexAt(points[point]));
        }
    }
    return trims ? trimmed : std::vector<Vertex>{};
}

/// Whether a quad may show anything within the area; a corner behind the eye leaves that open.
bool reaches(std::span<const Vertex> quad, const Rect& area) {
    constexpr double FAR = std::numeric_limits<double>::infinity();
    double left = FAR;
    double top = FAR;
    double right = -FAR;
    double bottom = -FAR;
    for (const Vertex& corner : quad) {
        if (!(corner.w > 0)) return true;
        const double x = corner.x / corner.w;
        const double y = corner.y / corner.w;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    return left < area.right() && right > area.x && top < area.bottom() && bottom > area.y;
}

/// Horizontal bands, on rows of the target's own, whose widths hold what the convex polygon covers of each within the
/// target. Every drawing's bands lie on the same rows, so that where a turned drawing was and where it is now damage
/// one band a row.
std::vector<Rect> bandsOf(const std::vector<Point>& hull, const Rect& extent, Size target) {
    const double height = std::max(LEAST_BAND, target.height / ROWS);
    const auto rowAt = [&](double row) { return std::floor(row * height); };
    const double top = std::max(0.0, std::floor(extent.y));
    const double bottom = std::min(target.height, std::ceil(extent.bottom()));
    std::vector<Rect> bands;
    for (double row = std::floor(top / height); rowAt(row) < bottom; ++row) {
        const double from = std::max(rowAt(row), top);
        const double to = std::min(rowAt(row + 1), bottom);
        if (to <= from) continue;
        double left = extent.right();
        double right = extent.x;
        const auto take = [&](double x) {
            left = std::min(left, x);
            right = std::max(right, x);
        };
        for (std::size_t index = 0; index < hull.size(); ++index) {
            const Point a = hull[index];
            const Point b = hull[(index + 1) % hull.size()];
            if (a.y >= from && a.y <= to) take(a.x);
            for (const double y : {from, to}) {
                if ((a.y - y) * (b.y - y) < 0) take(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
            }
        }
        if (right >= left) bands.push_back(Rect{left, from, right - left, to - from}.intersection(extent));
    }
    return bands;
}

} // namespace

void Scene::add(const DisplayObject* object, int run, Material material, std::span<const Vertex> vertices,
                const Rect& extent, bool isOpaque) {
    material.blends = !isOpaque || areaOf(extent) < LARGE_AREA;
    const bool isTurned = !isUpright(vertices);
    const Effects* effects = material.effects.get();
    const bool showsAsPage = material.page && !(effects && (effects->recolouring || effects->blur));
    // A turned picture that is mostly clear, such as a beam of light, is drawn only over what shows of it, and
    // damages only that; through mipmaps a picture reaches further than its outline.
    const bool isTrimmed = isTurned && showsAsPage && !isOpaque && material.sampling != Sampling::MIP_MAPPED;
    std::vector<Vertex> trimmed;
    if (isTrimmed) trimmed = trimmedToOutlines(vertices, *material.page);
    const std::span<const Vertex> drawn = trimmed.empty() ? vertices : std::span<const Vertex>(trimmed);
    const std::uint64_t fingerprint = fingerprintOf(material, drawn);
    std::vector<Rect> bands;
    if (isTurned) {
        std::vector<Point> corners =
            showsAsPage ? shownCorners(vertices, *material.page, isTrimmed) : std::vector<Point>{};
        if (corners.empty()) corners = cornersOf(vertices);
        bands = bandsOf(convexHull(std::move(corners)), extent, _target);
    }
    _drawings.push_back({.object = object,
                         .run = run,
                         .material = std::move(material),
                         .first = _vertices.size(),
                         .count = drawn.size(),
                         .extent = extent,
                         .bands = std::move(bands),
                         .isOpaque = isOpaque,
                         .fingerprint = fingerprint});
    _vertices.insert(_vertices.end(), drawn.begin(), drawn.end());
}

void Scene::take(Scene& other, std::size_t first, std::size_t end) {
    if (first == end) return;
    const std::size_t firstVertex = other._drawings[first].first;
    const std::size_t endVertex = other._drawings[end - 1].first + other._drawings[end - 1].count;
    const std::size_t shift = _vertices.size();
    _vertices.insert(_vertices.end(), other._vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex),
                     other._vertices.begin() + static_cast<std::ptrdiff_t>(endVertex));
    for (std::size_t index = first; index < end; ++index) {
        _drawings.push_back(std::move(other._drawings[index]));
        _drawings.back().first = _drawings.back().first - firstVertex + shift;
    }
}

void Scene::cull() {
    std::vector<Rect> covers;
    for (Drawing& drawing : std::views::reverse(_drawings)) {
        drawing.isHidden =
            std::ranges::any_of(covers, [&](const Rect& cover) { return cover.contains(drawing.extent); });
        if (drawing.isOpaque && !drawing.isHidden && areaOf(drawing.extent) >= LEAST_COVER)
            covers.push_back(drawing.material.scissor ? drawing.extent.intersection(*drawing.material.scissor)
                                                      : drawing.extent);
    }
}

void Scene::drawInto(DrawList& list) const {
    const std::vector<Rect>& areas = list.areas();
    // In each area, what lies under the last opaque drawing that covers it all is not drawn.
    std::vector<std::size_t> firsts(areas.size(), 0);
    for (std::size_t index = 0; index < areas.size(); ++index) {
        const auto covering = std::ranges::find_if(std::views::reverse(_drawings), [&](const Drawing& drawing) {
            return drawing.isOpaque && !drawing.isHidden && drawing.extent.contains(areas[index]);
        });
        if (covering != std::views::reverse(_drawings).end())
            firsts[index] = static_cast<std::size_t>(std::distance(covering, _drawings.rend())) - 1;
    }
    // What lies within the largest area is cut off at its edges too, which changes none of its pixels, so that it
    // shares batches with what reaches beyond them, such as the backdrop, most of which is drawn in that area.
    const auto largest = static_cast<std::size_t>(std::ranges::max_element(areas, {}, areaOf) - areas.begin());
    const bool isPart = !areas.empty() && !areas[largest].contains(Rect::ofSize(_target));
    std::vector<Vertex> touching;
    for (std::size_t order = 0; order < _drawings.size(); ++order) {
        const Drawing& drawing = _drawings[order];
        if (drawing.isHidden) continue;
        for (std::size_t index = 0; index < areas.size(); ++index) {
            const Rect& area = areas[index];
            if (order < firsts[index]) continue;
            const Rect seen = drawing.extent.intersection(area);
            if (seen.isEmpty()) continue;
            Material material = drawing.material;
            // What reaches beyond the area is cut off at its edges; the rest shares batches with other areas.
            const bool isWithin = area.contains(drawing.extent.intersection(Rect::ofSize(_target)));
            const bool joinsWhatIsCut = isPart && index == largest && !material.scissor;
            if (isWithin && !joinsWhatIsCut) {
                list.add(std::move(material), verticesOf(drawing), seen, drawing.isOpaque);
                continue;
            }
            material.scissor = material.scissor ? material.scissor->intersection(area) : area;
            if (material.scissor->isEmpty()) continue;
            // Of a line of text, say, only the glyphs that reach into the area: the driver's work goes with the quads.
            touching.clear();
            const std::span<const Vertex> vertices = verticesOf(drawing);
            for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
                if (reaches(vertices.subspan(quad, 4), area))
                    touching.insert(touching.end(), vertices.begin() + quad, vertices.begin() + quad + 4);
            }
            if (!touching.empty()) list.add(std::move(material), touching, seen, drawing.isOpaque);
        }
    }
}

DrawList listOf(Size target, std::vector<Rect> areas, std::span<const Scene> scenes) {
    DrawList list(target, std::move(areas));
    for (const Scene& scene : scenes) scene.drawInto(list);
    return list;
}

} // namespace fennimar
