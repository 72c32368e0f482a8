#include "platform/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/display/TexturePage.h"
#include "platform/render/Damage.h"
#include "platform/render/DamageHistory.h"
#include "platform/render/Glows.h"
#include "platform/render/Gpu.h"
#include "platform/render/PaintCache.h"
#include "platform/render/Presenter.h"
#include "platform/render/Scene.h"
#include "platform/render/ScenePainter.h"
#include "platform/render/Snapshots.h"

namespace fennimar {

namespace {

/// Each call costs the software renderer as much as some twenty thousand pixels.
constexpr int MOST_CALLS = 30;

std::shared_ptr<TexturePage> blankPage(Size size) {
    return std::make_shared<TexturePage>(Bitmap(toInteger(size.width), toInteger(size.height), false));
}

} // namespace

struct Renderer::Parts {
    Gpu gpu;
    Glows glows{gpu};
    Snapshots snapshots{gpu};
    Damage damage;
    DamageHistory shown;
    std::unique_ptr<Presenter> presenter = Presenter::forSurface(gpu, nullptr);
    /// Of the last frame shown.
    Size surface;
    Rect picture;
    std::shared_ptr<TexturePage> aside;
    /// Of the last frame shown: one drawn aside, or a capture, may hold much less.
    Scene::Counts lastScene;
    PaintCache painted;
};

Renderer::Renderer() : _parts(std::make_unique<Parts>()) {}

Renderer::~Renderer() {
    if (_attached) _attached->setCapturer(nullptr);
}

void Renderer::attach(Stage& stage) {
    _attached = &stage;
    stage.setCapturer([this](Stage& captured) {
        const Size screen = captured.screenSize();
        const Scene scene = prepare(captured, screen, Rect::ofSize(screen));
        DrawList list(screen);
        scene.drawInto(list);
        count(list);
        return _parts->gpu.drawIntoBitmap(list);
    });
}

void Renderer::showOn(SwapChain* chain) {
    _parts->presenter = Presenter::forSurface(_parts->gpu, chain);
    _parts->surface = {};
}

bool Renderer::draw(Stage& stage, Size surface, const Rect& picture) {
    Parts& parts = *_parts;
    const auto began = std::chrono::steady_clock::now();
    const bool isResized = surface != parts.surface;
    // No buffer of a new size or of a new surface holds anything of use.
    if (isResized) {
        parts.presenter->resize(surface);
        parts.shown.forget();
    }
    const bool isWhole = stage.takeWholeRedraw() || _drawn != &stage || isResized || picture != parts.picture;
    // A frame drawn whole is walked afresh, and the frames after it copy from it.
    if (isWhole) parts.painted.forget();
    Scene scene = prepare(stage, surface, picture, true, &parts.painted);
    _drawn = &stage;
    parts.surface = surface;
    parts.picture = picture;
    std::vector<Rect> damage = parts.damage.compare(scene);
    if (isWhole) damage = {Rect::ofSize(surface)};
    stage.markDrawn();
    const double preparation = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    _statistics = {.preparationSeconds = preparation};
    _changed.clear();
    const bool changes = !damage.empty();
    if (changes) show(scene, std::move(damage));
    parts.painted.endFrame(std::move(scene));
    if (changes && _checksFrames) check(stage);
    return changes;
}

// Whichever presenter shows a frame, the history learns of it here and nowhere else.
void Renderer::show(const Scene& scene, std::vector<Rect> damage) {
    Parts& parts = *_parts;
    _changed = parts.shown.lacking(damage, parts.presenter->bufferAge(), parts.surface);
    DrawList list(parts.surface, _changed);
    scene.drawInto(list);
    // What crosses the edges of an area is drawn again for it, in calls of its own: where they come to too many, the
    // frame draws fewer and larger areas.
    while (countOf(list.batches()) > MOST_CALLS && _changed.size() > 1) {
        _changed = Damage::merged(std::move(_changed), parts.surface, _changed.size() - 1);
        list = DrawList(parts.surface, _changed);
        scene.drawInto(list);
    }
    count(list);
    parts.presenter->show(list, damage);
    parts.shown.record(std::move(damage));
    // Once the first frame is shown rather than before it, while the player waits for the game to load anyway.
    if (++_framesDrawn == 1) parts.glows.warmUp();
}

void Renderer::check(Stage& stage) {
    const Statistics statistics = _statistics;
    const Bitmap shown = keptFrame();
    const Bitmap whole = wholeFrame(stage);
    _statistics = statistics;
    int apart = 0;
    int mostApart = 0;
    std::optional<Point> first;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const auto& one = whole.data()[y * whole.width() + x];
            const auto& other = shown.data()[y * whole.width() + x];
            int distance = 0;
            for (const auto channel : {&Bitmap::Pixel::red, &Bitmap::Pixel::green, &Bitmap::Pixel::blue})
                distance = std::max(distance, std::abs(one.*channel - other.*channel));
            if (distance == 0) continue;
            ++apart;
            mostApart = std::max(mostApart, distance);
            if (!first) first = Point{1.0 * x, 1.0 * y};
        }
    }
    if (apart == 0) return;
    throw std::runtime_error(
        fmt::format("Frame {} drawn where it changed differs from it drawn whole in {} pixels, by up to {} levels, the "
                    "first at ({}, {}).",
                    _framesDrawn, apart, mostApart, first->x, first->y));
}

bool Renderer::draw(Stage& stage) {
    return draw(stage, stage.screenSize(), Rect::ofSize(stage.screenSize()));
}

void Renderer::drawAside(Stage& stage) {
    const Size screen = stage.screenSize();
    if (!_parts->aside || _parts->aside->size() != screen) _parts->aside = blankPage(screen);
    const Scene scene = prepare(stage, screen, Rect::ofSize(screen), false);
    DrawList list(screen);
    scene.drawInto(list);
    _statistics = {};
    count(list);
    _parts->gpu.drawIntoKept(*_parts->aside, list);
}

Bitmap Renderer::keptFrame() {
    return _parts->presenter->frame(_parts->surface);
}

Bitmap Renderer::wholeFrame(Stage& stage) {
    const Scene scene = prepare(stage, _parts->surface, _parts->picture, false);
    DrawList list(_parts->surface);
    scene.drawInto(list);
    return _parts->presenter->drawnWhole(list);
}

void Renderer::finish() {
    _parts->gpu.finish();
}

int Renderer::textureCount() const {
    return _parts->gpu.textureCount();
}

Scene Renderer::prepare(Stage& stage, Size surface, const Rect& picture, bool isShown, PaintCache* cache) {
    const auto began = std::chrono::steady_clock::now();
    const Size screen = stage.screenSize();
    const Matrix toSurface{picture.width / screen.width, 0, 0, picture.height / screen.height, picture.x, picture.y};
    Scene scene(surface);
    // Most frames hold about what the last held.
    scene.reserve(_parts->lastScene);
    // A frame that is not shown would otherwise make the shown frames forget their glows.
    if (isShown) {
        _parts->glows.beginFrame(stage.contentScale());
        _parts->snapshots.beginFrame();
    }
    if (cache) cache->beginFrame(scene);
    ScenePainter(scene, _parts->glows, &_parts->snapshots, cache).paint(stage, toSurface * stage.toScreen(), picture);
    _parts->glows.drawChanged();
    _parts->snapshots.drawChanged();
    scene.cull();
    if (isShown) _parts->lastScene = scene.counts();
    _statistics = {.preparationSeconds =
                       std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()};
    return scene;
}

void Renderer::count(const DrawList& list) {
    _statistics.drawCalls += countOf(list.batches());
    for (const auto& batch : list.batches()) _statistics.quads += countOf(batch.vertices) / 4;
}

} // namespace fennimar
