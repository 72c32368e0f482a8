#pragma once

namespace fennimar::bake {

class Output;

/// Synthesises the sound effects and writes them as MP3 files.
void bakeSounds(Output& output);

} // namespace fennimar::bake
