#include "platform/render/Renderer.h"

#include <chrono>

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/render/Glows.h"
#include "platform/render/Gpu.h"
#include "platform/render/ScenePainter.h"

namespace fennimar {

struct Renderer::Parts {
    Gpu gpu;
    Glows glows{gpu};
};

Renderer::Renderer() : _parts(std::make_unique<Parts>()) {}

Renderer::~Renderer() {
    if (_attached) _attached->setCapturer(nullptr);
}

void Renderer::attach(Stage& stage) {
    _attached = &stage;
    stage.setCapturer([this](Stage& captured) {
        const Size screen = captured.screenSize();
        return _parts->gpu.drawIntoBitmap(prepare(captured, screen, Rect::ofSize(screen)));
    });
}

void Renderer::draw(Stage& stage, Size surface, const Rect& picture) {
    _parts->gpu.drawOnSurface(prepare(stage, surface, picture));
    stage.markDrawn();
    ++_framesDrawn;
}

void Renderer::draw(Stage& stage) {
    draw(stage, stage.screenSize(), Rect::ofSize(stage.screenSize()));
}

void Renderer::finish() {
    _parts->gpu.finish();
}

int Renderer::textureCount() const {
    return _parts->gpu.textureCount();
}

DrawList Renderer::prepare(Stage& stage, Size surface, const Rect& picture) {
    const auto began = std::chrono::steady_clock::now();
    const Size screen = stage.screenSize();
    const Matrix toSurface{picture.width / screen.width, 0, 0, picture.height / screen.height, picture.x, picture.y};
    DrawList list(surface);
    _parts->glows.beginFrame(stage.contentScale());
    ScenePainter(list, _parts->glows).paint(stage, toSurface * stage.toScreen(), picture);

    _statistics = {.drawCalls = countOf(list.batches())};
    for (const auto& batch : list.batches()) _statistics.quads += countOf(batch.vertices) / 4;
    _statistics.preparationSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return list;
}

} // namespace fennimar
