#pragma once

#include <string_view>
#include <vector>

#include "synth/instrument.h"
#include "synth/signal.h"

namespace soundgen {

// MIDI note number to frequency (A4 = 69 = 440 Hz).
double midi_to_hz(double midi);

// "C4", "F#5", "Bb3" to a MIDI note number; throws std::invalid_argument naming the text.
int parse_pitch(std::string_view name);

struct Note {
    double beat;   // start, in beats from the start of the part
    double beats;  // written length
    int midi;
    double velocity;
};

struct Part {
    std::vector<Note> notes;
    double beats = 0.0;  // written length, trailing rests included
};

// Parses a part written as space-separated tokens "PITCH/BEATS", for example
// "C5/1 E5/0.5 r/0.5 C4+E4+G4/2": "r" is a rest and "+" stacks a chord. A token may end in
// "@V" to set its velocity (0..1, default `velocity`). Throws std::invalid_argument that
// quotes the offending token.
Part parse_part(std::string_view text, double velocity = 0.8);

// Plays the part on `instrument` into `out`, starting at `start_seconds`. Each note is held
// for `legato` of its written length, then rings out; whatever runs past the end of `out`
// is cut, so leave room (or fold the buffer into a loop).
void play(Signal& out, const Part& part, Instrument instrument, double bpm, double gain,
          double start_seconds = 0.0, double legato = 0.9);

}  // namespace soundgen
