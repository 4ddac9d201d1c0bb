/*
 * Turns a compact text score into timed notes and mixes them into a buffer. The parser walks the
 * tokens from left to right with a running beat, and any malformed token ends it with an
 * exception. Times stay in beats and pitches in MIDI numbers until playback, so one parsed part
 * can be played at different tempos and on different instruments.
 */
#include "synth/sequencer.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

double parse_number(std::string_view text, std::string_view token) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character it cannot use, so comparing end
    // with the end of the text is what rejects a length like 0.5x.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument("bad number '" + std::string(text) + "' in note '" + std::string(token) +
                                    "'");
    }
    return value;
}

}  // namespace

double midi_to_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

int parse_pitch(std::string_view name) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const auto bad = [&] {
        return std::invalid_argument("bad pitch '" + std::string(name) + "' (expected like C4, F#5, Bb3)");
    };
    if (name.size() < 2) throw bad();
    // The letter may be lower case, so bb3 equals Bb3. toupper needs the unsigned cast because
    // negative char values are undefined for it.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') throw bad();
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    // Exactly one digit must remain, which limits octaves to 0 through 9. For a bare C# the size
    // test fails first, so name[i] is not read past the end.
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) throw bad();
    const int octave = name[i] - '0';
    // C4 gives 12 * 5 + 0 = 60. An accidental may cross the octave border: Cb4 gives 59, the same
    // as B3.
    return 12 * (octave + 1) + semitone;
}

Part parse_part(std::string_view text, double velocity) {
    Part part;
    double beat = 0.0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[pos]))) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;

        const std::size_t slash = token.find('/');
        if (slash == std::string_view::npos) {
            throw std::invalid_argument("note '" + std::string(token) + "' has no '/BEATS' length");
        }
        const std::string_view pitches = token.substr(0, slash);
        std::string_view length = token.substr(slash + 1);
        double vel = velocity;
        if (const std::size_t at = length.find('@'); at != std::string_view::npos) {
            vel = parse_number(length.substr(at + 1), token);
            length = length.substr(0, at);
            if (vel < 0.0 || vel > 1.0) {
                throw std::invalid_argument("velocity out of 0..1 in note '" + std::string(token) + "'");
            }
        }
        const double beats = parse_number(length, token);
        if (beats <= 0.0)
            throw std::invalid_argument("length must be positive in note '" + std::string(token) + "'");

        if (pitches != "r") {
            // Every piece between '+' signs must be a pitch, so "C4+" is an error, not C4.
            for (std::size_t from = 0;;) {
                const std::size_t plus = pitches.find('+', from);
                const std::string_view one =
                    pitches.substr(from, plus == std::string_view::npos ? plus : plus - from);
                // parse_pitch() sees only one piece of a chord, so its error is rethrown with the
                // whole token added.
                try {
                    part.notes.push_back({beat, beats, parse_pitch(one), vel});
                } catch (const std::invalid_argument& e) {
                    throw std::invalid_argument(std::string(e.what()) + " in note '" + std::string(token) +
                                                "'");
                }
                if (plus == std::string_view::npos) break;
                from = plus + 1;
            }
        }
        // The beat moves once per token, after the chord loop, so chord notes share a start and a
        // rest only shifts what follows.
        beat += beats;
    }
    part.beats = beat;
    return part;
}

void play(Signal& out, const Part& part, Instrument instrument, double bpm, double gain, double start_seconds,
          double legato) {
    // At 120 bpm a beat lasts 0.5 s, so a one-beat note with legato 0.9 is held for 0.45 s while
    // the next still starts at 0.5 s.
    const double beat_seconds = 60.0 / bpm;
    for (const Note& n : part.notes) {
        const Signal tone =
            render_note(instrument, midi_to_hz(n.midi), n.beats * beat_seconds * legato, n.velocity);
        mix_into(out, tone, start_seconds + n.beat * beat_seconds, gain);
    }
}

}  // namespace soundgen
