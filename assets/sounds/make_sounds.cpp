// Writes the sounds of the program folder: the card sounds, the cue of a validated entry and the
// cues that grade every card played. They are heard a hundred times in an evening, so each one
// is short, soft at both ends and no louder than it needs to be; praise rises, blame falls, and
// the "Plus" folders say the same thing more strongly.
//
// Everything is computed from fixed tables and a fixed noise seed, so that two builds write the
// same bytes. Usage: make_sounds SONS_FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;

int SampleCount(double seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}

// A semitone scale from A4, so that the tables below read as music.
double Pitch(double semitonesFromA4) {
  return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Raised cosine from 0 to 1 over `length` seconds: no corner for the ear to hear as a click.
double SoftStep(double t, double length) {
  if (t <= 0) return 0;
  if (t >= length) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// One partial of a struck or plucked tone: its frequency as a multiple of the fundamental, its
// level, and how fast it dies away. Upper partials die first, as on a real bar or string.
struct Partial {
  double ratio;
  double level;
  double decay;  // seconds for the level to fall by e
};

struct Timbre {
  std::vector<Partial> partials;
  double attack;  // seconds
};

// Wooden bar: a round tone whose bright overtones are gone almost at once.
const Timbre kBar = {{{1.0, 1.0, 0.30}, {3.93, 0.22, 0.045}, {9.2, 0.05, 0.015}}, 0.004};
// Small bell: more overtones, ringing longer, for the strong praise.
const Timbre kBell = {
    {{1.0, 1.0, 0.55}, {2.0, 0.45, 0.30}, {3.0, 0.22, 0.16}, {4.16, 0.14, 0.08}, {5.4, 0.06, 0.05}},
    0.003};
// Muted tone with few harmonics, for blame: it must be heard without sounding harsh.
const Timbre kMuted = {{{1.0, 1.0, 0.25}, {2.0, 0.28, 0.14}, {3.0, 0.08, 0.08}}, 0.008};
// Fuller muted tone, for the stronger blame: a low note needs its harmonics to be heard on
// small loudspeakers.
const Timbre kDark = {{{1.0, 1.0, 0.35}, {2.0, 0.45, 0.22}, {3.0, 0.22, 0.14}, {4.0, 0.10, 0.09}},
                      0.010};

struct Note {
  double start;    // seconds
  double pitch;    // semitones from A4
  double length;   // seconds, the release included
  double level;    // relative
  double bend;     // semitones reached by the end of the note (0: steady)
  double vibrato;  // depth in semitones (0: none)
};

// Adds one note to `out`: each partial with its own decay, the frequency gliding by `bend`
// along a smooth curve, and a release at the end so that the note stops on silence.
void AddNote(Samples& out, const Note& note, const Timbre& timbre) {
  const int first = SampleCount(note.start);
  const int count = SampleCount(note.length);
  if (static_cast<int>(out.size()) < first + count) out.resize(first + count, 0.0);
  const double release = std::min(0.06, note.length * 0.35);
  for (const Partial& p : timbre.partials) {
    // A partial above the band would fold back as a whistle; it is left out whole, since
    // stopping it halfway would click.
    const double highest = note.pitch + std::max(note.bend, 0.0) + note.vibrato;
    if (Pitch(highest) * p.ratio > 0.45 * kRate) continue;
    double phase = 0;
    for (int i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double progress = t / note.length;
      const double glide = note.bend * progress * progress * (3 - 2 * progress);
      const double wobble = note.vibrato * std::sin(kTwoPi * 5.5 * t) * SoftStep(t, 0.12);
      const double frequency = Pitch(note.pitch + glide + wobble) * p.ratio;
      phase += kTwoPi * frequency / kRate;
      const double envelope =
          SoftStep(t, timbre.attack) * std::exp(-t / p.decay) * SoftStep(note.length - t, release);
      out[first + i] += note.level * p.level * envelope * std::sin(phase);
    }
  }
}

void AddNotes(Samples& out, const std::vector<Note>& notes, const Timbre& timbre) {
  for (const Note& n : notes) AddNote(out, n, timbre);
}

// The program's noise is its own xorshift, seeded per sound, so that no library changes it.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed | 1) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
  }

 private:
  uint64_t state_;
};

// Two-pole band-pass filter (the usual resonator of audio textbooks).
class BandPass {
 public:
  BandPass(double centre, double q) { Tune(centre, q); }
  void Tune(double centre, double q) {
    const double w = kTwoPi * centre / kRate;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
  }
  double Filter(double x) {
    const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A card laid on the cloth: a short breath of filtered noise over a soft low knock. `brightness`
// sets the centre of the noise, `knock` the weight of the low part.
struct Tap {
  double start;
  double level;
  double brightness;  // Hz
  double decay;       // seconds
  double knock;
};

void AddTap(Samples& out, const Tap& tap, Noise& noise) {
  const int first = SampleCount(tap.start);
  const int count = SampleCount(tap.decay * 7);
  if (static_cast<int>(out.size()) < first + count) out.resize(first + count, 0.0);
  BandPass band(tap.brightness, 0.9);
  BandPass body(170, 2.5);
  // Cloth swallows the hiss: the noise loses its top before it is shaped.
  const double smoothing = 1 - std::exp(-kTwoPi * 3500.0 / kRate);
  double n = 0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    n += smoothing * (noise.Next() - n);
    const double envelope = SoftStep(t, 0.0015) * std::exp(-t / tap.decay);
    const double knock = SoftStep(t, 0.003) * std::exp(-t / (tap.decay * 1.6));
    out[first + i] +=
        tap.level * (envelope * band.Filter(n) * 3.0 + tap.knock * knock * body.Filter(n) * 6.0);
  }
}

// Cards swept together: noise whose colour slides down while it swells and fades.
void AddSweep(Samples& out, double start, double length, double level, Noise& noise) {
  const int first = SampleCount(start);
  const int count = SampleCount(length);
  if (static_cast<int>(out.size()) < first + count) out.resize(first + count, 0.0);
  BandPass band(3000, 0.7);
  for (int i = 0; i < count; ++i) {
    const double progress = static_cast<double>(i) / count;
    band.Tune(3200 * std::pow(1100.0 / 3200.0, progress), 0.7);
    const double envelope = std::sin(std::numbers::pi * progress);
    out[first + i] += level * envelope * envelope * band.Filter(noise.Next()) * 2.5;
  }
}

// Scales the sound to its peak in dBFS and makes both ends silent, whatever the notes did.
std::vector<int16_t> Finish(Samples samples, double peakDb) {
  const double tail = 0.02;
  samples.resize(samples.size() + SampleCount(tail), 0.0);
  const double length = static_cast<double>(samples.size()) / kRate;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    samples[i] *= SoftStep(t, 0.002) * SoftStep(length - t, tail);
  }
  double peak = 0;
  for (const double s : samples) peak = std::max(peak, std::abs(s));
  const double gain = peak > 0 ? std::pow(10.0, peakDb / 20.0) / peak : 0.0;
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const double v = std::clamp(samples[i] * gain * 32767.0, -32767.0, 32767.0);
    pcm[i] = static_cast<int16_t>(std::lround(v));
  }
  return pcm;
}

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Canonical PCM WAV, mono 16-bit: the one form that every player, QSoundEffect included, reads.
bool WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& pcm) {
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::string file;
  file.reserve(44 + dataBytes);
  file += "RIFF";
  PutLittleEndian(file, 36 + dataBytes, 4);
  file += "WAVEfmt ";
  PutLittleEndian(file, 16, 4);
  PutLittleEndian(file, 1, 2);  // PCM
  PutLittleEndian(file, 1, 2);  // mono
  PutLittleEndian(file, kRate, 4);
  PutLittleEndian(file, kRate * 2, 4);
  PutLittleEndian(file, 2, 2);
  PutLittleEndian(file, 16, 2);
  file += "data";
  PutLittleEndian(file, dataBytes, 4);
  for (const int16_t s : pcm) PutLittleEndian(file, static_cast<uint16_t>(s), 2);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream.write(file.data(), static_cast<std::streamsize>(file.size()));
  stream.close();
  if (!stream) {
    std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// Semitones from A4 of the notes the cues use.
constexpr double Bb3 = -11, C4 = -9, Cs4 = -8, D4 = -7, Eb4 = -6, E4 = -5, F4 = -4, Fs4 = -3,
                 G4 = -2, Ab4 = -1, A4 = 0, Bb4 = 1, B4 = 2, C5 = 3, D5 = 5, E5 = 7, F5 = 8,
                 G5 = 10, A5 = 12, B5 = 14, C6 = 15, Cs6 = 16, D6 = 17, E6 = 19, F6 = 20, G6 = 22;

// Loudness of each family, below full scale: the card sounds stay in the background, the
// strongest blame is the loudest cue, and none of them comes close to clipping.
constexpr double kCardDb = -9.0;
constexpr double kCueDb = -7.0;
constexpr double kStrongCueDb = -6.0;
constexpr double kStrongestCueDb = -5.5;

// A good card: two or three notes going up, on the wooden bar. The eight differ in pitch,
// interval and pace so that a long deal does not sound like a ticking clock.
struct RisingCue {
  std::vector<double> pitches;
  double gap;   // seconds between onsets
  double ring;  // seconds the last note rings
};

const RisingCue kGoodCards[] = {
    {{G5, C6}, 0.075, 0.28},     {{E5, A5}, 0.085, 0.30}, {{C5, E5, G5}, 0.060, 0.26},
    {{A5, D6}, 0.070, 0.27},     {{C6, E6}, 0.065, 0.24}, {{G5, A5, C6}, 0.055, 0.27},
    {{E5, G5, C6}, 0.065, 0.28}, {{D5, A5}, 0.090, 0.32},
};

// A very good card, the only one among many: four bright notes up to a ringing top, doubled an
// octave above so that it sparkles.
const std::vector<double> kVeryGoodCards[] = {
    {C5, E5, G5, C6}, {G5, C6, E6, G6}, {D5, G5, B5, D6}, {F5, A5, C6, F6}, {E5, A5, Cs6, E6},
};

// A card that gives a trick away: two notes going down, the second one sagging a little.
struct FallingCue {
  double from;
  double to;
  double sag;  // semitones the second note sinks
  double gap;
};

const FallingCue kBadCards[] = {
    {A4, Fs4, -0.4, 0.11}, {G4, E4, -0.3, 0.12}, {C5, A4, -0.5, 0.10}, {E5, B4, -0.4, 0.12},
    {D5, A4, -0.3, 0.11},  {B4, G4, -0.6, 0.10}, {F5, D5, -0.4, 0.12}, {A4, E4, -0.5, 0.13},
    {G4, D4, -0.4, 0.12},  {C5, G4, -0.6, 0.11}, {E5, C5, -0.3, 0.10}, {D5, B4, -0.5, 0.12},
};

// The stronger blame: three notes down on the fuller tone, the last one sinking further.
struct StrongFall {
  std::vector<double> pitches;
  double sag;
  double gap;
};

const StrongFall kBadCardsStrong[] = {
    {{C5, A4, F4}, -0.8, 0.10},   {{D5, Bb4, G4}, -0.7, 0.10}, {{E5, C5, A4}, -0.8, 0.11},
    {{A4, F4, D4}, -0.6, 0.10},   {{G4, Eb4, C4}, -0.7, 0.11}, {{B4, G4, E4}, -0.8, 0.10},
    {{F5, D5, Bb4}, -0.9, 0.09},  {{C5, G4, E4}, -0.7, 0.11},  {{D5, A4, F4}, -0.8, 0.10},
    {{E5, B4, G4}, -0.6, 0.11},   {{A4, E4, C4}, -0.9, 0.12},  {{G4, D4, Bb3}, -0.6, 0.11},
    {{Bb4, G4, Eb4}, -0.8, 0.10}, {{C5, Ab4, F4}, -0.7, 0.11}, {{F4, D4, Bb3}, -0.8, 0.12},
};

// Two tricks or more given away: a slow descent to a low note that sinks and wavers, the one
// cue meant to make the player sit up.
const std::vector<double> kVeryBadCards[] = {
    {A4, G4, E4, C4},
    {E4, Eb4, D4, Cs4},
    {C5, G4, Eb4, C4},
    {D5, Bb4, F4, D4},
};

Samples GoodCard(const RisingCue& cue) {
  Samples out;
  std::vector<Note> notes;
  for (size_t i = 0; i < cue.pitches.size(); ++i) {
    const bool last = i + 1 == cue.pitches.size();
    notes.push_back({static_cast<double>(i) * cue.gap, cue.pitches[i],
                     last ? cue.ring : cue.gap + 0.12, last ? 1.0 : 0.75, 0, 0});
  }
  AddNotes(out, notes, kBar);
  return out;
}

Samples VeryGoodCard(const std::vector<double>& pitches) {
  Samples out;
  const double gap = 0.065;
  for (size_t i = 0; i < pitches.size(); ++i) {
    const bool last = i + 1 == pitches.size();
    const double length = last ? 0.45 : gap + 0.20;
    AddNote(out, {i * gap, pitches[i], length, last ? 1.0 : 0.7, 0, 0}, kBell);
    AddNote(out, {i * gap + 0.004, pitches[i] + 12, length * 0.8, 0.22, 0, 0}, kBell);
  }
  // A slightly detuned twin of the top note beats slowly against it: the ring shimmers.
  const double top = pitches.back();
  AddNote(out, {(pitches.size() - 1) * gap, top + 0.06, 0.45, 0.35, 0, 0}, kBell);
  return out;
}

Samples BadCard(const FallingCue& cue) {
  Samples out;
  AddNotes(out,
           {{0, cue.from, cue.gap + 0.14, 0.85, 0, 0}, {cue.gap, cue.to, 0.24, 1.0, cue.sag, 0}},
           kMuted);
  return out;
}

Samples BadCardStrong(const StrongFall& cue) {
  Samples out;
  std::vector<Note> notes;
  for (size_t i = 0; i < cue.pitches.size(); ++i) {
    const bool last = i + 1 == cue.pitches.size();
    notes.push_back({i * cue.gap, cue.pitches[i], last ? 0.30 : cue.gap + 0.14, last ? 1.0 : 0.8,
                     last ? cue.sag : 0, 0});
  }
  AddNotes(out, notes, kDark);
  return out;
}

Samples VeryBadCard(const std::vector<double>& pitches) {
  Samples out;
  const double gap = 0.13;
  std::vector<Note> notes;
  for (size_t i = 0; i < pitches.size(); ++i) {
    const bool last = i + 1 == pitches.size();
    notes.push_back({i * gap, pitches[i], last ? 0.36 : gap + 0.12, last ? 1.0 : 0.85,
                     last ? -1.2 : -0.15, last ? 0.18 : 0});
  }
  // Lower octave under the fuller tone: weight, not volume.
  AddNotes(out, notes, kDark);
  for (Note& n : notes) {
    n.pitch -= 12;
    n.level *= 0.35;
  }
  AddNotes(out, notes, kMuted);
  return out;
}

Samples CardLaid() {
  Samples out;
  Noise noise(0xCA4DULL);
  AddTap(out, {0.0, 0.8, 1500, 0.018, 0.5}, noise);
  // The card settles: a second, fainter touch just after the first.
  AddTap(out, {0.028, 0.35, 1100, 0.020, 0.3}, noise);
  out.resize(SampleCount(0.17), 0.0);
  return out;
}

Samples TrickGathered() {
  Samples out;
  Noise noise(0x71C4ULL);
  AddTap(out, {0.0, 0.85, 1600, 0.020, 0.6}, noise);
  AddSweep(out, 0.05, 0.20, 0.35, noise);
  AddTap(out, {0.20, 0.55, 1200, 0.022, 0.8}, noise);
  AddTap(out, {0.235, 0.30, 900, 0.020, 0.6}, noise);
  out.resize(SampleCount(0.36), 0.0);
  return out;
}

// The hands are entered: a soft chime that settles on a chord.
Samples HandsValidated() {
  Samples out;
  AddNotes(out,
           {{0.00, C5, 0.55, 0.7, 0, 0},
            {0.08, E5, 0.50, 0.7, 0, 0},
            {0.16, G5, 0.48, 0.8, 0, 0},
            {0.24, C6, 0.46, 1.0, 0, 0}},
           kBell);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds SONS_FOLDER\n");
    return 2;
  }
  const std::filesystem::path sons = argv[1];
  bool ok = true;
  const auto write = [&](const std::filesystem::path& relative, Samples samples, double db) {
    ok = WriteWav(sons / relative, Finish(std::move(samples), db)) && ok;
  };
  const auto numbered = [](const char* folder, const char* prefix, size_t i) {
    return std::filesystem::path(folder) / (std::string(prefix) + std::to_string(i + 1) + ".wav");
  };

  write("Jeu/ir_end.wav", HandsValidated(), kCueDb - 1.0);
  write("Jeu/carte_1.wav", CardLaid(), kCardDb);
  write("Jeu/jeudeCartes.wav", TrickGathered(), kCardDb + 1.0);
  for (size_t i = 0; i < std::size(kGoodCards); ++i)
    write(numbered("Posit", "Posit_", i), GoodCard(kGoodCards[i]), kCueDb);
  for (size_t i = 0; i < std::size(kVeryGoodCards); ++i)
    write(numbered("PositPlus", "Posit_", i), VeryGoodCard(kVeryGoodCards[i]), kStrongCueDb);
  for (size_t i = 0; i < std::size(kBadCards); ++i)
    write(numbered("Negat", "Negat_", i), BadCard(kBadCards[i]), kCueDb);
  for (size_t i = 0; i < std::size(kBadCardsStrong); ++i)
    write(numbered("NegatPlus", "Negat_", i), BadCardStrong(kBadCardsStrong[i]), kStrongCueDb);
  for (size_t i = 0; i < std::size(kVeryBadCards); ++i)
    write(numbered("NegatPlusPlus", "Negat_", i), VeryBadCard(kVeryBadCards[i]), kStrongestCueDb);
  return ok ? 0 : 1;
}
