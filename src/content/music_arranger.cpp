/*
 * Turns a sheet of chord degrees and melody text into timed notes for a small band. Arrange walks
 * the form letter by letter, parses that section's chords and melody, writes the melody first and
 * then goes bar by bar through accompaniment and drums. The chord count sets how long a section
 * lasts, so the melody has to fit the chords and not the other way round. Melody lengths are
 * written in eighths, but positions and lengths in the score are in beats, two eighths to a beat.
 */
#include "content/music_arranger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace content {
namespace {

using platform::Score;
using platform::ScoreNote;
using platform::ScorePart;

// General MIDI reserves this channel, counted from zero, for percussion, where a key selects a
// drum instead of a pitch.
constexpr int kDrums = 9;

std::array<int, 7> Intervals(Mode mode) {
  switch (mode) {
    case Mode::Major:
      return {0, 2, 4, 5, 7, 9, 11};
    case Mode::Minor:
      return {0, 2, 3, 5, 7, 8, 10};
    case Mode::HarmonicMinor:
      return {0, 2, 3, 5, 7, 8, 11};
    case Mode::Dorian:
      return {0, 2, 3, 5, 7, 9, 10};
    case Mode::Phrygian:
      return {0, 1, 3, 5, 7, 8, 10};
  }
  return {0, 2, 4, 5, 7, 9, 11};
}

// A scale degree from 1, counted on past 7 into higher octaves.
int Degree(const Sheet& sheet, int degree) {
  // Degree 8 gives index 7, octave 1 and step 0, an octave above the tonic. Degree 0 gives index
  // -1, octave -1 and step 6, the seventh below it. The separate branch for negative indexes
  // rounds the octave down, where plain division would round towards zero and leave a negative
  // array index.
  const std::array<int, 7> steps = Intervals(sheet.mode);
  const int index = degree - 1;
  const int octave = index >= 0 ? index / 7 : -((6 - index) / 7);
  return sheet.tonic + 12 * octave + steps[static_cast<std::size_t>(index - 7 * octave)];
}

struct Token {
  int key = -1;  // -1: rest
  double eighths = 2;
};

// Splits the melody at white space, so the double spaces between bars are for the reader alone. A
// word without a colon keeps the default length of 2 eighths.
std::vector<Token> Tokens(const Sheet& sheet, const char* melody) {
  std::vector<Token> tokens;
  std::istringstream in(melody);
  std::string word;
  while (in >> word) {
    Token token;
    const std::size_t colon = word.find(':');
    if (colon != std::string::npos) token.eighths = std::atof(word.c_str() + colon + 1);
    const std::string pitch = word.substr(0, colon);
    if (!pitch.empty() && pitch[0] != 'r') {
      // The melody lies an octave above the chords. With tonic 60 in a major key, "1" becomes 72,
      // "1'" 84 and "7," 71. One digit is read as the degree, so higher notes need octave marks.
      int key = Degree(sheet, pitch[0] - '0') + 12;
      for (char mark : pitch.substr(1)) {
        if (mark == '\'') key += 12;
        if (mark == ',') key -= 12;
        if (mark == '#') key += 1;
        if (mark == 'b') key -= 1;
      }
      token.key = key;
    }
    tokens.push_back(token);
  }
  return tokens;
}

// Reading stops at the first word that is not a number, and the chords after it are dropped, which
// shortens the section.
std::vector<int> Chords(const char* chords) {
  std::vector<int> degrees;
  std::istringstream in(chords);
  int degree;
  while (in >> degree) degrees.push_back(degree);
  return degrees;
}

// Drum lines of one bar: a key and a step pattern; 'X' accents, 'x' plays, 'o' is soft.
struct DrumLine {
  int key;
  const char* steps;
};

// BandFor fills these fields by position, so their order here must match its lists. An extra of -1
// means the style has no such instrument, and a pad volume of 0 leaves out the held chords.
struct Band {
  int pad = 48, padVolume = 70;
  int bass = 32, bassVolume = 100;
  int rhythm = 46, rhythmVolume = 75;
  int extra = -1, extraVolume = 80;
  std::vector<DrumLine> groove;
  std::vector<DrumLine> fill;
  bool crashes = false;
};

Band BandFor(Style style) {
  switch (style) {
    case Style::Calm:
      return {48,
              62,
              32,
              95,
              46,
              80,
              -1,
              0,
              {{36, "x.......o......."}, {37, "....o.......o..."}, {82, "o.o.o.o.o.o.o.o."}},
              {{36, "x.......o......."}, {37, "....o...o.o.o..."}, {82, "o.o.o.o.o.o.o.o."}},
              false};
    // Twelve steps over three beats keep the quarter-beat grid that sixteen steps give over four.
    case Style::Waltz:
      return {45,
              0,
              32,
              95,
              45,
              80,
              9,
              45,
              {{36, "x..........."}, {42, "....o...o..."}, {81, "o..........."}},
              {{36, "x..........."}, {42, "....o.o.o.o."}, {81, "x..........."}},
              false};
    case Style::Drive:
      return {48,
              60,
              34,
              100,
              30,
              68,
              -1,
              0,
              {{36, "X...x...X...x.x."}, {38, "....X.......X..."}, {42, "x.x.x.x.x.x.x.x."}},
              {{36, "X...x...X......."}, {38, "....X...x.x.XxXx"}, {45, "..........x.x..."}},
              true};
    case Style::Charge:
      return {49,
              58,
              38,
              95,
              61,
              72,
              -1,
              0,
              {{36, "X..x..x...X..x.."}, {38, "....X.......X..o"}, {42, "xoxoxoxoxoxoxoxo"}},
              {{36, "X..x..x...X....."}, {38, "....X...xxXxXXXX"}, {42, "xoxoxoxo........"}},
              true};
    case Style::Dread:
      return {52,
              72,
              43,
              90,
              48,
              80,
              47,
              95,
              {{41, "X.....x...x....."}, {38, "........x......."}, {42, "x...x...x...x..."}},
              {{41, "X.....x...x.x.x."}, {45, "............x.x."}, {38, "........x.xxXxXX"}},
              true};
    case Style::Doom:
      return {19,
              60,
              42,
              95,
              44,
              70,
              116,
              95,
              {{36, "X.......x.x....."}, {43, "....x.......x..."}, {51, "x...x...x...x..."}},
              {{36, "X.......x.x....."}, {43, "....x...x.x.x.x."}, {47, "............XXXX"}},
              true};
  }
  return {};
}

void Add(ScorePart& part, double beat, double beats, int key, int velocity) {
  part.notes.push_back({beat, beats, key, velocity});
}

void Accompany(const Sheet& sheet, const Band& band, int degree, double bar, ScorePart& pad,
               ScorePart& bass, ScorePart& rhythm, ScorePart& extra) {
  const double length = sheet.beatsPerBar;
  const int root = Degree(sheet, degree);
  // Counting two and four degrees up the scale lets the mode decide the chord's colour: on tonic
  // 60, degree 1 gives 60, 64, 67 in major and 60, 63, 67 in minor.
  const int third = Degree(sheet, degree + 2);
  const int fifth = Degree(sheet, degree + 4);
  // Two octaves below the chord root, so a root of 60 puts the bass at 36.
  const int low = root - 24;
  if (band.padVolume > 0) {
    for (int key : {root, third, fifth}) Add(pad, bar, length, key, 62);
  }
  switch (sheet.style) {
    case Style::Calm: {
      Add(bass, bar, 2, low, 80);
      Add(bass, bar + 2, 2, fifth - 24, 70);
      const int arp[] = {root, fifth, third + 12, fifth, root + 12, fifth, third + 12, fifth};
      for (int i = 0; i < 8; ++i) Add(rhythm, bar + 0.5 * i, 0.9, arp[i], i % 2 == 0 ? 64 : 52);
      break;
    }
    case Style::Waltz:
      // Dividing the bar's start by its length gives the bar number in the whole piece. Even bars
      // take the root and odd bars the fifth, so the bass alternates: beat 0 plays the root, beat
      // 3 the fifth.
      Add(bass, bar, 1, static_cast<int>(bar / length) % 2 == 0 ? low : fifth - 24, 85);
      for (int beat : {1, 2}) {
        for (int key : {third, fifth, root + 12}) Add(rhythm, bar + beat, 0.5, key, 64);
      }
      break;
    case Style::Drive:
      for (int i = 0; i < 8; ++i) {
        Add(bass, bar + 0.5 * i, 0.45, i == 7 ? low + 12 : low, i % 2 == 0 ? 96 : 80);
        for (int key : {root - 12, fifth - 12}) Add(rhythm, bar + 0.5 * i, 0.35, key, 78);
      }
      break;
    case Style::Charge: {
      // Every fourth eighth jumps seven semitones, a fifth above the bass root.
      for (int i = 0; i < 8; ++i) Add(bass, bar + 0.5 * i, 0.4, low + (i % 4 == 3 ? 7 : 0), 90);
      for (double hit : {0.0, 1.5, 3.0}) {
        for (int key : {root, third, fifth}) Add(rhythm, bar + hit, 0.4, key, 92);
      }
      // This run is added to the pad part on top of the held chord written above.
      const int run[] = {root + 12, third + 12, fifth + 12, third + 12};
      for (int i = 0; i < 8; ++i) Add(pad, bar + 0.5 * i, 0.45, run[i % 4], 58);
      break;
    }
    case Style::Dread: {
      Add(bass, bar, length, low, 80);
      // These offsets are semitones and not scale degrees, so the step to low + 13 is a half tone
      // above the root's octave in any mode.
      const int ostinato[] = {low + 12, low + 12, low + 19, low + 12,
                              low + 13, low + 12, low + 19, low + 12};
      for (int i = 0; i < 8; ++i) Add(rhythm, bar + 0.5 * i, 0.45, ostinato[i], i == 0 ? 96 : 76);
      Add(extra, bar, 1, low, 110);
      Add(extra, bar + 2, 1, low, 90);
      break;
    }
    case Style::Doom:
      Add(bass, bar, 2, low, 90);
      Add(bass, bar + 2, 2, low + 12, 80);
      for (int i = 0; i < 16; ++i)
        Add(rhythm, bar + 0.25 * i, 0.24, i % 2 == 0 ? third : fifth, 54);
      // The key stays at 60 whatever the chord, unlike the extra part in Dread, which follows the
      // bass.
      Add(extra, bar, 1, 60, 110);
      Add(extra, bar + 2.5, 1, 60, 80);
      Add(extra, bar + 3, 1, 60, 95);
      break;
  }
}

void Drums(const std::vector<DrumLine>& lines, double bar, int beatsPerBar, ScorePart& kit) {
  for (const DrumLine& line : lines) {
    const std::string steps = line.steps;
    // The pattern's length sets its grid: 16 steps over 4 beats are 0.25 beats apart. A pattern of
    // another length still fills the bar, but with different spacing.
    const double step = static_cast<double>(beatsPerBar) / static_cast<double>(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const char c = steps[i];
      if (c == '.') continue;
      const int velocity = c == 'X' ? 112 : c == 'x' ? 86 : 56;
      Add(kit, bar + step * static_cast<double>(i), step, line.key, velocity);
    }
  }
}

}  // namespace

double MelodyEighths(const char* melody) {
  // Lengths do not depend on key or mode, so a default sheet will do. Rests count towards the
  // total.
  Sheet any;
  double total = 0;
  for (const Token& token : Tokens(any, melody)) total += token.eighths;
  return total;
}

Score Arrange(const Sheet& sheet) {
  const Band band = BandFor(sheet.style);
  ScorePart lead{0, sheet.lead, 104, 64, 55, {}};
  ScorePart pad{1, band.pad, band.padVolume, 44, 70, {}};
  ScorePart bass{2, band.bass, band.bassVolume, 64, 25, {}};
  ScorePart rhythm{3, band.rhythm, band.rhythmVolume, 84, 45, {}};
  // The part needs a valid program even when the style has no extra instrument; it joins the score
  // only if notes were written to it.
  ScorePart extra{4, band.extra < 0 ? 0 : band.extra, band.extraVolume, 70, 50, {}};
  ScorePart kit{kDrums, 0, 92, 64, 35, {}};
  const double barBeats = sheet.beatsPerBar;
  double bar = 0;
  for (char name : sheet.form) {
    auto found = sheet.sections.find(name);
    // A form letter without a section is skipped and takes no time.
    if (found == sheet.sections.end()) continue;
    const Section& section = found->second;
    const std::vector<int> chords = Chords(section.chords);
    const double start = bar;
    double at = start;
    for (const Token& token : Tokens(sheet, section.melody)) {
      const double beats = token.eighths / 2;
      const double end = start + barBeats * static_cast<double>(chords.size());
      // Rests and notes starting at or after the section's end write nothing, though time still
      // advances below.
      if (token.key >= 0 && at < end) {
        // Whole and half eighths add up exactly in binary, so comparing with 0 finds the first
        // beat of a bar reliably.
        const bool downbeat = std::fmod(at - start, barBeats) == 0;
        // A note running over the section's end is trimmed: four beats starting one beat before it
        // become 1 * 0.95. The missing twentieth separates repeated notes.
        Add(lead, at, std::min(beats, end - at) * 0.95, token.key, downbeat ? 100 : 88);
        // In a waltz the extra part doubles the melody an octave higher at half length; Accompany
        // writes nothing to it for this style.
        if (sheet.style == Style::Waltz) Add(extra, at, beats * 0.5, token.key + 12, 60);
      }
      at += beats;
    }
    for (std::size_t i = 0; i < chords.size(); ++i) {
      Accompany(sheet, band, chords[i], bar, pad, bass, rhythm, extra);
      const bool last = i + 1 == chords.size();
      // The last chord's bar gets the fill, so a section of one chord has no groove bar at all.
      Drums(last ? band.fill : band.groove, bar, sheet.beatsPerBar, kit);
      if (band.crashes && i == 0) Add(kit, bar, 2, 49, 100);
      bar += barBeats;
    }
  }
  Score score;
  score.bpm = sheet.bpm;
  score.beats = bar;
  score.parts = {lead, pad, bass, rhythm, kit};
  if (!extra.notes.empty()) score.parts.push_back(extra);
  return score;
}

}  // namespace content
