// The game's 32 sounds, synthesised. Levels: explosions peak near 0.8 of full
// scale, frequent ones (shot, tractor, bullet hits) lower, jingles about 0.5;
// square-wave cues sit lower still, since they sound louder than their peak.
#include <cmath>
#include <initializer_list>

#include "Synth.h"

using namespace synth;

namespace {

double Midi(double m) { return 440.0 * std::pow(2.0, (m - 69.0) / 12.0); }

struct Tone {
  double midi;
  double beats;
};

// A melody line: tones one after another, `beat` seconds per beat.
void Line(Track& t, double start, double beat, Wave wave, double volume, std::initializer_list<Tone> tones,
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

}  // namespace

void MakeSounds(SoundSet& out) {
  {  // The main player's idle sound: half a second of silence.
    Track t(0.5);
    out["SilenceSnd"] = t.Finish(0.0);
  }
  {  // Ring shot: a bright downward zap.
    Track t(0.16);
    Note a = Make(Wave::Square, 0, 0.15, 1600, 500, 0.6);
    a.duty = 0.25;
    a.decay = 10;
    a.release = 0.04;
    t.Add(a);
    Note b = Make(Wave::Sine, 0, 0.15, 2400, 900, 0.3);
    b.decay = 12;
    b.release = 0.04;
    t.Add(b);
    out["BeamSnd"] = t.Finish(0.38);
  }
  {  // A bullet hits the fighter: a short dull knock with grit.
    Track t(0.14, 3);
    Note n = Make(Wave::Noise, 0, 0.12, 3000, 800, 0.7);
    n.decay = 22;
    n.release = 0.03;
    t.Add(n);
    Note s = Make(Wave::Square, 0, 0.1, 180, 90, 0.4);
    s.decay = 25;
    s.release = 0.03;
    t.Add(s);
    out["ShellSnd"] = t.Finish(0.45);
  }
  out["ExplodeMiniSnd"] = Boom(0.35, 300, 0.62, 11, 0.0);
  out["ExplodeSnd"] = Boom(0.7, 220, 0.8, 12, 0.5);
  out["ExplodeLongSnd"] = Boom(1.8, 160, 0.8, 13, 0.8);
  {  // The area boss goes down: a long blast with a second burst.
    Track t(2.4, 14);
    Note a = Make(Wave::Noise, 0, 2.3, 500, 80, 1.0);
    a.decay = 1.2;
    a.release = 0.8;
    a.lowpass = 0.35;
    t.Add(a);
    Note b = Make(Wave::Noise, 0.45, 1.2, 1800, 200, 0.7);
    b.decay = 3.0;
    b.release = 0.4;
    t.Add(b);
    Note c = Make(Wave::Sine, 0, 2.2, 90, 35, 0.7);
    c.decay = 1.0;
    c.release = 0.8;
    t.Add(c);
    out["ExplodeBossSnd"] = t.Finish(0.8);
  }
  {  // The base catches the fighter: two rising clamps.
    Track t(0.35);
    for (int i = 0; i < 2; ++i) {
      Note n = Make(Wave::Square, 0.12 * i, 0.12, 330 + 110 * i, 660 + 220 * i, 0.5);
      n.duty = 0.35;
      n.release = 0.03;
      t.Add(n);
    }
    out["BaseCatchSnd"] = t.Finish(0.34);
  }
  {  // Docked: a heavy clunk and a settling chord.
    Track t(0.6, 5);
    Note k = Make(Wave::Noise, 0, 0.12, 900, 200, 0.8);
    k.decay = 25;
    t.Add(k);
    Note a = Make(Wave::Triangle, 0.08, 0.45, Midi(60), 0, 0.5);
    a.decay = 4;
    a.release = 0.15;
    t.Add(a);
    Note b = Make(Wave::Triangle, 0.08, 0.45, Midi(67), 0, 0.4);
    b.decay = 4;
    b.release = 0.15;
    t.Add(b);
    out["BaseInSnd"] = t.Finish(0.55);
  }
  {  // Launch: a rising whoosh.
    Track t(0.7, 6);
    Note w = Make(Wave::Noise, 0, 0.65, 400, 4000, 0.6);
    w.attack = 0.2;
    w.release = 0.3;
    w.lowpass = 0.5;
    t.Add(w);
    Note s = Make(Wave::Saw, 0, 0.6, 110, 440, 0.3);
    s.attack = 0.15;
    s.release = 0.3;
    s.lowpass = 0.3;
    t.Add(s);
    out["BaseOutSnd"] = t.Finish(0.5);
  }
  {  // Automatic docking: a two-tone call.
    Track t(0.6);
    Line(t, 0, 0.14, Wave::Square, 0.5, {{76, 1}, {72, 1}, {76, 1}, {72, 1}}, 0.25);
    out["AutoDockingSnd"] = t.Finish(0.32);
  }
  {  // Tractor: a hum whose two halves fade in and out linearly, so copies
    // started every 33 ms overlap into one steady tone.
    Track t(0.066);
    for (double f : {242.4, 484.8}) {
      Note n = Make(Wave::Sine, 0, 0.066, f, 0, f < 300 ? 0.7 : 0.3);
      n.attack = 0.033;
      n.release = 0.033;
      t.Add(n);
    }
    out["TractorSnd"] = t.Finish(0.3);
  }
  {  // Repair: a bright rising blip.
    Track t(0.2);
    Line(t, 0, 0.05, Wave::Square, 0.5, {{79, 1}, {84, 1}, {91, 2}}, 0.5);
    out["RepairSnd"] = t.Finish(0.3);
  }
  {  // Low life alarm: a short urgent two-beep.
    Track t(0.3);
    Line(t, 0, 0.07, Wave::Square, 0.5, {{86, 1}, {0, 0.6}, {86, 1}}, 0.5);
    out["AlartSnd"] = t.Finish(0.42);
  }
  {  // Gift picked up: a sparkling arpeggio.
    Track t(0.35);
    Line(t, 0, 0.05, Wave::Triangle, 0.6, {{72, 1}, {76, 1}, {79, 1}, {84, 3}});
    Line(t, 0.01, 0.05, Wave::Square, 0.2, {{84, 1}, {88, 1}, {91, 1}, {96, 3}}, 0.125);
    out["GiftPickupSnd"] = t.Finish(0.55);
  }
  {  // The logo lands: a metallic knock.
    Track t(0.5, 8);
    Note k = Make(Wave::Noise, 0, 0.08, 2500, 800, 0.7);
    k.decay = 40;
    t.Add(k);
    for (double f : {523.0, 1318.0, 2093.0}) {
      Note r = Make(Wave::Sine, 0, 0.45, f, 0, 0.35);
      r.decay = 7;
      r.release = 0.1;
      t.Add(r);
    }
    out["KnockSnd"] = t.Finish(0.7);
  }
  {  // Menu select: a crisp tick.
    Track t(0.08);
    Note n = Make(Wave::Square, 0, 0.07, 1318, 1568, 0.5);
    n.duty = 0.25;
    n.decay = 25;
    n.release = 0.02;
    t.Add(n);
    out["SelectSnd"] = t.Finish(0.45);
  }
  {  // Key assigned: a plain beep.
    Track t(0.12);
    Note n = Make(Wave::Square, 0, 0.11, 988, 0, 0.5);
    n.release = 0.03;
    t.Add(n);
    out["BeepSnd"] = t.Finish(0.3);
  }
  {  // Volume sample: a short chord at a typical game level.
    Track t(0.4);
    for (double m : {72.0, 76.0, 79.0}) {
      Note n = Make(Wave::Triangle, 0, 0.38, Midi(m), 0, 0.4);
      n.decay = 4;
      n.release = 0.1;
      t.Add(n);
    }
    out["SoundVolSnd"] = t.Finish(0.6);
  }
  {  // Area boss arriving: a deep rising siren.
    Track t(1.2);
    Note n = Make(Wave::Saw, 0, 1.15, 70, 140, 0.7);
    n.attack = 0.2;
    n.release = 0.3;
    n.vibrato = 0.8;
    n.vibratoRate = 4;
    n.lowpass = 0.25;
    t.Add(n);
    Note m = Make(Wave::Square, 0, 1.15, 140, 280, 0.25);
    m.attack = 0.2;
    m.release = 0.3;
    m.vibrato = 0.8;
    m.vibratoRate = 4;
    m.lowpass = 0.2;
    t.Add(m);
    out["ObjBigBossSnd"] = t.Finish(0.5);
  }
  {  // Hedgehog spikes: a metallic shing.
    Track t(0.3, 9);
    Note n = Make(Wave::Noise, 0, 0.28, 6000, 3000, 0.6);
    n.decay = 9;
    n.release = 0.08;
    t.Add(n);
    Note r = Make(Wave::Square, 0, 0.25, 1800, 2600, 0.3);
    r.duty = 0.15;
    r.decay = 10;
    r.release = 0.08;
    t.Add(r);
    out["ObjHedgehogSnd"] = t.Finish(0.5);
  }
  out["ObjMineSnd"] = Boom(0.9, 260, 0.75, 15, 0.6);
  {  // Jaws lunge: a snapping chomp.
    Track t(0.25, 10);
    for (int i = 0; i < 2; ++i) {
      Note n = Make(Wave::Noise, 0.1 * i, 0.08, 1500, 400, 0.7);
      n.decay = 30;
      n.release = 0.02;
      t.Add(n);
      Note s = Make(Wave::Square, 0.1 * i, 0.07, 260, 120, 0.4);
      s.decay = 30;
      s.release = 0.02;
      t.Add(s);
    }
    out["ObjJawsSnd"] = t.Finish(0.5);
  }
  {  // Thorn's bolt: a sharp twang.
    Track t(0.25);
    Note n = Make(Wave::Saw, 0, 0.22, 900, 300, 0.6);
    n.decay = 12;
    n.release = 0.05;
    n.lowpass = 0.6;
    t.Add(n);
    out["ObjThornSnd"] = t.Finish(0.45);
  }
  {  // Pulser: a wobbling electric pulse.
    Track t(0.35);
    Note n = Make(Wave::Square, 0, 0.32, 200, 600, 0.5);
    n.vibrato = 3;
    n.vibratoRate = 30;
    n.decay = 5;
    n.release = 0.08;
    n.lowpass = 0.4;
    t.Add(n);
    out["ObjPulserSnd"] = t.Finish(0.4);
  }
  {  // Archer's needle: a thin whistle.
    Track t(0.2);
    Note n = Make(Wave::Sine, 0, 0.18, 2600, 1800, 0.6);
    n.decay = 8;
    n.release = 0.05;
    t.Add(n);
    out["ObjArcherSnd"] = t.Finish(0.4);
  }
  {  // Opening fanfare.
    Track t(2.3);
    Line(t, 0, 0.12, Wave::Square, 0.45,
         {{67, 1}, {72, 1}, {76, 1}, {79, 3}, {76, 1}, {79, 6}, {0, 1}, {81, 1}, {79, 1}, {84, 4}}, 0.5, 0.15);
    Line(t, 0, 0.12, Wave::Triangle, 0.5, {{48, 6}, {53, 6}, {55, 3}, {48, 4}});
    out["OpeningSnd"] = t.Finish(0.6);
  }
  {  // Next stage: a quick rising motif.
    Track t(0.8);
    Line(t, 0, 0.09, Wave::Square, 0.45, {{72, 1}, {74, 1}, {76, 1}, {79, 1}, {84, 4}}, 0.25);
    Line(t, 0, 0.09, Wave::Triangle, 0.45, {{48, 4}, {55, 4}});
    out["NextStageSnd"] = t.Finish(0.45);
  }
  {  // Final stage: a tense minor call.
    Track t(1.3);
    Line(t, 0, 0.13, Wave::Square, 0.45, {{69, 1}, {72, 1}, {76, 1}, {75, 2}, {69, 1}, {76, 4}}, 0.5, 0.2);
    Line(t, 0, 0.13, Wave::Saw, 0.25, {{45, 5}, {44, 5}});
    out["FinalStageSnd"] = t.Finish(0.45);
  }
  {  // Game clear: a triumphant fanfare.
    Track t(2.8);
    Line(t, 0, 0.13, Wave::Square, 0.45,
         {{72, 1}, {72, 1}, {72, 1}, {72, 3}, {68, 3}, {70, 3}, {72, 2}, {70, 1}, {72, 8}}, 0.5, 0.15);
    Line(t, 0, 0.13, Wave::Triangle, 0.5, {{48, 6}, {44, 3}, {46, 3}, {48, 11}});
    out["GameClearSnd"] = t.Finish(0.6);
  }
  {  // Game end: the fighter is carried home; a calm falling cadence.
    Track t(2.0);
    Line(t, 0, 0.18, Wave::Triangle, 0.55, {{76, 2}, {74, 2}, {72, 2}, {67, 2}, {72, 4}});
    Line(t, 0, 0.18, Wave::Square, 0.2, {{60, 4}, {55, 4}, {48, 4}}, 0.5);
    out["GameEndSnd"] = t.Finish(0.55);
  }
  {  // Game over: a slow descending minor line.
    Track t(2.4);
    Line(t, 0, 0.2, Wave::Square, 0.4, {{69, 2}, {68, 2}, {67, 2}, {66, 6}}, 0.5, 0.3);
    Line(t, 0, 0.2, Wave::Triangle, 0.5, {{45, 6}, {38, 6}});
    out["GameOverSnd"] = t.Finish(0.55);
  }
}
