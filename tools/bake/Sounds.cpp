/*
 * Builds each sound effect from decaying tones and filtered noise, all added onto one track. Small
 * builders for chips, bells, knocks and cards are combined by one function per effect, and a table
 * pairs these with the resource names. Each job plays its effect on a track of its own, then adds
 * echoes, sets the level and writes the MP3. Times are in seconds and pitches in hertz. Since the
 * level is set last for the whole track, gains matter only relative to others in the same effect.
 */
#include "tools/bake/Sounds.h"

#include <array>

#include "style/Resource.h"
#include "tools/bake/Output.h"
#include "tools/bake/Support.h"
#include "tools/bake/Track.h"

namespace fennimar::bake {
namespace {

constexpr double G4 = 392.0, C5 = 523.25, E5 = 659.26, G5 = 783.99, A5 = 880.0, C6 = 1046.5, E6 = 1318.5, G6 = 1568.0;
constexpr double ROOM = 0.16;

/// One clay chip landing on another.
void chip(Track& track, double start, double gain) {
    // Each chip gets its own pitch, so a run of them does not sound like one sample repeated. The
    // overtones avoid whole multiples, which would blend into a clear note.
    const double pitch = track.vary(2300, 3100);
    track.ring(start, pitch, 0.009, gain);
    track.ring(start, pitch * 1.59, 0.007, gain * 0.6);
    track.ring(start, pitch * 2.31, 0.004, gain * 0.35);
    track.ring(start, pitch * 0.27, 0.008, gain * 0.4);
    track.rustle(start, 0.008, 5000, 3500, 0.1, gain * 0.8);
}

// A chip comes at most half an interval late, so the chips keep their order. With 20 chips from
// 0.08 at 0.024 apart, the last lands between 0.536 and 0.548.
void chips(Track& track, double start, int count, double interval) {
    for (int i = 0; i < count; ++i) chip(track, start + interval * (i + track.vary(0, 0.5)), track.vary(0.55, 1));
}

// The higher partials are quieter and die sooner: a decay of 0.16 becomes 0.08 an octave up and
// 0.024 at the top.
void bell(Track& track, double start, double pitch, double decay, double gain) {
    track.ring(start, pitch, decay, gain);
    track.ring(start, pitch * 2, decay * 0.5, gain * 0.28);
    track.ring(start, pitch * 4.01, decay * 0.15, gain * 0.1);
}

/// A knuckle on the wooden rail.
void knock(Track& track, double start, double gain) {
    track.ring(start, 175, 0.028, gain);
    track.ring(start, 410, 0.018, gain * 0.8);
    track.ring(start, 870, 0.009, gain * 0.5);
    track.rustle(start, 0.014, 1900, 900, 0.1, gain);
}

void cardLanding(Track& track, double start, double gain) {
    track.rustle(start, 0.035, 3200, 1200, 0.05, gain * 1.6);
    track.ring(start, 210, 0.012, gain * 0.4);
}

void allIn(Track& track) {
    track.rustle(0, 0.5, 500, 1500, 0.6, 0.9);
    chips(track, 0.08, 20, 0.024);
    // The chord enters as the sweep ends at 0.5.
    for (const double pitch : {G4 / 2, G4, C5}) bell(track, 0.5, pitch, 0.16, 0.22);
    chips(track, 0.52, 4, 0.06);
}

void beep(Track& track) {
    bell(track, 0, A5, 0.08, 1);
    bell(track, 0.12, E6, 0.13, 0.9);
}

void buyIn(Track& track) {
    chips(track, 0, 8, 0.035);
    bell(track, 0.3, C6, 0.1, 0.35);
    bell(track, 0.38, G6, 0.16, 0.35);
}

void call(Track& track) {
    chips(track, 0, 3, 0.05);
}

void check(Track& track) {
    knock(track, 0, 1);
    knock(track, 0.14, 0.85);
}

void deal(Track& track) {
    // The noise swells for three quarters of its 0.12 seconds, and the card lands at 0.11, just
    // before it stops.
    track.rustle(0, 0.12, 1800, 4600, 0.75, 0.6);
    cardLanding(track, 0.11, 1);
}

void fold(Track& track) {
    track.rustle(0, 0.3, 2600, 600, 0.25, 1);
    cardLanding(track, 0.2, 0.25);
}

void raiseBet(Track& track) {
    chips(track, 0, 4, 0.04);
    chips(track, 0.22, 7, 0.03);
}

void shuffle(Track& track) {
    constexpr int CARDS = 30;
    for (int i = 0; i < CARDS; ++i) {
        const double progress = static_cast<double>(i) / CARDS;
        // The curve flattens towards the end, so the cards fall faster: the first gap is about 24
        // ms, the last about 13 ms. They also get louder, from 0.7 to almost 1.7.
        track.rustle(0.55 * progress * (1.3 - 0.3 * progress), 0.02, track.vary(2400, 4200), 1800, 0.1, 0.7 + progress);
    }
    track.rustle(0.6, 0.22, 1400, 3000, 0.5, 0.7);
    cardLanding(track, 0.84, 0.7);
}

void winner(Track& track) {
    double start = 0;
    for (const double pitch : {C5, E5, G5, C6}) {
        bell(track, start, pitch, 0.14, 0.8);
        start += 0.095;
    }
    // After four notes `start` is 0.38, so the closing chord sounds at 0.44 and the chips follow
    // from 0.48.
    for (const double pitch : {C5, G5, C6, E6}) bell(track, start + 0.06, pitch, 0.26, 0.45);
    chips(track, start + 0.1, 9, 0.05);
}

struct Sound {
    const char* name;
    void (*play)(Track&);
};

using namespace Resource;
// A new effect needs its function, its entry here and the count in the array's type.
constexpr std::array<Sound, 10> EFFECTS{{{SFX_ALLIN, allIn},
                                         {SFX_BEEP, beep},
                                         {SFX_BUYIN, buyIn},
                                         {SFX_CALL, call},
                                         {SFX_CHECK, check},
                                         {SFX_DEAL, deal},
                                         {SFX_FOLD, fold},
                                         {SFX_RAISE, raiseBet},
                                         {SFX_SHUFFLE, shuffle},
                                         {SFX_WINNER, winner}}};

} // namespace

void bakeSounds(Output& output) {
    std::vector<Job> jobs;
    jobs.reserve(EFFECTS.size());
    for (const auto& sound : EFFECTS) {
        jobs.emplace_back([&] {
            Track track;
            sound.play(track);
            // Echoes raise the peaks and lengthen the track, so they must be in place before the
            // level is measured.
            track.reverberate(ROOM);
            track.level();
            output.write(fmt::format("sfx_yolt/{}.mp3", sound.name), track.toMp3());
        });
    }
    runInParallel(jobs);
}

} // namespace fennimar::bake
