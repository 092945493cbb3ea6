// The game's 32 sounds, synthesised. Levels: explosions peak near 0.8 of full
// scale, frequent ones (shot, tractor, bullet hits) lower, jingles about 0.5;
// square-wave cues sit lower still, since they sound louder than their peak.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

#include "Synth.h"

using namespace synth;

namespace {

double Midi(double m) { return 440.0 * std::pow(2.0, (m - 69.0) / 12.0); }

struct Tone {
  double midi;
  double beats;
};

// A melody line: tones one after another, `beat` seconds per beat.
void Line(Track& t, double start, double beat, Wave wave, double volume, const std::vector<Tone>& tones,
          double duty = 0.5, double vibrato = 0.0) {
  double at = start;
  for (const Tone& tone : tones) {
    if (tone.midi > 0) {
      Note n;
      n.wave = wave;
      n.start = at;
      n.length = tone.beats * beat * 0.95;
      n.freq = Midi(tone.midi);
      n.volume = volume;
      n.attack = 0.008;
      n.release = std::min(0.06, n.length * 0.4);
      n.decay = 1.2;
      n.duty = duty;
      n.vibrato = vibrato;
      n.vibratoRate = 5.5;
      t.Add(n);
    }
    at += tone.beats * beat;
  }
}

Note Make(Wave w, double start, double length, double f, double fEnd, double vol) {
  Note n;
  n.wave = w;
  n.start = start;
  n.length = length;
  n.freq = f;
  n.freqEnd = fEnd;
  n.volume = vol;
  return n;
}

std::vector<std::int16_t> Boom(double length, double pitch, double peak, std::uint64_t seed, double rumble) {
  Track t(length + 0.05, seed);
  Note crack = Make(Wave::Noise, 0, std::min(0.25, length), pitch * 8, pitch * 2, 0.6);
  crack.decay = 14;
  crack.release = 0.05;
  t.Add(crack);
  Note body = Make(Wave::Noise, 0, length, pitch * 2.5, pitch * 0.5, 1.0);
  body.decay = 3.2 / length;
  body.release = length * 0.4;
  body.lowpass = 0.35;
  t.Add(body);
  if (rumble > 0) {
    Note low = Make(Wave::Sine, 0, length, pitch * 0.6, pitch * 0.25, rumble);
    low.decay = 2.5 / length;
    low.release = length * 0.4;
    t.Add(low);
  }
  return t.Finish(peak);
}

// The note n sounded at each of the frequencies, in that order: a chord.
std::vector<Note> Chord(Note n, std::initializer_list<double> freqs) {
  std::vector<Note> notes;
  for (double f : freqs) {
    n.freq = f;
    notes.push_back(n);
  }
  return notes;
}

// The notes, then the same notes again `after` seconds later.
std::vector<Note> Twice(const std::vector<Note>& notes, double after) {
  std::vector<Note> out = notes;
  for (Note n : notes) {
    n.start += after;
    out.push_back(n);
  }
  return out;
}

// The notes of a, then those of b.
std::vector<Note> Join(std::vector<Note> a, const std::vector<Note>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A melody line of a recipe (see Line).
struct LineRecipe {
  double start;
  double beat;
  Wave wave;
  double volume;
  std::vector<Tone> tones;
  double duty = 0.5;
  double vibrato = 0.0;
};

// An explosion (see Boom).
struct BoomRecipe {
  double length, pitch, peak;
  std::uint64_t seed;
  double rumble;
};

// One sound: a track of `length` seconds (noise seeded by `seed`), its notes
// added in order, then its melody lines, scaled to `peak`; or an explosion.
struct SoundRecipe {
  const char* name;
  double length = 0.0;
  std::uint64_t seed = 1;
  double peak = 0.0;
  std::vector<Note> notes = {};
  std::vector<LineRecipe> lines = {};
  std::optional<BoomRecipe> boom = {};
};

std::vector<std::int16_t> Render(const SoundRecipe& r) {
  if (r.boom) return Boom(r.boom->length, r.boom->pitch, r.boom->peak, r.boom->seed, r.boom->rumble);
  Track t(r.length, r.seed);
  for (const Note& n : r.notes) t.Add(n);
  for (const LineRecipe& l : r.lines) {
    Line(t, l.start, l.beat, l.wave, l.volume, l.tones, l.duty, l.vibrato);
  }
  return t.Finish(r.peak);
}

// Every sound of the game, one recipe each. Notes: wave, start, length,
// frequency (to an end frequency when set), volume, then the envelope.
std::vector<SoundRecipe> Recipes() {
  using W = Wave;
  return {
      // The main player's idle sound: half a second of silence.
      {.name = "SilenceSnd", .length = 0.5, .peak = 0.0},
      // Ring shot: a bright downward zap.
      {.name = "BeamSnd",
       .length = 0.16,
       .peak = 0.38,
       .notes = {{.wave = W::Square,
                  .start = 0,
                  .length = 0.15,
                  .freq = 1600,
                  .freqEnd = 500,
                  .volume = 0.6,
                  .release = 0.04,
                  .decay = 10,
                  .duty = 0.25},
                 {.wave = W::Sine,
                  .start = 0,
                  .length = 0.15,
                  .freq = 2400,
                  .freqEnd = 900,
                  .volume = 0.3,
                  .release = 0.04,
                  .decay = 12}}},
      // A bullet hits the fighter: a short dull knock with grit.
      {.name = "ShellSnd",
       .length = 0.14,
       .seed = 3,
       .peak = 0.45,
       .notes = {{.wave = W::Noise,
                  .start = 0,
                  .length = 0.12,
                  .freq = 3000,
                  .freqEnd = 800,
                  .volume = 0.7,
                  .release = 0.03,
                  .decay = 22},
                 {.wave = W::Square,
                  .start = 0,
                  .length = 0.1,
                  .freq = 180,
                  .freqEnd = 90,
                  .volume = 0.4,
                  .release = 0.03,
                  .decay = 25}}},
      {.name = "ExplodeMiniSnd", .boom = BoomRecipe{0.35, 300, 0.62, 11, 0.0}},
      {.name = "ExplodeSnd", .boom = BoomRecipe{0.7, 220, 0.8, 12, 0.5}},
      {.name = "ExplodeLongSnd", .boom = BoomRecipe{1.8, 160, 0.8, 13, 0.8}},
      // The area boss goes down: a long blast with a second burst.
      {.name = "ExplodeBossSnd",
       .length = 2.4,
       .seed = 14,
       .peak = 0.8,
       .notes = {{.wave = W::Noise,
                  .start = 0,
                  .length = 2.3,
                  .freq = 500,
                  .freqEnd = 80,
                  .volume = 1.0,
                  .release = 0.8,
                  .decay = 1.2,
                  .lowpass = 0.35},
                 {.wave = W::Noise,
                  .start = 0.45,
                  .length = 1.2,
                  .freq = 1800,
                  .freqEnd = 200,
                  .volume = 0.7,
                  .release = 0.4,
                  .decay = 3.0},
                 {.wave = W::Sine,
                  .start = 0,
                  .length = 2.2,
                  .freq = 90,
                  .freqEnd = 35,
                  .volume = 0.7,
                  .release = 0.8,
                  .decay = 1.0}}},
      // The base catches the fighter: two rising clamps.
      {.name = "BaseCatchSnd",
       .length = 0.35,
       .peak = 0.34,
       .notes = {{.wave = W::Square,
                  .start = 0,
                  .length = 0.12,
                  .freq = 330,
                  .freqEnd = 660,
                  .volume = 0.5,
                  .release = 0.03,
                  .duty = 0.35},
                 {.wave = W::Square,
                  .start = 0.12,
                  .length = 0.12,
                  .freq = 440,
                  .freqEnd = 880,
                  .volume = 0.5,
                  .release = 0.03,
                  .duty = 0.35}}},
      // Docked: a heavy clunk and a settling chord.
      {.name = "BaseInSnd",
       .length = 0.6,
       .seed = 5,
       .peak = 0.55,
       .notes = {{.wave = W::Noise,
                  .start = 0,
                  .length = 0.12,
                  .freq = 900,
                  .freqEnd = 200,
                  .volume = 0.8,
                  .decay = 25},
                 {.wave = W::Triangle,
                  .start = 0.08,
                  .length = 0.45,
                  .freq = Midi(60),
                  .freqEnd = 0,
                  .volume = 0.5,
                  .release = 0.15,
                  .decay = 4},
                 {.wave = W::Triangle,
                  .start = 0.08,
                  .length = 0.45,
                  .freq = Midi(67),
                  .freqEnd = 0,
                  .volume = 0.4,
                  .release = 0.15,
                  .decay = 4}}},
      // Launch: a rising whoosh.
      {.name = "BaseOutSnd",
       .length = 0.7,
       .seed = 6,
       .peak = 0.5,
       .notes = {{.wave = W::Noise,
                  .start = 0,
                  .length = 0.65,
                  .freq = 400,
                  .freqEnd = 4000,
                  .volume = 0.6,
                  .attack = 0.2,
                  .release = 0.3,
                  .lowpass = 0.5},
                 {.wave = W::Saw,
                  .start = 0,
                  .length = 0.6,
                  .freq = 110,
                  .freqEnd = 440,
                  .volume = 0.3,
                  .attack = 0.15,
                  .release = 0.3,
                  .lowpass = 0.3}}},
      // Automatic docking: a two-tone call.
      {.name = "AutoDockingSnd",
       .length = 0.6,
       .peak = 0.32,
       .lines = {{0, 0.14, W::Square, 0.5, {{76, 1}, {72, 1}, {76, 1}, {72, 1}}, 0.25}}},
      // Tractor: a hum whose two halves fade in and out linearly, so copies
      // started every 33 ms overlap into one steady tone.
      {.name = "TractorSnd",
       .length = 0.066,
       .peak = 0.3,
       .notes = {{.wave = W::Sine,
                  .start = 0,
                  .length = 0.066,
                  .freq = 242.4,
                  .freqEnd = 0,
                  .volume = 0.7,
                  .attack = 0.033,
                  .release = 0.033},
                 {.wave = W::Sine,
                  .start = 0,
                  .length = 0.066,
                  .freq = 484.8,
                  .freqEnd = 0,
                  .volume = 0.3,
                  .attack = 0.033,
                  .release = 0.033}}},
      // Repair: a bright rising blip.
      {.name = "RepairSnd",
       .length = 0.2,
       .peak = 0.3,
       .lines = {{0, 0.05, W::Square, 0.5, {{79, 1}, {84, 1}, {91, 2}}, 0.5}}},
      // Low life alarm: a short urgent two-beep.
      {.name = "AlartSnd",
       .length = 0.3,
       .peak = 0.42,
       .lines = {{0, 0.07, W::Square, 0.5, {{86, 1}, {0, 0.6}, {86, 1}}, 0.5}}},
      // Gift picked up: a sparkling arpeggio.
      {.name = "GiftPickupSnd",
       .length = 0.35,
       .peak = 0.55,
       .lines = {{0, 0.05, W::Triangle, 0.6, {{72, 1}, {76, 1}, {79, 1}, {84, 3}}},
                 {0.01, 0.05, W::Square, 0.2, {{84, 1}, {88, 1}, {91, 1}, {96, 3}}, 0.125}}},
      // The logo lands: a metallic knock.
      {.name = "KnockSnd",
       .length = 0.5,
       .seed = 8,
       .peak = 0.7,
       .notes = Join({{.wave = W::Noise,
                       .start = 0,
                       .length = 0.08,
                       .freq = 2500,
                       .freqEnd = 800,
                       .volume = 0.7,
                       .decay = 40}},
                     Chord({.wave = W::Sine,
                            .start = 0,
                            .length = 0.45,
                            .freqEnd = 0,
                            .volume = 0.35,
                            .release = 0.1,
                            .decay = 7},
                           {523.0, 1318.0, 2093.0}))},
      // Menu select: a crisp tick.
      {.name = "SelectSnd",
       .length = 0.08,
       .peak = 0.45,
       .notes = {{.wave = W::Square,
                  .start = 0,
                  .length = 0.07,
                  .freq = 1318,
                  .freqEnd = 1568,
                  .volume = 0.5,
                  .release = 0.02,
                  .decay = 25,
                  .duty = 0.25}}},
      // Key assigned: a plain beep.
      {.name = "BeepSnd",
       .length = 0.12,
       .peak = 0.3,
       .notes = {{.wave = W::Square,
                  .start = 0,
                  .length = 0.11,
                  .freq = 988,
                  .freqEnd = 0,
                  .volume = 0.5,
                  .release = 0.03}}},
      // Volume sample: a short chord at a typical game level.
      {.name = "SoundVolSnd",
       .length = 0.4,
       .peak = 0.6,
       .notes = Chord({.wave = W::Triangle,
                       .start = 0,
                       .length = 0.38,
                       .freqEnd = 0,
                       .volume = 0.4,
                       .release = 0.1,
                       .decay = 4},
                      {Midi(72.0), Midi(76.0), Midi(79.0)})},
      // Area boss arriving: a deep rising siren.
      {.name = "ObjBigBossSnd",
       .length = 1.2,
       .peak = 0.5,
       .notes = {{.wave = W::Saw,
                  .start = 0,
                  .length = 1.15,
                  .freq = 70,
                  .freqEnd = 140,
                  .volume = 0.7,
                  .attack = 0.2,
                  .release = 0.3,
                  .vibrato = 0.8,
                  .vibratoRate = 4,
                  .lowpass = 0.25},
                 {.wave = W::Square,
                  .start = 0,
                  .length = 1.15,
                  .freq = 140,
                  .freqEnd = 280,
                  .volume = 0.25,
                  .attack = 0.2,
                  .release = 0.3,
                  .vibrato = 0.8,
                  .vibratoRate = 4,
                  .lowpass = 0.2}}},
      // Hedgehog spikes: a metallic shing.
      {.name = "ObjHedgehogSnd",
       .length = 0.3,
       .seed = 9,
       .peak = 0.5,
       .notes = {{.wave = W::Noise,
                  .start = 0,
                  .length = 0.28,
                  .freq = 6000,
                  .freqEnd = 3000,
                  .volume = 0.6,
                  .release = 0.08,
                  .decay = 9},
                 {.wave = W::Square,
                  .start = 0,
                  .length = 0.25,
                  .freq = 1800,
                  .freqEnd = 2600,
                  .volume = 0.3,
                  .release = 0.08,
                  .decay = 10,
                  .duty = 0.15}}},
      {.name = "ObjMineSnd", .boom = BoomRecipe{0.9, 260, 0.75, 15, 0.6}},
      // Jaws lunge: a snapping chomp.
      {.name = "ObjJawsSnd",
       .length = 0.25,
       .seed = 10,
       .peak = 0.5,
       .notes = Twice({{.wave = W::Noise,
                        .start = 0,
                        .length = 0.08,
                        .freq = 1500,
                        .freqEnd = 400,
                        .volume = 0.7,
                        .release = 0.02,
                        .decay = 30},
                       {.wave = W::Square,
                        .start = 0,
                        .length = 0.07,
                        .freq = 260,
                        .freqEnd = 120,
                        .volume = 0.4,
                        .release = 0.02,
                        .decay = 30}},
                      0.1)},
      // Thorn's bolt: a sharp twang.
      {.name = "ObjThornSnd",
       .length = 0.25,
       .peak = 0.45,
       .notes = {{.wave = W::Saw,
                  .start = 0,
                  .length = 0.22,
                  .freq = 900,
                  .freqEnd = 300,
                  .volume = 0.6,
                  .release = 0.05,
                  .decay = 12,
                  .lowpass = 0.6}}},
      // Pulser: a wobbling electric pulse.
      {.name = "ObjPulserSnd",
       .length = 0.35,
       .peak = 0.4,
       .notes = {{.wave = W::Square,
                  .start = 0,
                  .length = 0.32,
                  .freq = 200,
                  .freqEnd = 600,
                  .volume = 0.5,
                  .release = 0.08,
                  .decay = 5,
                  .vibrato = 3,
                  .vibratoRate = 30,
                  .lowpass = 0.4}}},
      // Archer's needle: a thin whistle.
      {.name = "ObjArcherSnd",
       .length = 0.2,
       .peak = 0.4,
       .notes = {{.wave = W::Sine,
                  .start = 0,
                  .length = 0.18,
                  .freq = 2600,
                  .freqEnd = 1800,
                  .volume = 0.6,
                  .release = 0.05,
                  .decay = 8}}},
      // Opening fanfare.
      {.name = "OpeningSnd",
       .length = 2.3,
       .peak = 0.6,
       .lines = {{0,
                  0.12,
                  W::Square,
                  0.45,
                  {{67, 1}, {72, 1}, {76, 1}, {79, 3}, {76, 1}, {79, 6}, {0, 1}, {81, 1}, {79, 1}, {84, 4}},
                  0.5,
                  0.15},
                 {0, 0.12, W::Triangle, 0.5, {{48, 6}, {53, 6}, {55, 3}, {48, 4}}}}},
      // Next stage: a quick rising motif.
      {.name = "NextStageSnd",
       .length = 0.8,
       .peak = 0.45,
       .lines = {{0, 0.09, W::Square, 0.45, {{72, 1}, {74, 1}, {76, 1}, {79, 1}, {84, 4}}, 0.25},
                 {0, 0.09, W::Triangle, 0.45, {{48, 4}, {55, 4}}}}},
      // Final stage: a tense minor call.
      {.name = "FinalStageSnd",
       .length = 1.3,
       .peak = 0.45,
       .lines = {{0, 0.13, W::Square, 0.45, {{69, 1}, {72, 1}, {76, 1}, {75, 2}, {69, 1}, {76, 4}}, 0.5, 0.2},
                 {0, 0.13, W::Saw, 0.25, {{45, 5}, {44, 5}}}}},
      // Game clear: a triumphant fanfare.
      {.name = "GameClearSnd",
       .length = 2.8,
       .peak = 0.6,
       .lines = {{0,
                  0.13,
                  W::Square,
                  0.45,
                  {{72, 1}, {72, 1}, {72, 1}, {72, 3}, {68, 3}, {70, 3}, {72, 2}, {70, 1}, {72, 8}},
                  0.5,
                  0.15},
                 {0, 0.13, W::Triangle, 0.5, {{48, 6}, {44, 3}, {46, 3}, {48, 11}}}}},
      // Game end: the fighter is carried home; a calm falling cadence.
      {.name = "GameEndSnd",
       .length = 2.0,
       .peak = 0.55,
       .lines = {{0, 0.18, W::Triangle, 0.55, {{76, 2}, {74, 2}, {72, 2}, {67, 2}, {72, 4}}},
                 {0, 0.18, W::Square, 0.2, {{60, 4}, {55, 4}, {48, 4}}, 0.5}}},
      // Game over: a slow descending minor line.
      {.name = "GameOverSnd",
       .length = 2.4,
       .peak = 0.55,
       .lines = {{0, 0.2, W::Square, 0.4, {{69, 2}, {68, 2}, {67, 2}, {66, 6}}, 0.5, 0.3},
                 {0, 0.2, W::Triangle, 0.5, {{45, 6}, {38, 6}}}}},
  };
}

}  // namespace

void MakeSounds(SoundSet& out) {
  const std::vector<SoundRecipe> recipes = Recipes();
  if (recipes.size() != 32) {
    std::fprintf(stderr, "assetgen: %zu sound recipes, expected 32\n", recipes.size());
    std::exit(1);
  }
  for (const SoundRecipe& r : recipes) out[r.name] = Render(r);
}
