#include "platform/render/Renderer.h"

#include <chrono>
#include <deque>

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/display/TexturePage.h"
#include "platform/render/Damage.h"
#include "platform/render/Glows.h"
#include "platform/render/Gpu.h"
#include "platform/render/PaintCache.h"
#include "platform/render/Scene.h"
#include "platform/render/ScenePainter.h"
#include "platform/render/Snapshots.h"

namespace fennimar {

namespace {

/// The oldest frame that a surface may hold and still be drawn on in part.
constexpr std::size_t OLDEST_AGE = 4;

std::shared_ptr<TexturePage> blankPage(Size size) {
    return std::make_shared<TexturePage>(Bitmap(toInteger(size.width), toInteger(size.height), false));
}

} // namespace

struct Renderer::Parts {
    Gpu gpu;
    Glows glows{gpu};
    Snapshots snapshots{gpu};
    Damage damage;
    /// What each of the last frames shown changed, the latest last.
    std::deque<std::vector<Rect>> shownDamage;
    Size surface;
    Rect picture;
    /// The kept frame, where the surface keeps nothing.
    std::shared_ptr<TexturePage> kept;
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

bool Renderer::draw(Stage& stage, Size surface, const Rect& picture, int age) {
    Parts& parts = *_parts;
    const auto began = std::chrono::steady_clock::now();
    const bool isWhole = stage.takeWholeRedraw() || _drawn != &stage || surface != parts.surface ||
                         picture != parts.picture || (age == UNKNOWN_AGE && !parts.kept);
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
    if (changes) drawDamage(scene, std::move(damage), isWhole, age);
    parts.painted.endFrame(std::move(scene));
    return changes;
}

void Renderer::drawDamage(const Scene& scene, std::vector<Rect> damage, bool isWhole, int age) {
    Parts& parts = *_parts;
    const Size surface = parts.surface;
    if (age == UNKNOWN_AGE) {
        if (!parts.kept || parts.kept->size() != surface) parts.kept = blankPage(surface);
        DrawList list(surface, std::move(damage));
        scene.drawInto(list);
        count(list);
        parts.gpu.drawIntoKept(*parts.kept, list);
        parts.gpu.copyToSurface(*parts.kept);
        ++_statistics.drawCalls;
        _changed = {Rect::ofSize(surface)};
    } else {
        parts.kept = nullptr;
        _changed = areasToDraw(std::move(damage), isWhole, age);
        DrawList list(surface, _changed);
        scene.drawInto(list);
        count(list);
        parts.gpu.drawOnSurface(list);
    }
    ++_framesDrawn;
}

bool Renderer::draw(Stage& stage) {
    return draw(stage, stage.screenSize(), Rect::ofSize(stage.screenSize()), PRESERVED);
}

std::vector<Rect> Renderer::areasToDraw(std::vector<Rect> damage, bool isWhole, int age) {
    auto& shown = _parts->shownDamage;
    if (isWhole) shown.clear();
    shown.push_back(std::move(damage));
    while (shown.size() > OLDEST_AGE) shown.pop_front();
    if (age < 0 || static_cast<std::size_t>(age) > shown.size()) return {Rect::ofSize(_parts->surface)};
    std::vector<Rect> since;
    for (auto frame = shown.end() - age; frame != shown.end(); ++frame)
        since.insert(since.end(), frame->begin(), frame->end());
    return age == 1 ? shown.back() : Damage::merged(std::move(since), _parts->surface);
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
    if (_parts->kept) return _parts->gpu.readBack(_parts->kept.get(), _parts->surface);
    return _parts->gpu.readBack(nullptr, _parts->surface);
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
