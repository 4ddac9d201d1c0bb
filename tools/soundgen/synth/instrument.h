#pragma once

#include "synth/signal.h"

namespace soundgen {

enum class Instrument {
    kBell,     // music-box / celesta bell: the friendly lead tone
    kGlock,    // glockenspiel bar: bright, inharmonic, sparkly runs
    kMarimba,  // wooden bar: short, round taps
    kPluck,    // soft plucked string / kalimba: melody and arpeggios
    kBass,     // round, warm bass
    kPad,      // soft sustained chord tone with a slow attack
    kHorn,     // mellow brass for fanfares ("ta-da")
};

// One note at `hz`, held for `held` seconds (struck instruments are damped then), followed
// by the instrument's natural release. Starts at sample 0; `velocity` is 0..1 and also
// makes the tone a little brighter.
Signal render_note(Instrument instrument, double hz, double held, double velocity = 0.8);

// How long a note rings after it is let go, so callers can leave room for the tail.
double release_of(Instrument instrument);

}  // namespace soundgen
