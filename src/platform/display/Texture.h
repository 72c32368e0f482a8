#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/display/Geometry.h"

namespace fennimar {

class Bitmap;
class TexturePage;

/// A picture that images can show: a part of a page of pixels, measured in stage units.
class Texture : public Object {
public:
    /// A bitmap of n pixels measures n ÷ `scale` units.
    static Ref<Texture> fromBitmap(Bitmap bitmap, double scale = 1, std::string name = {});

    /// A blank one, which has a size and shows nothing.
    explicit Texture(Size size, std::string name = {});
    Texture(std::shared_ptr<TexturePage> page, const Rect& pixels, double scale, std::string name = {});

    double width() const { return _size.width; }
    double height() const { return _size.height; }
    Size size() const { return _size; }
    /// Its name in the asset store, or where it came from.
    const std::string& name() const { return _name; }

    /// A part of it, given in its units.
    Ref<Texture> part(const Rect& area) const;

    TexturePage* page() const { return _page.get(); }
    /// Where it, or a part of it given in its units, lies on the page, in fractions of the page's size.
    const Rect& source() const { return _source; }
    Rect sourceOf(const Rect& area) const;
    /// Whether nothing shows along its edges, so that, turned, it needs no fading there. Known only for a texture made
    /// while its page still held its pixels.
    bool isClearAtItsEdges() const { return _isClearAtItsEdges; }

private:
    std::shared_ptr<TexturePage> _page;
    Rect _source;
    Size _size;
    std::string _name;
    bool _isClearAtItsEdges = false;
};

} // namespace fennimar
