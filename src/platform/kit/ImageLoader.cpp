/*
 * Shows a texture that is given or loaded from a file or the web. Setting a source only records
 * it; whichever comes first, the next validation or the clock's callback, starts the load. The
 * result reaches `finishLoading` from the cache or the decoder, and validation then measures and
 * lays out the image. `dropSource` undoes all of this, so every change of source and the disposal
 * go through it.
 */
#include "platform/kit/ImageLoader.h"

#include <algorithm>

#include "platform/display/Layout.h"
#include "platform/display/PictureDecoder.h"
#include "platform/motion/Clock.h"
#include "platform/net/Web.h"

namespace fennimar {

namespace {

/// The middle of the texture, as much of it as has the proportions of `shape`.
Ref<Texture> cropped(const Texture& texture, Size shape) {
    // The smaller ratio gives the largest part that still fits: 400 by 200 for a 100 by 100 shape
    // gives scale 2, so 200 by 200 with 100 cut from each side. The shape must not be empty.
    const double scale = std::min(texture.width() / shape.width, texture.height() / shape.height);
    return texture.part(
        Rect::ofSize(texture.size())
            .inset((texture.width() - shape.width * scale) / 2, (texture.height() - shape.height * scale) / 2));
}

} // namespace

ImageLoader::ImageLoader(std::string_view styleName) : _image(addChild(make<Image>())) {
    setStyleName(styleName);
    setTakesAllTouches(true);
}

void ImageLoader::setTexture(Ref<Texture> texture) {
    // The same texture still counts as a change while there is a source, which has to be dropped.
    if (_source.empty() && texture == _texture) return;
    dropSource();
    _texture = std::move(texture);
}

void ImageLoader::setSource(const std::string& source, bool isFile) {
    if (!source.empty() && source == _source && isFile == _isFile) return;
    dropSource();
    _source = source;
    _isFile = isFile;
    _awaitsLoading = !source.empty();
    // Waiting a frame lets further calls replace the source before anything is fetched.
    if (_awaitsLoading) clock().after(0, guarded(&ImageLoader::startLoading));
}

void ImageLoader::dropSource() {
    if (const auto load = std::exchange(_load, nullptr)) load->dispose();
    // The lender knows the texture by `_source`, so the release must come before the source is
    // cleared.
    if (const auto lender = std::exchange(_lender, nullptr)) lender->release(_source);
    _source.clear();
    _texture = nullptr;
    _awaitsLoading = false;
    invalidate(Invalid::DATA);
}

void ImageLoader::setNineSliceGrid(const Rect& grid) {
    _image->setNineSliceGrid(grid);
    invalidate(Invalid::LAYOUT);
}

void ImageLoader::startLoading() {
    // Both `commit` and the clock come here; the flag lets only the first of them start the load.
    if (!std::exchange(_awaitsLoading, false)) return;
    // Null will do here, as the texture shown is the one that the cache returns from `add`.
    if (_cache && _cache->has(_source)) return finishLoading(nullptr);

    _load = make<Object>();
    const PictureDecoder::OnDecoded onDecoded = _load->guarded([this](std::optional<Bitmap>& bitmap) {
        if (!bitmap) return dispatch(IO_ERROR);
        finishLoading(Texture::fromBitmap(std::move(*bitmap), _textureScale, _source));
    });
    if (_isFile) return PictureDecoder::Instance().decodeFile(_source, onDecoded);

    const auto call = web().get(
        _source, [onDecoded](const std::string& bytes) { PictureDecoder::Instance().decode(bytes, onDecoded); },
        _load->guarded([this](const WebError&) { dispatch(IO_ERROR); }));
    // Ties the request to `_load`, so that abandoning the load ends the request too.
    _load->atDispose([call] { call->dispose(); });
}

void ImageLoader::finishLoading(Ref<Texture> texture) {
    // Remembered apart from `_cache`, which may be exchanged before this texture is released.
    _lender = _cache;
    _texture = _cache ? _cache->add(_source, std::move(texture)) : texture;
    invalidate(Invalid::DATA);
    // Comes last, because a listener may set another source at once.
    dispatch(COMPLETE);
}

void ImageLoader::commit() {
    startLoading();
}

Size ImageLoader::measure() {
    // Also keeps the divisions below from dividing by zero.
    if (!_texture || Rect::ofSize(_texture->size()).isEmpty()) return padded({});
    const Size natural = _texture->size();
    // One explicit side scales the other in proportion: 200 by 100 in a room 50 wide measures 50
    // by 25. The width decides when both are explicit.
    if (explicitWidth()) return padded(natural * (room().width / natural.width));
    if (explicitHeight()) return padded(natural * (room().height / natural.height));
    return padded(natural);
}

void ImageLoader::layout() {
    _background.fill(localBounds());

    const Rect area = innerArea();
    const ScaleMode mode = _image->nineSliceGrid() ? ScaleMode::STRETCH : _scaleMode;
    const bool isShown = _texture && !area.isEmpty();
    _image->setVisible(isShown);
    // The cut part already has the area's proportions, so stretching it below does not distort it.
    _image->setTexture(isShown && mode == ScaleMode::COVER ? cropped(*_texture, area.size()) : _texture);
    if (!isShown) return;

    _image->readjustSize();
    if (mode == ScaleMode::FIT) {
        _image->setScale(1);
        fitInside(*_image, area);
    } else {
        stretchOver(*_image, area);
    }
}

void ImageLoader::onDispose() {
    // Gives the texture back to its lender and abandons a running load.
    dropSource();
    Control::onDispose();
}

} // namespace fennimar
