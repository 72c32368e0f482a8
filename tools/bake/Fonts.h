#pragma once

namespace fennimar::bake {

class Cache;
class Output;

/// Writes the bitmap fonts: white glyphs on one page each, with their metrics and kerning.
void bakeFonts(const Cache& cache, Output& output);

} // namespace fennimar::bake
