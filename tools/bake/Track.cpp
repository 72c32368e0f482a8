/*
 * Synthesises one mono track in memory and encodes it as MP3. Tones and noise are summed into the
 * samples at their start times, so they may overlap and come in any order, and the track grows to
 * fit. Echoes and the final level work on everything added so far, so they belong after the last
 * sound. Sums may pass full scale until the level is set.
 */
#include "tools/bake/Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <lame/lame.h>

#include "tools/bake/Support.h"

namespace fennimar::bake {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double RING_ATTACK = 0.0008;
// After seven decays a tone is down to e^-7, about a thousandth, and can be cut off unheard.
constexpr double DECAYS_TO_SILENCE = 7;
constexpr double BAND_DAMPING = 0.9;

constexpr double LOUDNESS_WINDOW = 0.1;
constexpr double LOUDNESS = 0.11;
constexpr double HIGHEST_PEAK = 0.85;

constexpr int KILOBITS = 96;
constexpr std::size_t ENCODER_RESERVE = 14400;

// Rounds down; times must not be negative, as the result is unsigned.
std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(seconds * Track::RATE);
}

} // namespace

void Track::ring(double start, double pitch, double decay, double gain) {
    for (std::size_t i = 0; i < toSamples(decay * DECAYS_TO_SILENCE); ++i) {
        const double time = static_cast<double>(i) / RATE;
        // The short linear rise avoids the click of a sudden start.
        const double envelope = std::min(1.0, time / RING_ATTACK) * std::exp(-time / decay);
        add(toSamples(start) + i, gain * envelope * std::sin(TURN * pitch * time));
    }
}

void Track::rustle(double start, double length, double fromPitch, double toPitch, double attack, double gain) {
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < toSamples(length); ++i) {
        const double progress = static_cast<double>(i) / RATE / length;
        // The coefficient of a state-variable filter, worked out anew for each sample so that the
        // band glides between the two pitches.
        const double tuning = 2 * std::sin(TURN / 2 * std::lerp(fromPitch, toPitch, progress) / RATE);
        // The order matters: `low` takes the previous `band`, and `band` then takes the new `low`.
        low += tuning * band;
        band += tuning * (vary(-1, 1) - low - BAND_DAMPING * band);
        // Rises to 1 at `attack`, a fraction of the length, then falls back to 0. It is squared
        // below, so half way up the gain is a quarter.
        const double swell = progress < attack ? progress / attack : (1 - progress) / (1 - attack);
        add(toSamples(start) + i, gain * swell * swell * band);
    }
}

double Track::vary(double low, double high) {
    // All noise and variation draw on one generator, so an added sound changes the random values
    // of those after it.
    return std::lerp(low, high, static_cast<double>(_random()) / std::minstd_rand::max());
}

void Track::reverberate(double amount) {
    // Echoes are taken from a copy, so they do not echo each other, and the loop's end stays fixed
    // while `add` lengthens the track.
    const auto dry = _samples;
    double gain = amount;
    for (const double delay : {0.017, 0.029, 0.043, 0.061, 0.083, 0.109, 0.139}) {
        double muffled = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // A simple low-pass filter: each step goes 30% of the way to the new sample, which
            // dulls the echo.
            muffled = std::lerp(muffled, static_cast<double>(dry[i]), 0.3);
            add(i + toSamples(delay), gain * muffled);
        }
        // Each echo is weaker and of opposite sign: 0.16, -0.112, 0.0784 and so on.
        gain *= -0.7;
    }
}

void Track::level() {
    const std::size_t window = toSamples(LOUDNESS_WINDOW);
    double energy = 0;
    double mostEnergy = 0;
    double peak = 0;
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        // A sliding sum: the new sample's square comes in and the one leaving the window goes out.
        // A track shorter than the window is still averaged over all of it, and so counts as
        // quieter.
        energy += std::pow(_samples[i], 2) - (i < window ? 0 : std::pow(_samples[i - window], 2));
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(static_cast<double>(_samples[i])));
    }
    // The smaller gain wins, so neither limit is passed. A loudest window of 0.22 allows 0.5, but
    // a peak of 2 allows only 0.425. The track must hold some sound, as both limits divide by what
    // was measured.
    const double gain = std::min(LOUDNESS / std::sqrt(mostEnergy / static_cast<double>(window)), HIGHEST_PEAK / peak);
    for (float& sample : _samples) sample *= static_cast<float>(gain);
}

std::string Track::toMp3() const {
    const auto encoder = own(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), RATE);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_mode(encoder.get(), MONO);
    lame_set_brate(encoder.get(), KILOBITS);
    lame_set_bWriteVbrTag(encoder.get(), 0);
    if (lame_init_params(encoder.get()) < 0) fail("the MP3 encoder refuses its settings");

    std::vector<unsigned char> bytes(_samples.size() * 2 + ENCODER_RESERVE);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(encoder.get(), _samples.data(), _samples.data(),
                                                   static_cast<int>(_samples.size()), bytes.data(), room);
    // The encoder holds back its last frames until flushed; without this the end of the sound
    // would be lost. A negative body is an error code and is passed on to the check below.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, room - body);
    if (tail < 0) fail("the MP3 encoder failed with {}", tail);
    return {bytes.begin(), bytes.begin() + body + tail};
}

void Track::add(std::size_t index, double value) {
    // The gap up to the new index is filled with silence.
    if (index >= _samples.size()) _samples.resize(index + 1);
    _samples[index] += static_cast<float>(value);
}

} // namespace fennimar::bake
