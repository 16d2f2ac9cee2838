// The recipes of the game's effects: each a few tones (waveform, envelope, pitch slide,
// filters) that the synthesiser mixes at start-up.
#include "content/sound_effects.h"

#include <cmath>

namespace content {
namespace {

using platform::SoundRecipe;
using platform::Tone;
using platform::Wave;

// The frequency of a MIDI note number (69 is A 440 Hz).
float Hz(int note) {
  // Twelve semitones double the frequency: note 81 gives 440 * 2^(12/12) = 880 Hz. The divisor is
  // a float, so parts of an octave survive, and note 60 gives about 261.6 Hz.
  return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

// holdHz goes into both ends of the slide, so it stays constant; recipes that don't pass it leave
// both at 0. In the argument order the low-pass limit comes before the high-pass one, so the band
// runs from the second number up to the first.
Tone Noise(float start, float attack, float decay, float gain, float lowPass, float highPass,
           float holdHz = 0) {
  return {.wave = Wave::Noise,
          .start = start,
          .attack = attack,
          .decay = decay,
          .fromHz = holdHz,
          .toHz = holdHz,
          .gain = gain,
          .lowPassHz = lowPass,
          .highPassHz = highPass};
}

// Takes no hold: a recipe that needs a slide with a sustained middle or with vibrato writes the
// Tone out field by field instead.
Tone Slide(Wave wave, float start, float attack, float decay, float fromHz, float toHz, float gain,
           float lowPass = 0) {
  return {.wave = wave,
          .start = start,
          .attack = attack,
          .decay = decay,
          .fromHz = fromHz,
          .toHz = toHz,
          .gain = gain,
          .lowPassHz = lowPass};
}

// The pitch is the same at both ends, so it stays level apart from the vibrato. The attack is
// fixed at 0.01 s, and the 5.5 Hz vibrato rate is set only when a depth in cents is given.
Tone Note(Wave wave, float start, int note, float hold, float decay, float gain,
          float vibratoCents = 0) {
  return {.wave = wave,
          .start = start,
          .attack = 0.01f,
          .hold = hold,
          .decay = decay,
          .fromHz = Hz(note),
          .toHz = Hz(note),
          .gain = gain,
          .vibratoHz = vibratoCents > 0 ? 5.5f : 0,
          .vibratoCents = vibratoCents};
}

// Notes one after another, `step` seconds apart.
void Arpeggio(SoundRecipe& r, Wave wave, float start, float step, std::initializer_list<int> notes,
              float hold, float decay, float gain) {
  // Adds to the tones already there, so several runs can be layered in one recipe. Only the start
  // times are spaced: a note lasts 0.01 + hold + decay, often longer than step, so neighbours
  // overlap and blend.
  float at = start;
  for (int note : notes) {
    r.tones.push_back(Note(wave, at, note, hold, decay, gain));
    at += step;
  }
}

SoundRecipe Recipe(std::vector<Tone> tones, float peak, float echo = 0, float feedback = 0,
                   int echoes = 0) {
  return {std::move(tones), peak, echo, feedback, echoes};
}

// A whoosh through the air: band-limited noise under a falling tone.
SoundRecipe Swing(float lowPass, float highPass, float length, float toneHz) {
  // Attack and decay are shares of the length that add up to it, so both tones end together. For
  // the blade, 0.2 s becomes 0.09 + 0.11 for the noise and 0.06 + 0.14 for the tone, which falls
  // from 900 to 540 Hz.
  return Recipe({Noise(0, length * 0.45f, length * 0.55f, 1.0f, lowPass, highPass),
                 Slide(Wave::Sine, 0, length * 0.3f, length * 0.7f, toneHz, toneHz * 0.6f, 0.25f)},
                0.45f);
}

// Seven weapon kinds, each with a swing and a hit. Names go through SwingSound and HitSound, so
// code that asks by weapon kind builds the same string; a new kind needs an entry in both halves.
std::vector<EffectRecipe> Strikes() {
  std::vector<EffectRecipe> list;
  // Weight is told by length and band: the dagger takes 0.12 s between 2500 and 8000 Hz, the blunt
  // weapon 0.32 s between 200 and 1500 Hz.
  list.push_back({SwingSound("blade"), Swing(6000, 1600, 0.2f, 900)});
  list.push_back({SwingSound("dagger"), Swing(8000, 2500, 0.12f, 1400)});
  list.push_back({SwingSound("axe"), Swing(2600, 500, 0.28f, 420)});
  list.push_back({SwingSound("blunt"), Swing(1500, 200, 0.32f, 220)});
  list.push_back(
      {SwingSound("staff"), Recipe({Noise(0, 0.1f, 0.2f, 0.7f, 3500, 900),
                                    Note(Wave::Triangle, 0.02f, 81, 0.05f, 0.2f, 0.35f, 30)},
                                   0.45f)});
  // Two equal rakes; the first ends at 0.02 + 0.08 = 0.1 s, exactly where the second begins.
  list.push_back({SwingSound("claw"), Recipe({Noise(0, 0.02f, 0.08f, 1, 7000, 2200),
                                              Noise(0.1f, 0.02f, 0.08f, 1, 7000, 2200)},
                                             0.45f)});
  list.push_back({SwingSound("slam"), Recipe({Slide(Wave::Sine, 0, 0.05f, 0.25f, 160, 320, 1, 900),
                                              Noise(0, 0.08f, 0.2f, 0.3f, 900, 100)},
                                             0.45f)});

  // Hits reach full level within 1 to 3 ms, which makes them sound like impacts; the swings rise
  // in 10 ms or more.
  list.push_back(
      {HitSound("blade"), Recipe({Noise(0, 0.002f, 0.06f, 1, 9000, 1500),
                                  Slide(Wave::Saw, 0, 0.002f, 0.18f, 2400, 2200, 0.25f, 6000),
                                  Slide(Wave::Square, 0, 0.002f, 0.12f, 1250, 1180, 0.15f, 5000),
                                  Slide(Wave::Sine, 0, 0.002f, 0.1f, 180, 90, 0.6f)},
                                 0.6f)});
  list.push_back(
      {HitSound("dagger"), Recipe({Noise(0, 0.001f, 0.04f, 1, 10000, 3000),
                                   Slide(Wave::Triangle, 0, 0.001f, 0.08f, 2900, 2700, 0.3f)},
                                  0.5f)});
  list.push_back({HitSound("axe"), Recipe({Noise(0, 0.002f, 0.12f, 1, 2400, 200),
                                           Slide(Wave::Sine, 0, 0.002f, 0.16f, 170, 80, 0.9f),
                                           Noise(0.01f, 0.002f, 0.05f, 0.4f, 6000, 2500)},
                                          0.65f)});
  list.push_back({HitSound("blunt"), Recipe({Slide(Wave::Sine, 0, 0.002f, 0.22f, 130, 55, 1),
                                             Noise(0, 0.002f, 0.14f, 0.7f, 900, 60)},
                                            0.7f)});
  list.push_back(
      {HitSound("staff"), Recipe({Slide(Wave::Square, 0, 0.002f, 0.15f, 1600, 400, 0.4f, 4000),
                                  Noise(0, 0.002f, 0.08f, 0.6f, 5000, 800)},
                                 0.55f)});
  list.push_back({HitSound("claw"), Recipe({Noise(0, 0.001f, 0.05f, 1, 9000, 1800),
                                            Noise(0.05f, 0.001f, 0.05f, 0.8f, 9000, 1800),
                                            Slide(Wave::Sine, 0, 0.002f, 0.1f, 240, 120, 0.5f)},
                                           0.55f)});
  list.push_back({HitSound("slam"), Recipe({Slide(Wave::Sine, 0, 0.003f, 0.28f, 110, 45, 1),
                                            Noise(0, 0.003f, 0.2f, 0.5f, 700, 40)},
                                           0.7f)});
  return list;
}

std::vector<EffectRecipe> CombatWords() {
  std::vector<EffectRecipe> list;
  list.push_back({"Crit", Recipe({Noise(0, 0.001f, 0.1f, 1, 8000, 600),
                                  Slide(Wave::Saw, 0, 0.002f, 0.25f, 880, 440, 0.5f, 5000),
                                  Note(Wave::Sine, 0.01f, 93, 0.02f, 0.35f, 0.3f),
                                  Slide(Wave::Sine, 0, 0.002f, 0.2f, 150, 50, 0.9f)},
                                 0.8f)});
  // The three tones stand at about 1 : 2.5 : 4.1. Ratios that are not whole numbers are heard as
  // struck metal rather than as one note, and falls of 8 to 10 Hz keep them nearly level.
  list.push_back({"Blocked", Recipe({Slide(Wave::Square, 0, 0.001f, 0.35f, 523, 515, 0.3f, 4000),
                                     Slide(Wave::Sine, 0, 0.001f, 0.45f, 1310, 1300, 0.4f),
                                     Slide(Wave::Sine, 0, 0.001f, 0.3f, 2150, 2140, 0.25f),
                                     Noise(0, 0.001f, 0.03f, 0.6f, 9000, 2000)},
                                    0.6f)});
  // Both tones rise by 5 % and stand 1.5 times apart, so the interval of a fifth is the same at
  // either end: 1200 and 1800 Hz become 1260 and 1890.
  list.push_back({"Immune", Recipe({Slide(Wave::Sine, 0, 0.005f, 0.3f, 1200, 1260, 0.6f),
                                    Slide(Wave::Triangle, 0.02f, 0.005f, 0.3f, 1800, 1890, 0.3f)},
                                   0.5f, 0.09f, 0.35f, 3)});
  SoundRecipe levelUp = Recipe({}, 0.85f, 0.12f, 0.3f, 4);
  // Two runs an octave apart climb together, their last notes starting at 3 * 0.08 = 0.24 s. The
  // chord below waits until 0.34 s, so it lands as the arrival.
  Arpeggio(levelUp, Wave::Square, 0, 0.08f, {72, 76, 79, 84}, 0.04f, 0.18f, 0.35f);
  Arpeggio(levelUp, Wave::Triangle, 0, 0.08f, {60, 64, 67, 72}, 0.04f, 0.18f, 0.4f);
  for (int note : {72, 76, 79, 84, 88}) {
    levelUp.tones.push_back(Note(Wave::Triangle, 0.34f, note, 0.35f, 0.5f, 0.3f, 12));
  }
  levelUp.tones.push_back(Note(Wave::Sine, 0.34f, 96, 0.2f, 0.6f, 0.15f, 20));
  list.push_back({"Level up", levelUp, true});
  return list;
}

std::vector<EffectRecipe> Deaths() {
  std::vector<EffectRecipe> list;
  // The voice lasts 0.05 + 0.1 + 0.5 = 0.65 s, and the low thud comes at 0.5 s, while the voice is
  // still fading. The voice is written out because Slide has no hold or vibrato.
  list.push_back(
      {DeathSound("humanoid"), Recipe({{.wave = Wave::Saw,
                                        .attack = 0.05f,
                                        .hold = 0.1f,
                                        .decay = 0.5f,
                                        .fromHz = 210,
                                        .toHz = 95,
                                        .gain = 0.6f,
                                        .vibratoHz = 6,
                                        .vibratoCents = 40,
                                        .lowPassHz = 900},
                                       Slide(Wave::Sine, 0.5f, 0.003f, 0.25f, 110, 45, 0.9f),
                                       Noise(0.5f, 0.003f, 0.2f, 0.5f, 800, 50)},
                                      0.6f)});
  list.push_back({DeathSound("beast"), Recipe({{.wave = Wave::Triangle,
                                                .attack = 0.03f,
                                                .hold = 0.15f,
                                                .decay = 0.45f,
                                                .fromHz = 760,
                                                .toHz = 240,
                                                .gain = 0.7f,
                                                .vibratoHz = 9,
                                                .vibratoCents = 60},
                                               Noise(0, 0.03f, 0.5f, 0.2f, 3000, 600)},
                                              0.55f)});
  SoundRecipe slime = Recipe({}, 0.55f);
  // Five bubbles 0.08 s apart, each starting 90 Hz lower than the one before and rising to 1.8
  // times its start: the first goes from 600 to 1080 Hz, the last from 240 to 432. An eighth
  // bubble would start at -30 Hz, so the count is bound to the 90 Hz step.
  for (int i = 0; i < 5; ++i) {
    const float at = 0.08f * static_cast<float>(i);
    const float from = 600.0f - 90.0f * static_cast<float>(i);
    slime.tones.push_back(Slide(Wave::Sine, at, 0.005f, 0.1f, from, from * 1.8f, 0.6f));
  }
  // A low sigh of 0.62 s under the bubbles, which are over by 0.425 s, so the sound ends on it.
  slime.tones.push_back(Slide(Wave::Sine, 0, 0.02f, 0.6f, 220, 60, 0.5f, 600));
  list.push_back({DeathSound("slime"), slime});
  // A long rumble, with two shorter bursts at 0.15 and 0.45 s that stay inside its 1.12 s.
  list.push_back({DeathSound("golem"), Recipe({Noise(0, 0.02f, 1.1f, 1, 500, 30, 70),
                                               Noise(0.15f, 0.005f, 0.3f, 0.7f, 1200, 80),
                                               Noise(0.45f, 0.005f, 0.3f, 0.6f, 1000, 80),
                                               Slide(Wave::Sine, 0, 0.01f, 1.0f, 80, 30, 0.8f)},
                                              0.7f)});
  SoundRecipe hero = Recipe({}, 0.6f, 0.2f, 0.3f, 3);
  // A falling minor chord at 0, 0.28 and 0.56 s. The low note that follows starts at 0.84 s, the
  // next step of the same beat, an octave below the last of the three.
  Arpeggio(hero, Wave::Triangle, 0, 0.28f, {67, 63, 60}, 0.12f, 0.4f, 0.5f);
  hero.tones.push_back(Note(Wave::Sine, 0.84f, 48, 0.3f, 0.8f, 0.5f, 10));
  list.push_back({DeathSound("hero"), hero});
  // The voice falls two octaves, 160 to 40 Hz, over 1.35 s. The low sine joins at 0.2 s and ends
  // at 1.41 s, close to the noise's 1.45 s, so the layers fade out together.
  list.push_back({DeathSound("boss"), Recipe({{.wave = Wave::Saw,
                                               .attack = 0.05f,
                                               .hold = 0.3f,
                                               .decay = 1.0f,
                                               .fromHz = 160,
                                               .toHz = 40,
                                               .gain = 0.6f,
                                               .vibratoHz = 5,
                                               .vibratoCents = 50,
                                               .lowPassHz = 700},
                                              Noise(0, 0.05f, 1.4f, 0.8f, 600, 30, 50),
                                              Slide(Wave::Sine, 0.2f, 0.01f, 1.2f, 70, 28, 0.8f)},
                                             0.75f)});
  return list;
}

std::vector<EffectRecipe> Spells() {
  std::vector<EffectRecipe> list;
  SoundRecipe potion = Recipe({}, 0.5f);
  // Four gulps, each rising and each a little higher than the last: 300 to 700 Hz first, 540 to
  // 970 Hz last. They end at 0.21 + 0.075 = 0.285 s, so the two notes from 0.3 s on follow them
  // without overlap.
  for (int i = 0; i < 4; ++i) {
    const float at = 0.07f * static_cast<float>(i);
    potion.tones.push_back(
        Slide(Wave::Sine, at, 0.005f, 0.07f, 300.0f + 80.0f * i, 700.0f + 90.0f * i, 0.7f));
  }
  Arpeggio(potion, Wave::Triangle, 0.3f, 0.06f, {76, 83}, 0.05f, 0.25f, 0.35f);
  list.push_back({"Potion", potion});
  list.push_back({"Fireball", Recipe({Noise(0, 0.15f, 0.45f, 0.9f, 2500, 150),
                                      Noise(0, 0.05f, 0.55f, 0.4f, 4000, 1200, 260),
                                      Slide(Wave::Saw, 0, 0.1f, 0.5f, 90, 55, 0.35f, 500)},
                                     0.6f)});
  SoundRecipe heal = Recipe({}, 0.5f, 0.11f, 0.35f, 3);
  // A note lasts 0.46 s but the next starts after 0.09 s, so the four pile up into one chord.
  Arpeggio(heal, Wave::Sine, 0, 0.09f, {72, 76, 79, 83}, 0.1f, 0.35f, 0.5f);
  list.push_back({"Heal", heal});
  // The whoosh and its tone last 0.45 s; the blow is set at 0.42 s so that it breaks in just
  // before they fade out.
  list.push_back({"Big Swing", Recipe({Noise(0, 0.2f, 0.25f, 1, 2200, 250),
                                       Slide(Wave::Sine, 0, 0.2f, 0.25f, 320, 120, 0.35f),
                                       Slide(Wave::Sine, 0.42f, 0.003f, 0.25f, 120, 45, 0.9f),
                                       Noise(0.42f, 0.003f, 0.15f, 0.5f, 1200, 60)},
                                      0.65f)});
  list.push_back({"Life Steal", Recipe({{.wave = Wave::Saw,
                                         .attack = 0.05f,
                                         .hold = 0.1f,
                                         .decay = 0.35f,
                                         .fromHz = 520,
                                         .toHz = 180,
                                         .gain = 0.4f,
                                         .vibratoHz = 7,
                                         .vibratoCents = 50,
                                         .lowPassHz = 1800},
                                        Slide(Wave::Sine, 0.2f, 0.1f, 0.35f, 300, 900, 0.5f)},
                                       0.55f)});
  list.push_back({"Burn", Recipe({Noise(0, 0.05f, 0.6f, 0.7f, 3000, 400),
                                  Noise(0, 0.02f, 0.6f, 0.6f, 6000, 1500, 40),
                                  Noise(0.1f, 0.02f, 0.5f, 0.5f, 6000, 1500, 55)},
                                 0.5f)});
  SoundRecipe infusion = Recipe({}, 0.5f, 0.08f, 0.4f, 4);
  for (int i = 0; i < 6; ++i) {
    // Steps of two semitones take the six notes from 79 up to 89. They start 0.05 s apart and last
    // 0.36 s, so they overlap widely.
    infusion.tones.push_back(Note(Wave::Triangle, 0.05f * i, 79 + 2 * i, 0.05f, 0.3f, 0.4f, 8));
  }
  list.push_back({"Infusion", infusion});
  list.push_back({"Rage", Recipe({{.wave = Wave::Saw,
                                   .attack = 0.04f,
                                   .hold = 0.3f,
                                   .decay = 0.35f,
                                   .fromHz = 95,
                                   .toHz = 130,
                                   .gain = 0.7f,
                                   .vibratoHz = 14,
                                   .vibratoCents = 70,
                                   .lowPassHz = 1100},
                                  Slide(Wave::Sine, 0, 0.003f, 0.25f, 90, 40, 0.9f),
                                  Noise(0, 0.003f, 0.15f, 0.4f, 900, 50)},
                                 0.65f)});
  // An A, the E above and the next A enter 0.05 s apart and then sound together: an open chord
  // without a third, neither major nor minor.
  list.push_back({"Magic Shield", Recipe({Note(Wave::Sine, 0, 81, 0.3f, 0.5f, 0.4f, 6),
                                          Note(Wave::Sine, 0.05f, 88, 0.3f, 0.5f, 0.3f, 6),
                                          Note(Wave::Sine, 0.1f, 93, 0.3f, 0.5f, 0.25f, 6),
                                          Noise(0, 0.2f, 0.4f, 0.15f, 9000, 4000)},
                                         0.5f, 0.07f, 0.3f, 3)});
  list.push_back({"Magic Weapon", Recipe({Slide(Wave::Saw, 0, 0.1f, 0.3f, 600, 1800, 0.3f, 4000),
                                          Note(Wave::Sine, 0.3f, 96, 0.05f, 0.4f, 0.4f),
                                          Note(Wave::Sine, 0.33f, 91, 0.05f, 0.4f, 0.3f)},
                                         0.55f, 0.06f, 0.3f, 3)});
  list.push_back({"Blast", Recipe({Noise(0, 0.005f, 0.6f, 1, 1800, 30, 120),
                                   Noise(0, 0.002f, 0.25f, 0.7f, 6000, 400),
                                   Slide(Wave::Sine, 0, 0.003f, 0.45f, 110, 35, 0.9f)},
                                  0.75f)});
  // The attack is longer than the decay, so the sweep swells towards its end at 0.4 s, where the
  // high note at 0.38 s takes over.
  list.push_back({"Crit All Day", Recipe({Slide(Wave::Saw, 0, 0.25f, 0.15f, 700, 2600, 0.35f, 7000),
                                          Noise(0, 0.25f, 0.15f, 0.4f, 9000, 3000),
                                          Note(Wave::Sine, 0.38f, 100, 0.05f, 0.35f, 0.35f)},
                                         0.55f)});
  SoundRecipe flurry = Recipe({}, 0.5f);
  // Four cuts of 0.1 s at a spacing of 0.09 s: the 0.01 s of overlap keeps them joined.
  for (int i = 0; i < 4; ++i) {
    flurry.tones.push_back(Noise(0.09f * i, 0.03f, 0.07f, 1, 7000, 1800));
  }
  list.push_back({"Flurry", flurry});
  SoundRecipe rebirth = Recipe({}, 0.6f, 0.15f, 0.35f, 4);
  // Each voice glides up a full octave, the lowest from about 131 to 262 Hz, so the chord rises as
  // a whole and keeps its shape.
  for (int note : {60, 64, 67, 72}) {
    rebirth.tones.push_back({.wave = Wave::Triangle,
                             .attack = 0.4f,
                             .hold = 0.4f,
                             .decay = 0.6f,
                             .fromHz = Hz(note - 12),
                             .toHz = Hz(note),
                             .gain = 0.35f,
                             .vibratoHz = 5,
                             .vibratoCents = 15});
  }
  list.push_back({"Rebirth", rebirth});
  // The rising sweep lasts 0.2 + 0.05 = 0.25 s and the counterblow starts at that moment, so
  // moving one means moving the other.
  list.push_back(
      {"Retalliation", Recipe({Slide(Wave::Square, 0, 0.2f, 0.05f, 300, 1400, 0.3f, 5000),
                               Slide(Wave::Sine, 0.25f, 0.002f, 0.3f, 1900, 1850, 0.5f),
                               Noise(0.25f, 0.002f, 0.08f, 0.6f, 9000, 2000)},
                              0.55f)});
  SoundRecipe rejuvenation = Recipe({}, 0.45f, 0.1f, 0.35f, 3);
  Arpeggio(rejuvenation, Wave::Sine, 0, 0.12f, {74, 79, 83, 86, 91}, 0.08f, 0.4f, 0.45f);
  rejuvenation.tones.push_back(Noise(0, 0.3f, 0.4f, 0.08f, 8000, 3000));
  list.push_back({"Rejuvination", rejuvenation});
  list.push_back({"Shield Bash", Recipe({Slide(Wave::Square, 0, 0.001f, 0.3f, 380, 370, 0.3f, 3000),
                                         Slide(Wave::Sine, 0, 0.001f, 0.35f, 960, 950, 0.3f),
                                         Slide(Wave::Sine, 0, 0.002f, 0.25f, 120, 50, 0.9f),
                                         Noise(0, 0.001f, 0.1f, 0.6f, 4000, 100)},
                                        0.7f)});
  // Higher tones decay faster, in 1.2, 0.9 and 0.7 s from low to high, so the ring grows darker as
  // it fades.
  list.push_back({"Shield Wall", Recipe({Slide(Wave::Sine, 0, 0.01f, 1.2f, 98, 96, 0.8f),
                                         Slide(Wave::Sine, 0, 0.01f, 0.9f, 247, 245, 0.35f),
                                         Slide(Wave::Sine, 0, 0.01f, 0.7f, 412, 410, 0.2f),
                                         Noise(0, 0.002f, 0.12f, 0.4f, 3000, 100)},
                                        0.65f)});
  return list;
}

std::vector<EffectRecipe> BossMechanics() {
  std::vector<EffectRecipe> list;
  SoundRecipe armor = Recipe({}, 0.6f);
  // Four clanks on a 0.1 s beat, each 120 Hz above the last (400, 520, 640, 760 Hz), with the
  // closing ring at 0.4 s as the fifth beat. A clank pairs a noise click with a short tone.
  for (int i = 0; i < 4; ++i) {
    const float at = 0.1f * static_cast<float>(i);
    armor.tones.push_back(Noise(at, 0.001f, 0.05f, 0.8f, 5000, 900));
    armor.tones.push_back(
        Slide(Wave::Square, at, 0.001f, 0.12f, 400.0f + 120 * i, 390.0f + 120 * i, 0.3f, 3000));
  }
  armor.tones.push_back(Slide(Wave::Sine, 0.4f, 0.002f, 0.5f, 820, 810, 0.4f));
  list.push_back({"ArmorAdder", armor});
  list.push_back({"FireFloorSpawner", Recipe({Noise(0, 0.4f, 0.5f, 1, 1800, 80),
                                              Noise(0, 0.2f, 0.7f, 0.5f, 5000, 1200, 180),
                                              Slide(Wave::Saw, 0, 0.3f, 0.6f, 60, 140, 0.4f, 600)},
                                             0.65f)});
  // The sweep ends at 0.15 + 0.15 = 0.3 s, the moment the ring starts; the ring's two tones, 660
  // and 1650 Hz, are 2.5 times apart and so sound metallic.
  list.push_back(
      {"ArmorChanger", Recipe({Noise(0, 0.15f, 0.15f, 0.6f, 4000, 600),
                               Slide(Wave::Triangle, 0, 0.15f, 0.15f, 300, 900, 0.4f),
                               Slide(Wave::Square, 0.3f, 0.001f, 0.35f, 660, 650, 0.3f, 3500),
                               Slide(Wave::Sine, 0.3f, 0.001f, 0.45f, 1650, 1640, 0.35f)},
                              0.6f)});
  // The wobbling rise takes 0.3 + 0.1 + 0.2 = 0.6 s, and the pop at 0.58 s closes it.
  list.push_back({"MinionSpawner", Recipe({{.wave = Wave::Sine,
                                            .attack = 0.3f,
                                            .hold = 0.1f,
                                            .decay = 0.2f,
                                            .fromHz = 200,
                                            .toHz = 900,
                                            .gain = 0.6f,
                                            .vibratoHz = 11,
                                            .vibratoCents = 80},
                                           Noise(0, 0.3f, 0.3f, 0.3f, 3000, 500),
                                           Slide(Wave::Sine, 0.58f, 0.002f, 0.12f, 500, 150, 0.7f)},
                                          0.6f)});
  return list;
}

// From Common upwards, better quality is heard as more notes, a higher peak and more echoes: one
// note at 0.4 without echo for Common, a run of six with a chord at 0.9 and five echoes for
// Legendary. A new quality should fit into this ladder.
std::vector<EffectRecipe> Loot() {
  std::vector<EffectRecipe> list;
  list.push_back({LootSound("Poor"), Recipe({Slide(Wave::Sine, 0, 0.003f, 0.15f, 180, 120, 0.8f),
                                             Noise(0, 0.002f, 0.06f, 0.4f, 1200, 100)},
                                            0.4f)});
  SoundRecipe common = Recipe({}, 0.4f);
  Arpeggio(common, Wave::Triangle, 0, 0.08f, {72}, 0.03f, 0.25f, 0.6f);
  list.push_back({LootSound("Common"), common});
  SoundRecipe uncommon = Recipe({}, 0.45f, 0.08f, 0.25f, 2);
  Arpeggio(uncommon, Wave::Triangle, 0, 0.08f, {72, 79}, 0.03f, 0.3f, 0.55f);
  list.push_back({LootSound("Uncommon"), uncommon});
  SoundRecipe rare = Recipe({}, 0.5f, 0.09f, 0.3f, 3);
  Arpeggio(rare, Wave::Sine, 0, 0.08f, {72, 76, 83}, 0.04f, 0.35f, 0.55f);
  // The same three notes an octave up, at gain 0.1 against 0.55, so they add brightness rather
  // than a second tune.
  Arpeggio(rare, Wave::Square, 0, 0.08f, {84, 88, 95}, 0.02f, 0.2f, 0.1f);
  list.push_back({LootSound("Rare"), rare});
  SoundRecipe epic = Recipe({}, 0.6f, 0.1f, 0.35f, 4);
  Arpeggio(epic, Wave::Triangle, 0, 0.08f, {69, 72, 76, 81}, 0.05f, 0.4f, 0.5f);
  // An octave above the first run and 0.02 s behind it, which gives the notes a shimmer.
  Arpeggio(epic, Wave::Sine, 0.02f, 0.08f, {81, 84, 88, 93}, 0.05f, 0.4f, 0.3f);
  epic.tones.push_back(Noise(0.3f, 0.1f, 0.4f, 0.1f, 9000, 4000));
  list.push_back({LootSound("Epic"), epic});
  // A fanfare: a brassy chord that swells under a rising, sparkling run.
  SoundRecipe legendary = Recipe({}, 0.9f, 0.13f, 0.35f, 5);
  // Six steps of 0.07 s end at 0.42 s, which is where the chord and the low boom start. A change
  // to the run's length or step has to be carried over to both.
  Arpeggio(legendary, Wave::Square, 0, 0.07f, {67, 72, 76, 79, 84, 88}, 0.04f, 0.2f, 0.3f);
  for (int note : {60, 67, 72, 76, 79}) {
    legendary.tones.push_back({.wave = Wave::Saw,
                               .start = 0.42f,
                               .attack = 0.08f,
                               .hold = 0.5f,
                               .decay = 0.7f,
                               .fromHz = Hz(note),
                               .toHz = Hz(note),
                               .gain = 0.28f,
                               .vibratoHz = 5.5f,
                               .vibratoCents = 10,
                               .lowPassHz = 3500});
  }
  for (int i = 0; i < 8; ++i) {
    // The note goes 96, 99, 102, 105 and round again, so eight sparkles make two climbs. They
    // start between 0.5 and 0.99 s, while the chord is held until 1.0 s.
    legendary.tones.push_back(
        Note(Wave::Sine, 0.5f + 0.07f * i, 96 + (i % 4) * 3, 0.02f, 0.25f, 0.18f));
  }
  legendary.tones.push_back(Slide(Wave::Sine, 0.42f, 0.003f, 0.6f, 110, 55, 0.6f));
  list.push_back({LootSound("Legendary"), legendary, true});
  SoundRecipe potion = Recipe({}, 0.45f);
  for (int i = 0; i < 3; ++i) {
    potion.tones.push_back(
        Slide(Wave::Sine, 0.08f * i, 0.005f, 0.08f, 400.0f + 100 * i, 900.0f + 100 * i, 0.7f));
  }
  list.push_back({"Loot potion", potion});
  SoundRecipe spell = Recipe({}, 0.55f, 0.09f, 0.35f, 4);
  Arpeggio(spell, Wave::Sine, 0, 0.05f, {84, 88, 91, 96, 91, 96}, 0.02f, 0.25f, 0.4f);
  spell.tones.push_back(Noise(0, 0.15f, 0.3f, 0.1f, 10000, 5000));
  list.push_back({"Loot spell", spell});
  return list;
}

std::vector<EffectRecipe> Interface() {
  std::vector<EffectRecipe> list;
  SoundRecipe coins = Recipe({}, 0.5f);
  for (int i = 0; i < 3; ++i) {
    const float at = 0.06f * static_cast<float>(i);
    // The remainder lifts the middle clink, so the pairs go 100 with 107, 103 with 109, and 100
    // with 107 again; equal clinks would sound like one coin repeated.
    coins.tones.push_back(Note(Wave::Square, at, 100 + (i % 2) * 3, 0.01f, 0.18f, 0.25f));
    coins.tones.push_back(Note(Wave::Sine, at, 107 + (i % 2) * 2, 0.01f, 0.22f, 0.3f));
  }
  list.push_back({"Coins", coins});
  // The click is over in 0.026 s. It and the two window sounds have the lowest peak of the
  // recipes, 0.3, which keeps them in the background.
  list.push_back({"Click", Recipe({Slide(Wave::Sine, 0, 0.001f, 0.025f, 1800, 1200, 0.8f),
                                   Noise(0, 0.001f, 0.012f, 0.5f, 8000, 2000)},
                                  0.3f)});
  list.push_back({"Window open", Recipe({Slide(Wave::Triangle, 0, 0.01f, 0.12f, 420, 700, 0.7f),
                                         Noise(0, 0.04f, 0.08f, 0.2f, 5000, 1500)},
                                        0.3f)});
  list.push_back({"Window close", Recipe({Slide(Wave::Triangle, 0, 0.01f, 0.12f, 700, 400, 0.7f),
                                          Noise(0, 0.04f, 0.08f, 0.2f, 5000, 1500)},
                                         0.3f)});
  SoundRecipe noLives = Recipe({}, 0.5f, 0.18f, 0.25f, 2);
  // The first note ends at 0.39 s and the second, four semitones lower, starts at 0.38 s, so the
  // fall is joined.
  noLives.tones.push_back(Note(Wave::Triangle, 0, 64, 0.18f, 0.2f, 0.6f, 20));
  noLives.tones.push_back(Note(Wave::Triangle, 0.38f, 60, 0.3f, 0.45f, 0.6f, 30));
  list.push_back({"No lives", noLives});
  SoundRecipe reward = Recipe({}, 0.6f, 0.1f, 0.3f, 3);
  // The sweep lasts until 0.32 s and the run of notes starts at 0.25 s, so it grows out of the
  // sweep's tail.
  reward.tones.push_back(Slide(Wave::Square, 0, 0.02f, 0.3f, 300, 1200, 0.25f, 4000));
  Arpeggio(reward, Wave::Triangle, 0.25f, 0.07f, {79, 83, 86, 91}, 0.05f, 0.35f, 0.45f);
  list.push_back({"Ad reward", reward});
  return list;
}

}  // namespace

// The prefix and one space are part of the name a recipe is listed under, as in "Swing blade", so
// the recipes and whoever asks for a sound should both come through these four helpers.
std::string SwingSound(const std::string& weaponKind) {
  return "Swing " + weaponKind;
}

std::string HitSound(const std::string& weaponKind) {
  return "Hit " + weaponKind;
}

std::string DeathSound(const std::string& kind) {
  return "Death " + kind;
}

std::string LootSound(const std::string& quality) {
  return "Loot " + quality;
}

// The list is built on the first call and kept for the rest of the program; later calls return the
// same vector, so references into it stay valid. Initialising a static local is thread-safe in
// C++.
const std::vector<EffectRecipe>& EffectRecipes() {
  static const std::vector<EffectRecipe> all = [] {
    std::vector<EffectRecipe> list;
    // The group functions share one signature, which the deduced pointer type requires. Groups are
    // joined in this order and recipes keep their order within a group; a new group has to be
    // added here to be part of the list.
    for (auto* group : {Strikes, CombatWords, Deaths, Spells, BossMechanics, Loot, Interface}) {
      // The vector returned by group() lives until the loop ends, so its recipes can be moved out
      // instead of copied.
      for (EffectRecipe& recipe : group()) list.push_back(std::move(recipe));
    }
    return list;
  }();
  return all;
}

}  // namespace content
