#pragma once

#include <map>
#include <string>

#include "platform/audio/score.h"

namespace content {

// Scales of a key, by the intervals of their degrees.
enum class Mode { Major, Minor, HarmonicMinor, Dorian, Phrygian };

// How the band plays under the melody: the instruments, the bass line and chord patterns
// and the drums (calm for town, driving for fights, tense for bosses).
enum class Style { Calm, Waltz, Drive, Charge, Dread, Doom };

// Eight bars or so of a tune. `chords`: one scale degree per bar ("1 5 6 4"), each a
// triad of the scale. `melody`: notes as degree, optional octave marks (' up, , down) or
// accidentals (# b), a colon and a length in eighths ("5:2 4:1 3':3"); "r:4" rests.
struct Section {
  const char* chords;
  const char* melody;
};

// A piece written as sections and a form ("AABA") for one style.
struct Sheet {
  std::string name;
  double bpm = 120;
  int beatsPerBar = 4;
  // The key's first degree as a MIDI note near middle C.
  int tonic = 60;
  Mode mode = Mode::Major;
  Style style = Style::Calm;
  // General MIDI program of the melody.
  int lead = 73;
  std::map<char, Section> sections;
  std::string form;
};

// The sheet as a full score: the melody, the style's accompaniment on every bar, the
// drums with fills at section ends. Bars whose melody does not fill them are padded with
// rest; notes beyond a bar's end are cut.
platform::Score Arrange(const Sheet& sheet);

// The eighths a section's melody lasts.
double MelodyEighths(const char* melody);

}  // namespace content
