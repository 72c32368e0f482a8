#pragma once

#include <random>
#include <string>
#include <vector>

namespace fennimar::bake {

/// A short mono recording, built up from struck tones and filtered noise. Times are seconds, pitches hertz.
class Track {
public:
    static constexpr int RATE = 44100;

    /// A sine that starts at once and falls to 1/e of `gain` every `decay`.
    void ring(double start, double pitch, double decay, double gain);
    /// Noise through a band that glides between two pitches, swelling for the first `attack` of its length.
    void rustle(double start, double length, double fromPitch, double toPitch, double attack, double gain);
    /// A repeatable random number, for the unevenness of things done by hand.
    double vary(double low, double high);

    /// Adds the echoes of a small, soft room.
    void reverberate(double amount);
    /// Brings the loudest stretch to the loudness that all sounds share, as far as the peaks allow.
    void level();

    const std::vector<float>& samples() const { return _samples; }
    std::string toMp3() const;

private:
    void add(std::size_t index, double value);

    std::vector<float> _samples;
    std::minstd_rand _random; // NOLINT(cert-msc32-c,cert-msc51-cpp): every baking must give the same sound
};

} // namespace fennimar::bake
