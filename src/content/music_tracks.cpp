// The music, written as sheets: chords per bar and melodies in scale degrees.
#include "content/music_tracks.h"

#include "game/game.h"

namespace content {
namespace {

// Eight chords in four-four make 64 eighths, and both melodies add up to exactly that. Four
// sections of 32 beats at 84 beats a minute last about 91 seconds. When editing a tune, keep the
// sum: a shorter melody ends in silence and a longer one is cut.
Sheet Hearthside() {
  Sheet s{"Hearthside", 84, 4, 60, Mode::Major, Style::Calm, 73, {}, "AABA"};
  s.sections['A'] = {"1 5 6 4 1 5 4 5",
                     "3:2 5:2 1':3 7:1  7:2 5:2 2:4  3:2 6:2 1':2 6:2  5:4 4:2 3:2 "
                     "3:2 5:2 1':3 2':1  3':2 2':2 7:4  6:2 1':2 7:2 6:2  5:6 r:2"};
  s.sections['B'] = {"6 3 4 1 6 3 2 5",
                     "1':3 7:1 6:4  5:3 3:1 5:4  6:2 1':2 4':2 3':2  2':4 1':4 "
                     "1':3 7:1 6:2 1':2  7:3 5:1 3:4  4:2 6:2 2':2 1':2  7:4 5:4"};
  return s;
}

// Three beats a bar make 48 eighths a section. The Waltz style needs this metre, because its
// chords fall on the second and third beats and its drum patterns have twelve steps. The six
// sections last 80 seconds.
Sheet MarketMorning() {
  Sheet s{"Market Morning", 108, 3, 55, Mode::Major, Style::Waltz, 68, {}, "AABBAB"};
  s.sections['A'] = {"1 4 5 1 6 2 5 1",
                     "5:2 3:2 5:2  6:4 4:2  5:2 7,:2 2:2  1:6 "
                     "3:2 6:2 1':2  2':3 1':1 6:2  5:2 4:2 2:2  1:4 r:2"};
  s.sections['B'] = {"4 1 2 5 4 1 5 1",
                     "1':2 6:2 4:2  5:2 3:2 1:2  2:2 4:2 6:2  5:6 "
                     "1':2 2':2 3':2  2':2 1':2 5:2  6:2 7:2 2':2  1':4 r:2"};
  return s;
}

// The form holds six sections, 192 beats, or about 78 seconds at this tempo. Section C holds each
// chord for two bars under longer notes, a rest from the short ones of A.
Sheet SteelRoad() {
  Sheet s{"Steel Road", 148, 4, 62, Mode::Minor, Style::Drive, 61, {}, "AABACB"};
  s.sections['A'] = {"1 7 6 7 1 7 6 5",
                     "1:1 1:1 5:2 4:1 5:3  3:2 2:2 1:2 7,:2  1:1 1:1 6,:2 1:2 2:2  3:6 r:2 "
                     "1:1 1:1 5:2 4:1 5:3  6:2 5:2 4:2 3:2  4:2 3:2 2:2 1:2  7,:6 r:2"};
  s.sections['B'] = {"6 7 1 1 4 5 1 1",
                     "3:3 4:3 5:2  6:3 5:3 4:2  5:4 1':4  1':6 r:2 "
                     "1':3 7:3 6:2  5:3 4:3 3:2  2:2 3:2 4:2 5:2  1:6 r:2"};
  s.sections['C'] = {
      "4 4 5 5 6 6 5 5",
      "4:4 6:4  1':4 7:2 6:2  5:4 7:4  5:8  6:4 1':4  2':4 1':2 7:2  1':4 7:4  5:6 r:2"};
  return s;
}

Sheet ClashOfWaves() {
  Sheet s{"Clash of Waves", 136, 4, 64, Mode::Dorian, Style::Charge, 56, {}, "AABABB"};
  s.sections['A'] = {"1 6 3 7 1 6 4 5",
                     "5:2 5:1 4:1 5:2 1':2  7:3 6:1 5:4  3:2 5:2 7:2 5:2  4:3 5:1 2:4 "
                     "5:2 5:1 4:1 5:2 2':2  1':3 7:1 6:4  6:2 1':2 7:2 6:2  5:4 r:4"};
  // The melody is silent in the last bar, which leaves the drum fill to lead into the next section
  // or the repeat.
  s.sections['B'] = {"4 5 3 6 4 5 1 1",
                     "1':2 7:2 6:2 4:2  5:2 4:2 2:4  3:2 5:2 1':2 3':2  3':4 2':2 1':2 "
                     "1':2 7:2 6:2 1':2  2':3 1':1 7:4  1':8  r:8"};
  return s;
}

// Harmonic minor raises the seventh degree, so the chord on 5 is major: from tonic 57 it is 64,
// 68, 71.
Sheet WardenWakes() {
  Sheet s{"The Warden Wakes", 112, 4, 57, Mode::HarmonicMinor, Style::Dread, 60, {}, "AABCAB"};
  s.sections['A'] = {"1 1 6 5 1 1 4 5",
                     "1:4 5:4  6:2 5:2 4:2 3:2  4:4 3:2 2:2  7,:8 "
                     "1:4 5:4  1':4 7:2 6:2  6:2 5:2 4:2 3:2  2:4 7,:4"};
  s.sections['B'] = {"6 4 1 5 6 4 5 5",
                     "3':6 2':2  1':4 6:4  5:6 3:2  7,:8 "
                     "3':4 4':4  5':4 4':2 3':2  2':4 7:4  7:6 r:2"};
  // The lead rests for the first two bars, 16 eighths, while the band goes on playing; the rests
  // must stay or the melody would start early against its chords.
  s.sections['C'] = {"4 4 1 1 6 6 5 5", "r:8 r:8 1:8 3:8  4:4 6:4  1':8  7:8  7,:8"};
  return s;
}

// In this mode the second degree lies a semitone above the first, so the opening chords 1 and 2
// move from root 48 to 49. The bass plays 24 below that, which leaves little room to lower the
// tonic.
Sheet StoneHeart() {
  Sheet s{"Stone Heart", 96, 4, 48, Mode::Phrygian, Style::Doom, 57, {}, "ABABA"};
  s.sections['A'] = {"1 2 1 2 6 7 1 1",
                     "5:4 4:2 5:2  6:4 5:4  5:2 3:2 1:4  2:8 "
                     "1':4 7:2 6:2  7:4 4:4  5:3 4:1 3:2 2:2  1:8"};
  s.sections['B'] = {"4 4 6 6 2 2 1 1",
                     "4:2 6:2 1':4  3':4 1':4  7:2 1':2 3':4  2':8 "
                     "1':4 6:4  4:4 2:4  3:4 5:4  1:8"};
  return s;
}

}  // namespace

// The list is built on the first call and shared afterwards, so references to its tracks stay
// valid until the program ends.
const std::vector<MusicTrack>& MusicTracks() {
  static const std::vector<MusicTrack> tracks = {
      {Hearthside(), game::Game::TOWN},  {MarketMorning(), game::Game::TOWN},
      {SteelRoad(), game::Game::FIGHT},  {ClashOfWaves(), game::Game::FIGHT},
      {WardenWakes(), game::Game::BOSS}, {StoneHeart(), game::Game::BOSS},
  };
  return tracks;
}

nlohmann::json MusicFields() {
  // The three lists exist from the start, so a state without tracks still yields an empty array
  // instead of a missing field.
  nlohmann::json fields = {{"townTracks", nlohmann::json::array()},
                           {"backgroundTracks", nlohmann::json::array()},
                           {"bossTracks", nlohmann::json::array()}};
  for (const MusicTrack& track : MusicTracks()) {
    // Any state other than TOWN and FIGHT lands in the boss list, so a new state needs its own
    // branch here.
    const char* list = track.state == game::Game::TOWN    ? "townTracks"
                       : track.state == game::Game::FIGHT ? "backgroundTracks"
                                                          : "bossTracks";
    // Only the name goes into the field, so names must differ between tracks for a name to
    // identify one sheet.
    fields[list].push_back(track.sheet.name);
  }
  return fields;
}

}  // namespace content
