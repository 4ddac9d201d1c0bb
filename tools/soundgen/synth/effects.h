#pragma once

#include "synth/signal.h"

namespace soundgen {

// Feedback echo; a low-pass in the loop makes each repeat softer and darker, like a room
// rather than a machine. Returns dry + wet * echoes, the same length as `in` (leave room
// at the end for the tail).
Signal echo(const Signal& in, double delay_seconds, double feedback, double wet, double damp_hz = 4000.0);

// A small Schroeder/Freeverb-style room: parallel damped combs into series all-passes.
// `room` in 0..1 sets the decay time (about 0.4 s to 2.5 s). Returns dry + wet * reverb.
Signal reverb(const Signal& in, double room, double wet);

// Wraps everything past `length` back onto the start (repeatedly if the tail is long).
// Render a loop with its ring-out tails, then fold: the result is what the loop sounds
// like from its second repeat on, so notes and echoes carry across the loop point.
Signal fold_loop(const Signal& in, std::size_t length);

// Joins a noise texture into a loop: the `overlap` samples that follow `length` are
// faded (equal power) into the start. `in` must hold at least length + overlap samples.
// Periodic parts of the texture should have a period that divides `length`.
Signal crossfade_loop(const Signal& in, std::size_t length, std::size_t overlap);

}  // namespace soundgen
