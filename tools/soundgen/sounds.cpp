// Every sound of the game and its recipe. The table at the bottom names each sound, its
// exact length and whether it loops; the recipes above it build the sound from the
// toolkit in synth/. See README.md for how to add one.

#include "sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "synth/effects.h"
#include "synth/envelope.h"
#include "synth/filter.h"
#include "synth/gestures.h"
#include "synth/instrument.h"
#include "synth/noise.h"
#include "synth/oscillator.h"
#include "synth/sequencer.h"

namespace soundgen {
namespace {

using I = Instrument;

double hz(const char* pitch) { return midi_to_hz(parse_pitch(pitch)); }

Signal note(Instrument instrument, const char* pitch, double held, double velocity = 0.8) {
    return render_note(instrument, hz(pitch), held, velocity);
}

// Level of a pour over its length: the stream arrives quickly, then thins out over the
// last `taper` seconds.
double pour_level(double t, double length, double taper) {
    const double in = std::sin(0.5 * kPi * std::min(1.0, t / 0.12));
    if (t < length - taper) return in;
    const double k = std::min(1.0, (t - (length - taper)) / taper);
    return in * std::pow(std::cos(0.5 * kPi * k), 2.0);
}

// Calls `make(t)` at irregular times from `from` to `to`, `mean_gap` seconds apart on average.
template <class Make>
void scatter(Noise& rnd, double from, double to, double mean_gap, Make make) {
    for (double t = from + rnd.gap(mean_gap); t < to; t += rnd.gap(mean_gap)) make(t);
}

// Sparse random impulses (`rate` a second) of random size: the raw grains of powder,
// fizz and creaks before they are filtered into shape.
Signal grains(std::uint64_t seed, std::size_t samples, double rate) {
    Noise rnd(seed);
    Signal s(samples, 0.0);
    const double p = rate / kSampleRate;
    for (double& x : s) {
        if (rnd.uniform(0.0, 1.0) < p) {
            const double a = rnd.uniform(0.2, 1.0);
            x = (rnd.white() < 0.0 ? -a : a) * a;
        }
    }
    return s;
}

// ---- music ----------------------------------------------------------------------------

Signal title_jingle(double seconds) {
    constexpr double kBpm = 150.0;
    Signal out(samples_for(seconds + 1.0), 0.0);
    // A run up the C major chord that lands on a ringing top C with the full chord under it.
    const Part melody = parse_part("G4/0.5 C5/0.5 E5/0.5 G5/0.75 E5/0.25 G5/0.5 C6/3", 0.8);
    play(out, melody, I::kBell, kBpm, 0.55);
    play(out, melody, I::kPluck, kBpm, 0.22);
    play(out, parse_part("C3/1.5 G2/1.5 C3/2.6"), I::kBass, kBpm, 0.32);
    play(out, parse_part("r/3 C4+E4+G4+C5/2.6@0.7"), I::kPad, kBpm, 0.32, 0.0, 1.0);
    play(out, parse_part("r/3 G6/0.25@0.4 C7/2@0.5"), I::kGlock, kBpm, 0.16);
    out = reverb(out, 0.45, 0.22);
    set_length(out, seconds);
    fade_out(out, 0.35);
    return out;
}

// 105 bpm puts a beat on exactly 25200 samples, so every bar (and the loop point) falls on
// a whole sample.
constexpr double kMenuBpm = 105.0;
constexpr int kMenuBars = 8;
constexpr double kMenuSeconds = kMenuBars * 4 * 60.0 / kMenuBpm;

struct Chord {
    const char* bass_root;
    const char* bass_fifth;
    std::array<const char*, 3> arp;  // low, middle, high
};

Signal menu_music(double seconds) {
    const std::size_t loop = samples_for(seconds);
    const double beat = 60.0 / kMenuBpm;
    constexpr std::array<Chord, kMenuBars> kChords = {{
        {"C3", "G2", {"C4", "E4", "G4"}},  // C
        {"A2", "E3", {"C4", "E4", "A4"}},  // Am
        {"F2", "C3", {"C4", "F4", "A4"}},  // F
        {"G2", "D3", {"B3", "D4", "G4"}},  // G
        {"C3", "G2", {"C4", "E4", "G4"}},  // C
        {"A2", "E3", {"C4", "E4", "A4"}},  // Am
        {"D3", "A2", {"D4", "F4", "A4"}},  // Dm
        {"G2", "D3", {"B3", "D4", "G4"}},  // G, leading back to the top
    }};
    const Part melody = parse_part(
        "G4/0.5 C5/0.5 E5/1 D5/0.5 C5/0.5 E5/1 "
        "A5/1.5 G5/0.5 E5/1 C5/1 "
        "F5/0.5 E5/0.5 F5/0.5 A5/0.5 G5/1 F5/1 "
        "E5/0.5 D5/0.5 B4/1 D5/1.5 r/0.5 "
        "G4/0.5 C5/0.5 E5/1 G5/0.5 E5/0.5 C6/1 "
        "B5/0.5 A5/0.5 E5/1 C5/1 E5/1 "
        "F5/1 A5/0.5 F5/0.5 D5/1 F5/1 "
        "D5/0.5 E5/0.5 D5/0.5 B4/0.5 A4/0.5 B4/0.5 r/1",
        0.75);
    std::string arp, bass, pads;
    for (const Chord& c : kChords) {
        const auto [bottom, middle, top] = c.arp;
        for (int half = 0; half < 2; ++half) {
            arp += std::string(bottom) + "/0.5@0.7 " + top + "/0.5@0.5 " + middle + "/0.5@0.6 " + top +
                   "/0.5@0.5 ";
        }
        bass += std::string(c.bass_root) + "/1.5 " + c.bass_root + "/0.5@0.55 " + c.bass_fifth + "/1 " +
                c.bass_root + "/1@0.7 ";
        pads += std::string(bottom) + "+" + middle + "+" + top + "/4 ";
    }
    const Part arp_part = parse_part(arp), bass_part = parse_part(bass), pad_part = parse_part(pads, 0.6);
    for (const Part* p : {&melody, &arp_part, &bass_part, &pad_part}) {
        if (std::abs(p->beats - kMenuBars * 4) > 1e-9) {
            throw std::logic_error("menu_music: a part is " + std::to_string(p->beats) + " beats, not " +
                                   std::to_string(kMenuBars * 4));
        }
    }

    // Rendered with room for tails, then folded so they ring on over the loop point.
    const std::size_t total = loop + samples_for(3.0);
    Signal tune(total, 0.0), low(total, 0.0), drums(total, 0.0);
    play(tune, melody, I::kBell, kMenuBpm, 0.42);
    play(tune, melody, I::kPluck, kMenuBpm, 0.36);
    play(tune, arp_part, I::kPluck, kMenuBpm, 0.16);
    play(tune, pad_part, I::kPad, kMenuBpm, 0.1, 0.0, 0.98);
    play(low, bass_part, I::kBass, kMenuBpm, 0.32);

    // Shaker on the eighths (lifted off-beats) and a soft kick on beats one and three.
    for (int e = 0; e < kMenuBars * 8; ++e) {
        Signal hit = white_noise(samples_for(0.09), 1000 + static_cast<std::uint64_t>(e));
        for (std::size_t i = 0; i < hit.size(); ++i) hit[i] *= strike(seconds_of(i), 0.006, 0.07);
        hit = soften(bandpass(highpass(hit, 4000.0), 7500.0, 0.8), 11000.0);
        mix_into(drums, hit, e * 0.5 * beat, e % 2 ? 0.3 : 0.18);
        if (e % 4 == 0) {
            mix_into(drums, blip(Wave::kSine, 140.0, 55.0, 0.07, 0.003, 0.25, 0.3), e * 0.5 * beat, 0.28);
        }
    }

    tune = reverb(echo(tune, 0.75 * beat, 0.3, 0.22, 3000.0), 0.55, 0.3);
    drums = reverb(drums, 0.3, 0.12);
    Signal all(total, 0.0);
    mix_at(all, tune, 0);
    mix_at(all, low, 0);
    mix_at(all, drums, 0);
    return fold_loop(all, loop);
}

// ---- interface ------------------------------------------------------------------------

Signal button_click(double seconds) {
    Signal out = blip(Wave::kSine, 1000.0, 380.0, 0.03, 0.001, 0.1, seconds);
    mix_into(out, tick(11, 2200.0, 1.5, 0.01), 0.0, 0.08);
    return lowpass(out, 6000.0);
}

Signal popup(double seconds) {
    Signal out(samples_for(seconds));
    Oscillator a(Wave::kSine), b(Wave::kSine);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds_of(i);
        // A fast wobble that settles as the pitch rises: the "bubbly" part of the bloop.
        const double f = glide(260.0, 900.0, t, 0.24) *
                         (1.0 + 0.06 * std::sin(2.0 * kPi * 22.0 * t) * std::exp(-t / 0.15));
        out[i] = (a.next(f) + 0.25 * b.next(2.0 * f)) * strike(t, 0.012, 0.34);
    }
    return out;
}

Signal not_yet(double seconds) {  // a soft falling "uh-uh": locked, not yet
    Signal out(samples_for(seconds), 0.0);
    mix_into(out, note(I::kMarimba, "E5", 0.12, 0.8), 0.0);
    mix_into(out, note(I::kMarimba, "B4", 0.2, 0.8), 0.13);
    set_length(out, seconds);
    return lowpass(out, 5000.0);
}

Signal fanfare(double seconds) {  // all five made: a bright run up to a held chord
    constexpr double kBpm = 160.0;
    Signal out(samples_for(seconds + 1.0), 0.0);
    const Part lead = parse_part("C5/0.5 E5/0.5 G5/0.5 C6/0.5 G5/0.5 C6/0.5 E6/3", 0.85);
    play(out, lead, I::kBell, kBpm, 0.5);
    play(out, lead, I::kPluck, kBpm, 0.25);
    play(out, parse_part("C3/1 G2/1 C3/1 E3/3"), I::kBass, kBpm, 0.3);
    play(out, parse_part("r/3 C4+E4+G4+C5/3@0.7"), I::kPad, kBpm, 0.3, 0.0, 1.0);
    play(out, parse_part("r/3 C7/0.25@0.4 E7/0.25@0.4 G7/2@0.5"), I::kGlock, kBpm, 0.15);
    out = reverb(out, 0.45, 0.22);
    set_length(out, seconds);
    fade_out(out, 0.4);
    return out;
}

Signal button_1(double seconds) {  // wooden tap
    Signal out = note(I::kMarimba, "C6", 0.08, 0.9);
    mix_into(out, note(I::kMarimba, "C5", 0.08, 0.5), 0.0, 0.3);
    set_length(out, seconds);
    return out;
}

Signal button_2(double seconds) {  // rising boop
    Signal out = blip(Wave::kSine, 620.0, 880.0, 0.05, 0.003, 0.15, seconds);
    mix_into(out, blip(Wave::kSine, 1240.0, 1760.0, 0.05, 0.003, 0.08, seconds), 0.0, 0.15);
    return out;
}

Signal button_3(double seconds) {  // toy "bip" with a quick flutter
    Signal out(samples_for(seconds));
    Oscillator osc(Wave::kSoftSquare);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds_of(i);
        out[i] = osc.next(hz("B5") * (1.0 + 0.03 * std::sin(2.0 * kPi * 35.0 * t))) * strike(t, 0.003, 0.12);
    }
    return lowpass(out, 3000.0);
}

Signal button_4(double seconds) {  // two-note pluck
    Signal out(samples_for(seconds), 0.0);
    mix_into(out, note(I::kPluck, "G5", 0.05, 0.8), 0.0);
    mix_into(out, note(I::kPluck, "C6", 0.12, 0.9), 0.07);
    return out;
}

Signal button_5(double seconds) {  // little bell
    Signal out = note(I::kBell, "D6", 0.1, 0.8);
    mix_into(out, note(I::kBell, "A6", 0.05, 0.4), 0.0, 0.2);
    set_length(out, seconds);
    return out;
}

Signal win_1(double seconds) {  // C major bell arpeggio
    Signal out(samples_for(seconds + 0.5), 0.0);
    const Part run = parse_part("C5/0.25 E5/0.25 G5/0.25 C6/2@0.9");
    play(out, run, I::kBell, 160.0, 0.5);
    play(out, run, I::kPluck, 160.0, 0.25);
    out = reverb(out, 0.4, 0.2);
    set_length(out, seconds);
    fade_out(out, 0.15);
    return out;
}

Signal win_2(double seconds) {  // glockenspiel run up G major
    Signal out(samples_for(seconds + 0.5), 0.0);
    play(out, parse_part("G5/0.25 A5/0.25 B5/0.25 C6/0.25 D6/0.25 E6/0.25 F#6/0.25 G6/2@0.9", 0.6), I::kGlock,
         400.0, 0.5);
    play(out, parse_part("r/1.75 G4+D5/2@0.6"), I::kPluck, 400.0, 0.35);
    out = reverb(out, 0.45, 0.25);
    set_length(out, seconds);
    fade_out(out, 0.15);
    return out;
}

Signal win_3(double seconds) {  // "ta-da!"
    Signal out(samples_for(seconds + 0.5), 0.0);
    play(out, parse_part("G4+C5+E5/0.4@0.7 C5+E5+G5+C6/1.8@0.9"), I::kHorn, 150.0, 0.3);
    play(out, parse_part("r/0.4 C3/1.8"), I::kBass, 150.0, 0.4);
    play(out, parse_part("r/0.4 C7/1@0.5"), I::kGlock, 150.0, 0.15);
    out = soften(reverb(out, 0.4, 0.2), 7000.0);
    set_length(out, seconds);
    fade_out(out, 0.12);
    return out;
}

Signal win_4(double seconds) {  // high E major twinkle with echoes
    Signal out(samples_for(seconds + 0.3), 0.0);
    play(out, parse_part("E6/0.33 G#6/0.33 B6/0.33 E7/1.5@0.7", 0.6), I::kBell, 240.0, 0.5);
    mix_into(out, whoosh(41, 0.5, 6000.0, 9000.0, 2.0, 0.5), 0.08, 0.035);
    out = soften(echo(out, 0.09, 0.35, 0.4, 5000.0), 11000.0);
    set_length(out, seconds);
    fade_out(out, 0.12);
    return out;
}

Signal win_5(double seconds) {  // swung marimba D major
    Signal out(samples_for(seconds + 0.4), 0.0);
    const Part tune = parse_part("D5/0.375 F#5/0.125 A5/0.375 D6+F#6/1.5@0.9");
    play(out, tune, I::kMarimba, 150.0, 0.5);
    play(out, parse_part("r/0.875 D4+A4/1.5@0.6"), I::kPluck, 150.0, 0.3);
    out = reverb(out, 0.5, 0.3);
    set_length(out, seconds);
    fade_out(out, 0.12);
    return out;
}

Signal entry(double seconds) {
    Signal out = whoosh(21, seconds, 400.0, 2800.0, 1.1, 0.65);
    mix_into(out, whoosh(22, seconds, 250.0, 900.0, 0.7, 0.6), 0.0, 0.5);
    return soften(out, 7000.0);
}

Signal add_ingredients(double seconds) {  // "da-da-daa!"
    Signal out(samples_for(seconds), 0.0);
    constexpr std::array<std::pair<const char*, double>, 3> kNotes = {
        {{"E5", 0.1}, {"G5", 0.1}, {"C6", 0.3}}};
    for (std::size_t k = 0; k < kNotes.size(); ++k) {
        const double f = hz(kNotes[k].first);
        const double ring = kNotes[k].second;
        // Each note scoops up into pitch, like a playful voice.
        Signal n = blip(Wave::kSoftSquare, f * 0.94, f, 0.03, 0.003, ring, ring + 0.05);
        mix_into(out, n, 0.14 * static_cast<double>(k), 0.4);
        mix_into(out, render_note(I::kPluck, f, ring, 0.7), 0.14 * static_cast<double>(k), 0.5);
    }
    return lowpass(out, 3200.0);
}

Signal pick_up(double seconds) {
    Signal out = blip(Wave::kSine, 520.0, 1250.0, 0.07, 0.003, 0.1, seconds);
    mix_into(out, blip(Wave::kSine, 1040.0, 2500.0, 0.07, 0.003, 0.05, seconds), 0.0, 0.12);
    return out;
}

Signal put_down(double seconds) {
    Signal out = blip(Wave::kSine, 700.0, 260.0, 0.08, 0.002, 0.16, seconds);
    scale(out, 0.7);
    mix_into(out, blip(Wave::kSine, 160.0, 80.0, 0.05, 0.002, 0.1, seconds), 0.0, 0.6);
    mix_into(out, tick(12, 900.0, 1.0, 0.02), 0.0, 0.15);
    return out;
}

Signal sparkle(double seconds) {
    Signal out(samples_for(seconds + 0.3), 0.0);
    play(out, parse_part("E7/0.5@0.6 B6/0.5@0.5 G#7/0.5@0.5 E7/2@0.6"), I::kBell, 400.0, 0.5);
    mix_into(out, whoosh(91, 0.3, 7000.0, 10000.0, 2.0, 0.3), 0.0, 0.05);
    out = soften(echo(out, 0.055, 0.4, 0.5, 6000.0), 11000.0);
    set_length(out, seconds);
    fade_out(out, 0.1);
    return out;
}

Signal flavor(double seconds) {
    Signal out(samples_for(seconds + 0.5), 0.0);
    // A rising run of glockenspiel notes up the C pentatonic scale that speeds up as it goes.
    constexpr std::array<const char*, 13> kScale = {"C6", "D6", "E6", "G6", "A6", "C7", "D7",
                                                    "E7", "G7", "A7", "C8", "D8", "E8"};
    for (std::size_t k = 0; k < kScale.size(); ++k) {
        const double x = static_cast<double>(k) / static_cast<double>(kScale.size() - 1);
        const double t = 0.55 * std::pow(x, 0.75);
        mix_into(out, note(I::kGlock, kScale[k], 0.05, 0.5 + 0.3 * x), t, 0.35 * (1.0 - 0.5 * x));
    }
    mix_into(out, whoosh(71, 0.75, 2500.0, 9000.0, 4.0, 0.7), 0.0, 0.12);
    out = reverb(echo(out, 0.07, 0.3, 0.3, 7000.0), 0.4, 0.2);
    set_length(out, seconds);
    fade_out(out, 0.15);
    return out;
}

Signal mix_swirl(double seconds) {  // magic swirl as the mixing starts
    Signal out(samples_for(seconds + 0.6), 0.0);
    const std::size_t n = samples_for(seconds);
    Noise noise(41);
    Svf band(1000.0, 5.0);
    Oscillator tone(Wave::kSine);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_of(i);
        // The noise band circles four times a second while it climbs: a swirl.
        band.set(1200.0 * std::pow(2.0, 1.2 * t) * (1.0 + 0.35 * std::sin(2.0 * kPi * 4.0 * t)), 5.0);
        out[i] += 0.5 * band.process(noise.white()).band * swell(t, 0.95 * seconds, 0.45);
        out[i] += 0.12 *
                  tone.next(glide(500.0, 1500.0, t, 0.8) * (1.0 + 0.01 * std::sin(2.0 * kPi * 6.0 * t))) *
                  swell(t, 0.9 * seconds, 0.5);
    }
    constexpr std::array<const char*, 11> kScale = {"C6", "D6", "E6", "G6", "A6", "C7",
                                                    "D7", "E7", "G7", "A7", "C8"};
    mix_into(out, note(I::kGlock, "E6", 0.03, 0.5), 0.0, 0.15);
    Noise rnd(42);
    scatter(rnd, 0.0, 0.8 * seconds, 0.035, [&](double t) {
        const double climb = t / (0.8 * seconds) * 6.0;
        const int k = std::clamp(static_cast<int>(climb + rnd.uniform(0.0, 5.0)), 0,
                                 static_cast<int>(kScale.size()) - 1);
        mix_into(out, note(I::kGlock, kScale[static_cast<std::size_t>(k)], 0.03, 0.5), t,
                 0.22 * swell(t, 0.85 * seconds, 0.4));
    });
    out = reverb(out, 0.5, 0.35);
    set_length(out, seconds);
    fade_out(out, 0.15);
    return out;
}

// ---- kitchen --------------------------------------------------------------------------

Signal stir(double seconds) {
    constexpr double kTurn = 1.0;  // one circle of the spoon a second; divides the loop
    const std::size_t loop = samples_for(seconds);
    const std::size_t overlap = samples_for(0.25);
    const std::size_t n = loop + overlap;
    Noise noise(31);
    Svf scrape(1800.0, 2.0), goo(300.0, 0.8);
    const Signal rough = wander(32, n, 60.0, 0.6);
    Signal out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_of(i);
        const double angle = 2.0 * kPi * t / kTurn;
        // The spoon scrapes hardest on one side of the bowl and pushes the mixture on the other.
        const double motion = 0.5 + 0.5 * std::sin(angle);
        scrape.set(1500.0 + 700.0 * std::sin(angle + 0.6), 2.0);
        const double s = scrape.process(noise.white()).band * (0.25 + 0.75 * motion * motion) * rough[i];
        const double g = goo.process(noise.white()).low * (0.4 + 0.6 * (0.5 + 0.5 * std::cos(angle)));
        out[i] = 0.6 * s + 0.8 * g;
    }
    // Squelches of the thick mixture.
    Noise rnd(33);
    scatter(rnd, 0.0, seconds_of(n) - 0.12, 0.3, [&](double t) {
        const double f = rnd.uniform(180.0, 320.0);
        mix_into(out, bubble(f, rnd.uniform(0.06, 0.1), 0.5), t, 0.25);
    });
    return crossfade_loop(soften(out, 6000.0), loop, overlap);
}

Signal pour_water(double seconds) {  // bubbly water
    const std::size_t n = samples_for(seconds);
    Signal out(n);
    Noise noise(51);
    Svf stream(2600.0, 0.9), body(700.0, 1.2);
    const Signal w = wander(52, n, 6.0, 0.35);
    for (std::size_t i = 0; i < n; ++i) {
        const double lvl = pour_level(seconds_of(i), seconds, 0.5);
        const double a = noise.white(), b = noise.white();
        out[i] = (0.15 * stream.process(a).band + 0.15 * body.process(b).band) * w[i] * lvl;
    }
    Noise rnd(53);
    scatter(rnd, 0.03, seconds - 0.1, 0.025, [&](double t) {
        const double f = rnd.uniform(600.0, 1800.0);
        const double ring = rnd.uniform(0.02, 0.05);
        const double rise = rnd.uniform(0.4, 1.0);
        mix_into(out, bubble(f, ring, rise), t, 0.35 * pour_level(t, seconds, 0.6) * rnd.uniform(0.4, 1.0));
    });
    return soften(out, 7000.0);
}

Signal pour_bottle(double seconds) {  // glug-glug from a bottle
    const std::size_t n = samples_for(seconds);
    Signal out(n);
    Noise noise(61);
    Svf stream(1500.0, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = 0.12 * stream.process(noise.white()).band * pour_level(seconds_of(i), seconds, 0.6);
    }
    Noise rnd(62);
    for (double t = 0.05; t < seconds - 0.35; t += 0.2 + rnd.uniform(0.0, 0.08)) {
        // Each glug is air bubbling up into the bottle: a big low bubble, a smaller one, and
        // the throat of the bottle resonating.
        const double lvl = pour_level(t, seconds, 0.6);
        const double f = rnd.uniform(240.0, 360.0);
        mix_into(out, bubble(f, 0.12, 0.8), t, 0.7 * lvl);
        mix_into(out, bubble(f * 1.9, 0.06, 0.5), t + 0.02, 0.25 * lvl);
        mix_into(out, whoosh(63 + static_cast<std::uint64_t>(t * 100), 0.08, 700.0, 500.0, 3.0, 0.2), t,
                 0.3 * lvl);
    }
    return soften(out, 5000.0);
}

// A thick bubble: a triangle is fuller than a sine, so it reads as heavier.
Signal gloop(double pitch_hz, double ring) {
    return lowpass(blip(Wave::kTriangle, pitch_hz * 0.85, pitch_hz * 1.35, ring, 0.004, ring, ring), 1200.0);
}

Signal pour_wax(double seconds) {  // thick, slow, gloopy
    const std::size_t n = samples_for(seconds);
    Signal out(n);
    Noise noise(71);
    OnePole lp(450.0);
    Svf body(300.0, 1.5);
    const Signal w = wander(72, n, 2.0, 0.4);
    for (std::size_t i = 0; i < n; ++i) {
        const double a = noise.white(), b = noise.white();
        const double x = 0.5 * lp.lowpass(a) + 0.2 * body.process(b).band;
        out[i] = x * w[i] * pour_level(seconds_of(i), seconds, 0.7);
    }
    Noise rnd(73);
    scatter(rnd, 0.05, seconds - 0.4, 0.28, [&](double t) {
        const double f = rnd.uniform(160.0, 280.0);
        mix_into(out, gloop(f, rnd.uniform(0.16, 0.26)), t, 0.8 * pour_level(t, seconds, 0.7));
    });
    return soften(out, 2500.0);
}

Signal pour_glycerine(double seconds) {  // silky syrup with slow fat drips
    const std::size_t n = samples_for(seconds);
    Signal out(n);
    Noise noise(81);
    OnePole lp(1100.0);
    Svf band(900.0, 1.5);
    const Signal w = wander(82, n, 1.5, 0.25);
    for (std::size_t i = 0; i < n; ++i) {
        const double a = noise.white(), b = noise.white();
        const double x = 0.3 * lp.lowpass(a) + 0.2 * band.process(b).band;
        out[i] = x * w[i] * pour_level(seconds_of(i), seconds, 0.6);
    }
    Noise rnd(83);
    // The syrup stretches into a thread before it lets go: a slow falling whistle.
    scatter(rnd, 0.2, seconds - 0.6, 0.7, [&](double t) {
        mix_into(out, blip(Wave::kSine, 900.0, 500.0, 0.25, 0.03, 0.3, 0.3), t,
                 0.15 * pour_level(t, seconds, 0.6));
    });
    scatter(rnd, 0.1, seconds - 0.1, 0.4,
            [&](double t) { mix_into(out, bubble(rnd.uniform(400.0, 650.0), 0.07, 1.2), t, 0.5); });
    return soften(out, 4000.0);
}

Signal pour_oil(double seconds) {  // thin smooth trickle
    const std::size_t n = samples_for(seconds);
    Signal out(n);
    Noise noise(91);
    Svf thread(1900.0, 3.5), shine(4200.0, 2.0);
    const Signal flutter = wander(92, n, 14.0, 0.5);
    for (std::size_t i = 0; i < n; ++i) {
        const double a = noise.white(), b = noise.white();
        const double x = 0.5 * thread.process(a).band + 0.1 * shine.process(b).band;
        out[i] = x * flutter[i] * pour_level(seconds_of(i), seconds, 0.5);
    }
    Noise rnd(93);
    scatter(rnd, 0.1, seconds - 0.05, 0.16,
            [&](double t) { mix_into(out, bubble(rnd.uniform(1200.0, 1800.0), 0.012, 0.6), t, 0.15); });
    return soften(out, 7000.0);
}

Signal pour_coconut(double seconds) {  // soft creamy blops
    const std::size_t n = samples_for(seconds);
    Signal out(n);
    Noise noise(101);
    OnePole lp(800.0);
    const Signal w = wander(102, n, 3.0, 0.4);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = 0.35 * lp.lowpass(noise.white()) * w[i] * pour_level(seconds_of(i), seconds, 0.6);
    }
    Noise rnd(103);
    scatter(rnd, 0.05, seconds - 0.3, 0.22, [&](double t) {
        const double f = rnd.uniform(330.0, 460.0);
        const double lvl = pour_level(t, seconds, 0.6);
        mix_into(out, blip(Wave::kSine, f, f * 0.55, 0.05, 0.003, 0.09, 0.1), t, 0.6 * lvl);
        mix_into(out, whoosh(104 + static_cast<std::uint64_t>(t * 100), 0.05, 1400.0, 1000.0, 2.0, 0.2),
                 t + 0.01, 0.2 * lvl);
    });
    return soften(out, 4000.0);
}

Signal pour_bowl(double seconds) {  // a wide gush out of a bowl
    const std::size_t n = samples_for(seconds);
    Signal out(n);
    Noise noise(111);
    Svf sheet(2500.0, 0.6), body(700.0, 0.8);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_of(i);
        // Most of the liquid comes over the rim at once, then it settles into a slosh.
        const double gush = 0.6 + 0.4 * std::exp(-t / 0.5);
        const double slosh = 1.0 + 0.25 * std::sin(2.0 * kPi * 2.5 * t);
        const double a = noise.white(), b = noise.white();
        const double x = 0.3 * sheet.process(a).low + 0.3 * body.process(b).band;
        out[i] = x * gush * slosh * pour_level(t, seconds, 0.7);
    }
    Noise rnd(112);
    scatter(rnd, 0.03, seconds - 0.2, 0.04, [&](double t) {
        const double f = rnd.uniform(400.0, 1100.0);
        mix_into(out, bubble(f, rnd.uniform(0.03, 0.06), 0.7), t, 0.2 * pour_level(t, seconds, 0.7));
    });
    return soften(out, 6000.0);
}

Signal pour_powder(double seconds) {  // dry powdery sprinkle
    const std::size_t n = samples_for(seconds);
    const Signal raw = grains(121, n, 1500.0);
    Svf low_grit(3500.0, 1.2), high_grit(7000.0, 1.5), hiss(6000.0, 0.7);
    Noise noise(122);
    Signal out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_of(i);
        // The shaker hand moves about five times a second.
        const double shake = 0.7 + 0.3 * std::sin(2.0 * kPi * 5.0 * t);
        const double g = low_grit.process(raw[i]).band + 0.6 * high_grit.process(raw[i]).band;
        out[i] = (0.9 * g + 0.04 * hiss.process(noise.white()).band) * shake * pour_level(t, seconds, 0.6);
    }
    return soften(out, 8000.0);
}

Signal pour_alcohol(double seconds) {  // thin fizzy trickle
    const std::size_t n = samples_for(seconds);
    const Signal fizz_raw = grains(131, n, 900.0);
    Svf thread(3200.0, 2.5), fizz(8000.0, 2.0);
    Noise noise(132);
    const Signal flutter = wander(133, n, 18.0, 0.5);
    Signal out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double lvl = pour_level(seconds_of(i), seconds, 0.5);
        out[i] =
            (0.4 * thread.process(noise.white()).band * flutter[i] + 0.25 * fizz.process(fizz_raw[i]).band) *
            lvl;
    }
    Noise rnd(134);
    scatter(rnd, 0.05, seconds - 0.05, 0.025, [&](double t) {
        const double f = rnd.uniform(2500.0, 4200.0);
        mix_into(out, bubble(f, rnd.uniform(0.006, 0.012), 0.5), t, 0.12 * pour_level(t, seconds, 0.5));
    });
    return soften(out, 9000.0);
}

Signal oven_hum(double seconds) {
    const std::size_t loop = samples_for(seconds);
    const std::size_t overlap = samples_for(0.3);
    // The fan: a noise texture, joined into the loop by a crossfade.
    Signal fan(loop + overlap);
    Noise noise(141);
    Svf rumble(260.0, 1.2);
    OnePole air(900.0);
    for (std::size_t i = 0; i < fan.size(); ++i) {
        const double t = seconds_of(i);
        const double breathe =
            1.0 + 0.1 * std::sin(2.0 * kPi * 2.0 * t / seconds);  // period divides the loop
        const double a = noise.white(), b = noise.white();
        fan[i] = (0.5 * rumble.process(a).band + 0.25 * air.lowpass(b)) * breathe;
    }
    Signal out = crossfade_loop(soften(fan, 1500.0), loop, overlap);
    // The element's hum: 100 Hz and harmonics fit a whole number of cycles in 4.2 s.
    add_partial(out, 0, loop, 100.0, 0.05, 0.0);
    add_partial(out, 0, loop, 200.0, 0.035, 0.0);
    add_partial(out, 0, loop, 300.0, 0.015, 0.0);
    // The timer: tick-tock, twelve a loop, folded so the last one's ring wraps to the start.
    Signal ticks(loop + samples_for(0.2), 0.0);
    for (int k = 0; k < 12; ++k) {
        const double t = k * seconds / 12.0;
        const bool tock = k % 2 == 1;
        mix_into(ticks, tick(150 + static_cast<std::uint64_t>(k), tock ? 2300.0 : 3100.0, 6.0, 0.025), t,
                 0.3);
        mix_into(ticks, tick(170 + static_cast<std::uint64_t>(k), tock ? 800.0 : 950.0, 3.0, 0.02), t, 0.15);
    }
    mix_at(out, fold_loop(ticks, loop), 0);
    return out;
}

Signal oven_ding(double seconds) {
    const std::size_t n = samples_for(seconds);
    Signal out(n, 0.0);
    const double f = hz("E6");
    add_partial(out, 0, n, f, 1.0, 3.5);
    // Slightly out of round, like a real bell: the two halves beat slowly.
    add_partial(out, 0, n, f * 1.003, 0.5, 3.8);
    add_partial(out, 0, n, f * 2.76, 0.22, 9.0);
    add_partial(out, 0, n, f * 5.4, 0.05, 18.0);
    fade_in(out, 0.001);
    mix_into(out, tick(161, 5000.0, 1.0, 0.005), 0.0, 0.06);
    return out;
}

Signal oven_open(double seconds) {
    Signal out(samples_for(seconds), 0.0);
    // Creak: a hinge sticking and slipping, faster as the door swings.
    constexpr double kCreak = 0.26;
    Signal pulses(samples_for(kCreak + 0.05), 0.0);  // room for the wood to stop ringing
    Noise rnd(171);
    for (double t = 0.0; t < kCreak;) {
        pulses[samples_for(t)] = 0.35 + 0.65 * swell(t, kCreak, 0.5);
        t += 1.0 / (glide(70.0, 150.0, t, kCreak) * rnd.uniform(0.85, 1.15));
    }
    Signal creak = bandpass(pulses, 650.0, 8.0);
    const Signal mid = bandpass(pulses, 1400.0, 6.0), top = bandpass(pulses, 2300.0, 5.0);
    mix_at(creak, mid, 0, 0.7);
    mix_at(creak, top, 0, 0.35);
    creak = soften(creak, 3500.0);
    normalize(creak, 0.0);
    mix_at(out, creak, 0, 0.6);
    // Clack: the door reaching its stop.
    mix_into(out, tick(172, 1300.0, 3.0, 0.04), 0.28, 0.3);
    mix_into(out, tick(173, 2600.0, 4.0, 0.02), 0.28, 0.1);
    mix_into(out, blip(Wave::kSine, 220.0, 150.0, 0.03, 0.001, 0.06, 0.08), 0.28, 0.5);
    return out;
}

Signal oven_close(double seconds) {
    Signal out = blip(Wave::kSine, 150.0, 65.0, 0.08, 0.003, 0.34, seconds);
    scale(out, 0.9);
    mix_into(out, blip(Wave::kTriangle, 300.0, 130.0, 0.08, 0.003, 0.12, seconds), 0.0, 0.2);
    Signal thump = white_noise(samples_for(0.08), 181);
    for (std::size_t i = 0; i < thump.size(); ++i) thump[i] *= strike(seconds_of(i), 0.002, 0.05);
    mix_into(out, lowpass(thump, 700.0), 0.0, 0.5);
    mix_into(out, tick(182, 1900.0, 5.0, 0.02), 0.045, 0.15);  // the latch
    return out;
}

Signal spray(double seconds) {
    const std::size_t n = samples_for(seconds);
    Noise noise(191);
    Svf cut(2200.0, 0.7), band(5200.0, 0.8);
    Signal out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_of(i);
        const Adsr env{0.015, 0.3, 0.7, 0.1};
        const double x = band.process(cut.process(noise.white()).high).band;
        out[i] = x * env.at(t, 0.38);
    }
    mix_at(out, whoosh(192, 0.08, 1500.0, 1500.0, 1.0, 0.2), 0, 0.3);  // the first "p" of the psst
    return soften(out, 9000.0);
}

Signal lid(double seconds) {
    Signal out(samples_for(seconds), 0.0);
    mix_into(out, tick(201, 2500.0, 6.0, 0.012), 0.0, 0.35);  // the cap catching its thread
    mix_into(out, tick(202, 3400.0, 5.0, 0.03), 0.04, 0.9);   // snap
    mix_into(out, blip(Wave::kSine, 900.0, 650.0, 0.01, 0.0008, 0.15, 0.16), 0.04, 0.45);  // the hollow cap
    mix_into(out, tick(203, 1200.0, 2.0, 0.02), 0.04, 0.4);
    mix_into(out, tick(204, 3000.0, 5.0, 0.03), 0.11, 0.15);  // settling into place
    return out;
}

Signal brush(double seconds) {
    const std::size_t n = samples_for(seconds);
    Noise noise(211);
    Svf band(1600.0, 0.8);
    const Signal bristles = wander(212, n, 90.0, 0.5);
    Signal out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_of(i);
        band.set(glide(1600.0, 2800.0, t, seconds), 0.8);
        out[i] = band.process(noise.white()).band * bristles[i] * swell(t, seconds, 0.35);
    }
    return highpass(soften(out, 6000.0), 400.0);
}

// ---- the vanity -----------------------------------------------------------------------

Signal vanity_chime(double seconds) {  // a zone made up: a soft rising triad of bells, then a twinkle
    Signal out(samples_for(seconds + 0.4), 0.0);
    play(out, parse_part("G5/0.5@0.55 B5/0.5@0.6 D6/0.5@0.65 G6/2@0.7"), I::kBell, 300.0, 0.45);
    play(out, parse_part("r/1.5 D7/0.25@0.35 G7/1.5@0.4"), I::kGlock, 300.0, 0.18);
    out = reverb(out, 0.35, 0.2);
    set_length(out, seconds);
    fade_out(out, 0.2);
    return out;
}

Signal camera_shutter(double seconds) {  // a toy camera: click-clack, then a soft twinkle
    Signal out(samples_for(seconds), 0.0);
    mix_into(out, tick(251, 2400.0, 1.0, 0.012), 0.0, 0.7);
    mix_into(out, tick(252, 1500.0, 1.0, 0.02), 0.07, 0.6);
    mix_into(out, blip(Wave::kSine, 1800.0, 2600.0, 0.05, 0.003, 0.2, seconds), 0.1, 0.12);
    play(out, parse_part("r/0.5 E7/1@0.35"), I::kGlock, 360.0, 0.12);
    return soften(out, 9000.0);
}

Signal mirror_swish(double seconds) {  // the next face glides into the mirror
    Signal out = whoosh(241, seconds, 900.0, 3200.0, 1.5, 0.6);
    mix_into(out, blip(Wave::kSine, 660.0, 990.0, 0.12, 0.004, 0.14, seconds), 0.16, 0.18);
    return highpass(soften(out, 7000.0), 250.0);
}

// ---- eye shadow -----------------------------------------------------------------------

Signal stir_stick(double seconds) {  // a thin wooden stick whisked round a small glass jar
    constexpr double kTurn = 0.5;    // the stick's short strokes, twice as quick as the spoon's
    const std::size_t loop = samples_for(seconds);
    const std::size_t overlap = samples_for(0.2);
    const std::size_t n = loop + overlap;
    Noise noise(221);
    Svf paste(2900.0, 3.0);
    const Signal rough = wander(222, n, 40.0, 0.5);
    Signal out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double angle = 2.0 * kPi * seconds_of(i) / kTurn;
        // A thin edge through a creamy paste: a narrow, light scrape that swells mid-stroke.
        const double motion = std::pow(std::sin(angle), 2.0);
        out[i] = 0.5 * paste.process(noise.white()).band * (0.2 + 0.8 * motion) * rough[i];
    }
    // The wood taps the glass where each stroke turns: a bright little "tink".
    Noise rnd(223);
    for (double t = 0.02; t < seconds_of(n) - 0.05; t += kTurn / 2.0) {
        const double f = rnd.uniform(2500.0, 3300.0);
        mix_into(out, tick(224 + static_cast<std::uint64_t>(t * 10.0), f, 9.0, 0.05), t, 0.55);
        mix_into(out, tick(225 + static_cast<std::uint64_t>(t * 10.0), f * 0.5, 4.0, 0.02), t, 0.3);
    }
    return crossfade_loop(soften(out, 7000.0), loop, overlap);
}

Signal pour_dropper(double seconds) {  // pigment dripping quickly from a dropper bottle
    const std::size_t n = samples_for(seconds);
    Signal out(n);
    Noise noise(231);
    Svf thread(2200.0, 2.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_of(i);
        out[i] = 0.05 * thread.process(noise.white()).band * pour_level(t, seconds, 0.6);
    }
    // Drop after drop landing on the powder: short, high "plips" that rise as they die.
    Noise rnd(232);
    scatter(rnd, 0.02, seconds - 0.15, 0.07, [&](double t) {
        const double f = rnd.uniform(750.0, 1300.0);
        mix_into(out, bubble(f, rnd.uniform(0.025, 0.045), 0.9), t, 0.5 * pour_level(t, seconds, 0.6));
    });
    return soften(out, 6000.0);
}

Signal pour_paste(double seconds) {  // the creamy eye-shadow paste sliding from the bowl into the jar
    const std::size_t n = samples_for(seconds);
    Signal out(n);
    Noise noise(241);
    Svf slide(900.0, 0.9);
    const Signal w = wander(242, n, 3.0, 0.35);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_of(i);
        // It leaves the rim slowly, then slides out in one soft sheet.
        const double sheet = 0.5 + 0.5 * std::sin(0.5 * kPi * std::min(1.0, t / 0.8));
        out[i] = 0.35 * slide.process(noise.white()).band * sheet * w[i] * pour_level(t, seconds, 0.7);
    }
    // Soft plops as thick ribbons fold onto the jar's bottom.
    Noise rnd(243);
    scatter(rnd, 0.2, seconds - 0.4, 0.22, [&](double t) {
        const double f = rnd.uniform(220.0, 340.0);
        mix_into(out, gloop(f, rnd.uniform(0.1, 0.16)), t, 0.6 * pour_level(t, seconds, 0.7));
    });
    return soften(out, 3500.0);
}

// ---- lipstick -------------------------------------------------------------------------

Signal stir_spatula(double seconds) {  // a soft spatula folding a thick cream: no scrape, a squish
    constexpr double kTurn = 0.8;      // one fold every 0.8 s; divides the 2.4 s loop
    const std::size_t loop = samples_for(seconds);
    const std::size_t overlap = samples_for(0.25);
    const std::size_t n = loop + overlap;
    Noise noise(141);
    Svf smear(650.0, 1.2);
    OnePole body(260.0);
    Signal out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double phase = std::fmod(seconds_of(i), kTurn) / kTurn;
        // The blade drags through on the first two thirds of each fold, then lifts.
        const double push = phase < 0.66 ? std::sin(kPi * phase / 0.66) : 0.0;
        smear.set(500.0 + 400.0 * push, 1.2);
        const double a = noise.white(), b = noise.white();
        out[i] = (0.5 * smear.process(a).band + 0.7 * body.lowpass(b)) * (0.15 + 0.85 * push);
    }
    // The cream lets go of the blade with a wet little smack at the end of each fold.
    Noise rnd(142);
    for (double t = 0.5; t < seconds_of(n) - 0.1; t += kTurn) {
        mix_into(out, gloop(rnd.uniform(210.0, 260.0), 0.07), t + rnd.uniform(0.0, 0.03), 0.6);
        mix_into(out, bubble(rnd.uniform(500.0, 700.0), 0.03, 0.4), t + 0.04, 0.2);
    }
    return crossfade_loop(soften(out, 3000.0), loop, overlap);
}

Signal fill_case(double seconds) {  // thick colour running into a narrow case: its note rises as it fills
    const std::size_t n = samples_for(seconds);
    Signal out(n);
    Noise noise(151);
    Svf cavity(300.0, 6.0);
    OnePole lp(900.0);
    const Signal w = wander(152, n, 3.0, 0.3);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_of(i);
        // The air column above the colour shortens, so the tube's ring climbs.
        cavity.set(glide(300.0, 1100.0, t, seconds), 6.0);
        const double a = noise.white(), b = noise.white();
        out[i] = (0.25 * cavity.process(a).band + 0.2 * lp.lowpass(b)) * w[i] * pour_level(t, seconds, 0.5);
    }
    Noise rnd(153);
    scatter(rnd, 0.05, seconds - 0.3, 0.18, [&](double t) {
        const double f = glide(180.0, 420.0, t, seconds) * rnd.uniform(0.9, 1.1);
        mix_into(out, gloop(f, rnd.uniform(0.08, 0.14)), t, 0.5 * pour_level(t, seconds, 0.5));
    });
    return soften(out, 4000.0);
}

// ---- mascara ----------------------------------------------------------------------------

Signal pour_butter(double seconds) {  // soft butter chunks sliding off the dish and flopping in
    const std::size_t n = samples_for(seconds);
    Signal out(n);
    Noise noise(401);
    Svf slide(650.0, 1.1);
    const Signal w = wander(402, n, 4.0, 0.45);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = 0.12 * slide.process(noise.white()).band * w[i] * pour_level(seconds_of(i), seconds, 0.8);
    }
    Noise rnd(403);
    scatter(rnd, 0.05, seconds - 0.35, 0.3, [&](double t) {
        // Each chunk lands with a dull, falling thump and a squish of air under it.
        const double f = rnd.uniform(120.0, 170.0);
        const double lvl = pour_level(t, seconds, 0.8);
        mix_into(out, lowpass(blip(Wave::kTriangle, f * 1.6, f, 0.06, 0.004, 0.14, 0.16), 700.0), t,
                 0.9 * lvl);
        mix_into(out, whoosh(404 + static_cast<std::uint64_t>(t * 100), 0.09, 900.0, 500.0, 1.5, 0.15),
                 t + 0.005, 0.35 * lvl);
    });
    return soften(out, 3000.0);
}

Signal pour_charcoal(double seconds) {  // fine dark powder hissing out of a jar
    const std::size_t n = samples_for(seconds);
    const Signal raw = grains(411, n, 3200.0);
    Svf grit(1700.0, 1.0), sand(900.0, 0.7);
    Noise noise(412);
    const Signal w = wander(413, n, 2.5, 0.3);
    Signal out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_of(i);
        const double g = grit.process(raw[i]).band;
        out[i] = (0.8 * g + 0.05 * sand.process(noise.white()).band) * w[i] * pour_level(t, seconds, 0.7);
    }
    Noise rnd(414);
    scatter(rnd, 0.1, seconds - 0.2, 0.18, [&](double t) {  // little clumps dropping in
        mix_into(out, tick(415 + static_cast<std::uint64_t>(t * 100), rnd.uniform(700.0, 1000.0), 4.0, 0.04),
                 t, 0.25 * pour_level(t, seconds, 0.7));
    });
    return soften(out, 5000.0);
}

Signal pour_mascara(double seconds) {  // thick cream filling a narrow tube: it rises in pitch
    const std::size_t n = samples_for(seconds);
    Signal out(n);
    Noise noise(421);
    OnePole lp(500.0);
    Svf tube(300.0, 4.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_of(i);
        tube.set(glide(300.0, 950.0, t, seconds), 4.0);
        const double a = noise.white(), b = noise.white();
        out[i] = (0.35 * lp.lowpass(a) + 0.12 * tube.process(b).band) * pour_level(t, seconds, 0.6);
    }
    Noise rnd(422);
    scatter(rnd, 0.05, seconds - 0.4, 0.33, [&](double t) {
        const double f = rnd.uniform(110.0, 190.0) * (1.0 + 0.8 * t / seconds);
        mix_into(out, gloop(f, rnd.uniform(0.2, 0.3)), t, 0.85 * pour_level(t, seconds, 0.6));
    });
    return soften(out, 2200.0);
}

// ---- nail polish ----------------------------------------------------------------------

Signal pour_color_jar(double seconds) {  // a glossy ribbon of lacquer and its slow, heavy drops
    const std::size_t n = samples_for(seconds);
    Signal out(n);
    Noise noise(311);
    Svf ribbon(620.0, 4.0), sheen(2400.0, 3.0);
    const Signal w = wander(312, n, 1.2, 0.3);
    for (std::size_t i = 0; i < n; ++i) {
        const double a = noise.white(), b = noise.white();
        const double x = 0.45 * ribbon.process(a).band + 0.06 * sheen.process(b).band;
        out[i] = x * w[i] * pour_level(seconds_of(i), seconds, 0.6);
    }
    // Lacquer lands in drops that fall in pitch as they spread ("plop"), never the rising glug
    // of air in a bottle.
    Noise rnd(313);
    scatter(rnd, 0.1, seconds - 0.35, 0.32, [&](double t) {
        const double f = rnd.uniform(520.0, 760.0);
        mix_into(out, blip(Wave::kSine, f, f * 0.6, 0.07, 0.002, 0.14, 0.16), t,
                 0.55 * pour_level(t, seconds, 0.6));
    });
    return soften(out, 4500.0);
}

Signal pour_base(double seconds) {  // the flask's neck clinks on the rim; a creamy stream follows
    const std::size_t n = samples_for(seconds);
    Signal out(n, 0.0);
    const double clink = hz("A6");
    add_partial(out, 0, samples_for(0.5), clink, 0.35, 12.0);
    add_partial(out, 0, samples_for(0.5), clink * 2.7, 0.12, 20.0);
    mix_into(out, tick(321, 4200.0, 6.0, 0.01), 0.0, 0.2);
    Noise noise(322);
    OnePole lp(950.0);
    Svf body(420.0, 1.8);
    const Signal w = wander(323, n, 2.5, 0.35);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_of(i) - 0.08;
        if (t < 0.0) continue;
        const double a = noise.white(), b = noise.white();
        out[i] +=
            (0.35 * lp.lowpass(a) + 0.25 * body.process(b).band) * w[i] * pour_level(t, seconds - 0.08, 0.6);
    }
    Noise rnd(324);
    scatter(rnd, 0.2, seconds - 0.3, 0.24, [&](double t) {
        mix_into(out, gloop(rnd.uniform(240.0, 340.0), rnd.uniform(0.1, 0.16)), t,
                 0.45 * pour_level(t, seconds, 0.6));
    });
    return soften(out, 5000.0);
}

Signal fill_bottle(double seconds) {  // poured into a narrow bottle: its note rises as it fills
    const std::size_t n = samples_for(seconds);
    Signal out(n);
    Noise noise(331);
    Svf neck(300.0, 9.0), splash(3000.0, 0.8);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_of(i);
        // The air left in the bottle shrinks, so its resonance climbs by about two octaves.
        neck.set(glide(300.0, 1250.0, t, seconds), 9.0);
        const double a = noise.white(), b = noise.white();
        out[i] = (0.5 * neck.process(a).band + 0.05 * splash.process(b).band) * pour_level(t, seconds, 0.5);
    }
    Noise rnd(332);
    scatter(rnd, 0.05, seconds - 0.3, 0.09, [&](double t) {
        const double f = glide(320.0, 1300.0, t, seconds) * rnd.uniform(0.9, 1.1);
        mix_into(out, bubble(f, 0.04, 0.4), t, 0.25 * pour_level(t, seconds, 0.5));
    });
    return soften(out, 6000.0);
}

constexpr SoundRecipe kSounds[] = {
    {"title_jingle", 2.9, false, title_jingle},
    {"menu_music", kMenuSeconds, true, menu_music},
    {"button_click", 0.12, false, button_click},
    {"popup", 0.35, false, popup},
    {"not_yet", 0.4, false, not_yet},
    {"fanfare", 2.6, false, fanfare},
    {"button_1", 0.15, false, button_1},
    {"button_2", 0.18, false, button_2},
    {"button_3", 0.14, false, button_3},
    {"button_4", 0.22, false, button_4},
    {"button_5", 0.25, false, button_5},
    {"win_1", 0.85, false, win_1},
    {"win_2", 0.75, false, win_2},
    {"win_3", 0.9, false, win_3},
    {"win_4", 0.6, false, win_4},
    {"win_5", 0.75, false, win_5},
    {"entry", 0.35, false, entry},
    {"add_ingredients", 0.6, false, add_ingredients},
    {"pick_up", 0.12, false, pick_up},
    {"put_down", 0.15, false, put_down},
    {"stir", 2.0, true, stir},
    {"mix", 1.0, false, mix_swirl},
    {"pour_wax", 3.2, false, pour_wax},
    {"pour_glycerine", 3.0, false, pour_glycerine},
    {"pour_oil", 2.7, false, pour_oil},
    {"pour_coconut", 2.9, false, pour_coconut},
    {"pour_bottle", 3.0, false, pour_bottle},
    {"pour_bowl", 3.1, false, pour_bowl},
    {"pour_powder", 2.8, false, pour_powder},
    {"pour_water", 2.8, false, pour_water},
    {"pour_alcohol", 2.6, false, pour_alcohol},
    {"oven_hum", 4.2, true, oven_hum},
    {"oven_ding", 1.0, false, oven_ding},
    {"oven_open", 0.4, false, oven_open},
    {"oven_close", 0.35, false, oven_close},
    {"flavor", 0.8, false, flavor},
    {"sparkle", 0.5, false, sparkle},
    {"spray", 0.5, false, spray},
    {"lid", 0.2, false, lid},
    {"brush", 0.5, false, brush},
    {"stir_stick", 2.0, true, stir_stick},
    {"pour_dropper", 2.8, false, pour_dropper},
    {"pour_paste", 2.8, false, pour_paste},
    {"stir_spatula", 2.4, true, stir_spatula},
    {"fill_case", 3.0, false, fill_case},
    {"pour_butter", 2.9, false, pour_butter},
    {"pour_charcoal", 2.8, false, pour_charcoal},
    {"pour_mascara", 3.0, false, pour_mascara},
    {"pour_color_jar", 2.8, false, pour_color_jar},
    {"pour_base", 2.9, false, pour_base},
    {"fill_bottle", 2.8, false, fill_bottle},
    {"vanity_chime", 1.1, false, vanity_chime},
    {"mirror_swish", 0.35, false, mirror_swish},
    {"camera_shutter", 0.45, false, camera_shutter},
};

}  // namespace

std::span<const SoundRecipe> sound_table() { return kSounds; }

}  // namespace soundgen
