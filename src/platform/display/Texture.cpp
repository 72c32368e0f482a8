/*
 * Describes pictures as rectangles on a shared page: the place is kept in fractions of the page,
 * the size in units. A part shares its parent's page and copies no pixels.
 */
#include "platform/display/Texture.h"

#include "platform/display/TexturePage.h"

namespace fennimar {

Ref<Texture> Texture::fromBitmap(Bitmap bitmap, double scale, std::string name) {
    if (bitmap.isEmpty()) return make<Texture>(Size{}, std::move(name));
    const auto page = std::make_shared<TexturePage>(std::move(bitmap));
    return make<Texture>(page, Rect::ofSize(page->size()), scale, std::move(name));
}

Texture::Texture(Size size, std::string name) : _size(size), _name(std::move(name)) {}

// `_page` is declared first, so the later initialisers can read it. At scale 2, 128 pixels of a
// 512-pixel page make a source width of 0.25 and a width of 64 units.
Texture::Texture(std::shared_ptr<TexturePage> page, const Rect& pixels, double scale, std::string name)
    : _page(std::move(page)),
      _source(Matrix{.a = 1 / _page->size().width, .d = 1 / _page->size().height}.apply(pixels)),
      _size{pixels.width / scale, pixels.height / scale},
      _name(std::move(name)),
      _isClearAtItsEdges(!_page->showsAlongEdgesOf(pixels)) {}

Ref<Texture> Texture::part(const Rect& area) const {
    auto part = make<Texture>(area.size(), _name);
    part->_page = _page;
    part->_source = sourceOf(area);
    // The flag for clear edges stays false, as the part's own edges were not examined.
    return part;
}

Rect Texture::sourceOf(const Rect& area) const {
    return Matrix{_source.width / width(), 0, 0, _source.height / height(), _source.x, _source.y}.apply(area);
}

} // namespace fennimar
