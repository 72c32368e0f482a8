#include "platform/render/Scene.h"

#include <algorithm>
#include <cstring>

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

/// FNV-1a over bytes.
class Fingerprint {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t index = 0; index < size; ++index) _value = (_value ^ bytes[index]) * 0x100000001B3ULL;
    }
    template <class T>
    void add(const T& value) {
        add(&value, sizeof value);
    }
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
    std::uint64_t _value = 0xCBF29CE484222325ULL;
};

std::uint64_t fingerprintOf(const Material& material, std::span<const Vertex> vertices) {
    Fingerprint print;
    print.add(material.page);
    print.add(static_cast<int>(material.sampling));
    print.add(material.blends);
    print.add(material.scissor.value_or(Rect{-1, -1, -1, -1}));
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

} // namespace

void Scene::add(const DisplayObject* object, int run, Material material, std::span<const Vertex> vertices,
                const Rect& extent, bool isOpaque) {
    material.blends = !(isOpaque && areaOf(extent) >= LARGE_AREA);
    const std::uint64_t fingerprint = fingerprintOf(material, vertices);
    _drawings.push_back({.object = object,
                         .run = run,
                         .material = std::move(material),
                         .first = _vertices.size(),
                         .count = vertices.size(),
                         .extent = extent,
                         .isOpaque = isOpaque,
                         .fingerprint = fingerprint});
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void Scene::cull() {
    std::vector<Rect> covers;
    for (auto drawing = _drawings.rbegin(); drawing != _drawings.rend(); ++drawing) {
        drawing->isHidden =
            std::ranges::any_of(covers, [&](const Rect& cover) { return cover.contains(drawing->extent); });
        if (drawing->isOpaque && !drawing->isHidden && areaOf(drawing->extent) >= LEAST_COVER)
            covers.push_back(drawing->material.scissor ? drawing->extent.intersection(*drawing->material.scissor)
                                                       : drawing->extent);
    }
}

void Scene::drawInto(DrawList& list) const {
    const Rect area = list.area();
    const bool isPart = area != Rect::ofSize(_target);
    for (const Drawing& drawing : _drawings) {
        if (drawing.isHidden) continue;
        const Rect seen = drawing.extent.intersection(area);
        if (seen.isEmpty()) continue;
        Material material = drawing.material;
        if (isPart) {
            material.scissor = material.scissor ? material.scissor->intersection(area) : area;
            if (material.scissor->isEmpty()) continue;
        }
        list.add(std::move(material), verticesOf(drawing), seen, drawing.isOpaque);
    }
}

} // namespace fennimar
