#pragma once

#include "tools/synth/Mix.h"

// The instruments. Pitches are in hertz; `seconds` is how long a voice takes to die away.

namespace mirvel {

// Step 0 is C5. The scale is C major pentatonic, five steps to the octave, so any notes sound well together.
float Pentatonic(int step);
// Semitones from C5.
float Semitone(int semitones);

// Warm and wooden: moves and melodies.
Samples Marimba(float pitch, float seconds = 0.35f);
// Glassy: coins, hints and wins.
Samples Bell(float pitch, float seconds = 0.6f);
// A soft string: lines and links.
Samples Pluck(float pitch, float seconds = 0.4f);
// A tone that swells and fades: the bed under a flourish.
Samples Pad(float pitch, float seconds = 1);
// A bubble gliding between two pitches: rising for yes, falling for no.
Samples Pop(float fromPitch, float toPitch, float seconds = 0.1f);
// A tap on wood, from a thud at 120 to a tick at 2000.
Samples Knock(float pitch, float seconds = 0.08f);
// Air sweeping between two pitches: slides and page turns.
Samples Whoosh(float fromPitch, float toPitch, float seconds = 0.2f);

} // namespace mirvel
