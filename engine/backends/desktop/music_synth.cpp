#include "engine/backends/desktop/music_synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/backends/desktop/audio_synth.hpp"
#include "engine/backends/desktop/live_sounds.hpp"

namespace engine::desktop {
namespace {

constexpr double kTau = 6.283185307179586;

double Hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Tune {
  double beat;  // seconds
  bool drums;
  float lead, pad, bass;  // levels
};

// Four chords, one a bar, twice round: A minor, F, C, G (root, third, fifth in MIDI notes).
constexpr std::array<std::array<int, 3>, 4> kChords{{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}};
constexpr int kBars = 8;
// The lead's eighth notes through each bar: an index into the chord (3 = the root an octave up).
constexpr std::array<int, 8> kArpeggio{0, 1, 2, 3, 2, 1, 2, 1};
constexpr std::array<int, 8> kArpeggioB{0, 2, 3, 2, 1, 2, 0, 1};

// Adds a note from `start` for `length` seconds: `shape` picks the tone, the envelope rises fast
// and falls with `decay`, reaching silence by the note's end.
void Note(std::vector<float>& out, double start, double length, double frequency, float level, double decay,
          int shape) {
  const auto from = static_cast<std::size_t>(start * kSampleRate);
  const auto count = static_cast<std::size_t>(length * kSampleRate);
  for (std::size_t i = 0; i < count && from + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double attack = std::min(1.0, t / 0.01);
    const double tail = std::min(1.0, (length - t) / 0.03);  // no click at the end
    const double env = attack * tail * std::exp(-t * decay);
    const double p = frequency * t;
    double tone = 0;
    switch (shape) {
      case 0: tone = std::sin(kTau * p) + 0.3 * std::sin(2 * kTau * p); break;              // soft lead
      case 1: tone = std::sin(kTau * p) * 0.7 + 0.3 * std::sin(3 * kTau * p + 0.5); break;  // pad
      default: tone = std::sin(kTau * p) + 0.5 * std::sin(2 * kTau * p) + 0.2 * std::sin(3 * kTau * p); break;
    }
    out[from + i] += static_cast<float>(level * env * tone);
  }
}

void Drum(std::vector<float>& out, double start, int kind, NoiseSource& noise) {
  const double length = kind == 0 ? 0.25 : kind == 1 ? 0.18 : 0.05;
  const auto from = static_cast<std::size_t>(start * kSampleRate);
  const auto count = static_cast<std::size_t>(length * kSampleRate);
  double phase = 0;
  for (std::size_t i = 0; i < count && from + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double s = 0;
    if (kind == 0) {  // kick: a falling thump
      phase += (45 + 110 * std::exp(-t * 30)) / kSampleRate;
      s = 0.55 * std::sin(kTau * phase) * std::exp(-t * 14);
    } else if (kind == 1) {  // snare: noise over a short tone
      s = (0.22 * noise.Next() + 0.1 * std::sin(kTau * 190 * t)) * std::exp(-t * 22);
    } else {  // hat
      s = 0.07 * noise.Next() * std::exp(-t * 90);
    }
    out[from + i] += static_cast<float>(s * std::min({1.0, t / 0.001, (length - t) / 0.005}));
  }
}

}  // namespace

std::vector<float> RenderMusic(bool menu) {
  const Tune tune = menu ? Tune{60.0 / 92, false, 0.10f, 0.07f, 0.16f} : Tune{60.0 / 128, true, 0.08f, 0.05f, 0.2f};
  const double bar = 4 * tune.beat;
  std::vector<float> out(static_cast<std::size_t>(kBars * bar * kSampleRate), 0.0f);
  NoiseSource noise;
  for (int b = 0; b < kBars; ++b) {
    const auto& chord = kChords[static_cast<std::size_t>(b % 4)];
    const double at = b * bar;
    for (int note : chord) Note(out, at, bar, Hz(note), tune.pad, 0.6, 1);
    const auto& line = b < 4 ? kArpeggio : kArpeggioB;
    for (int e = 0; e < 8; ++e) {
      const int pick = line[static_cast<std::size_t>(e)];
      const int midi = (pick == 3 ? chord[0] + 12 : chord[static_cast<std::size_t>(pick)]) + 12;
      Note(out, at + e * tune.beat / 2, tune.beat / 2, Hz(midi), tune.lead, menu ? 3.0 : 5.0, 0);
    }
    const int root = chord[0] - 24;
    for (int e = 0; e < (menu ? 2 : 8); ++e) {
      const double step = menu ? bar / 2 : tune.beat / 2;
      Note(out, at + e * step, step, Hz(e % 8 == 7 && !menu ? root + 7 : root), tune.bass, menu ? 1.2 : 4.0, 2);
    }
    if (tune.drums)
      for (int e = 0; e < 8; ++e) {
        const double t = at + e * tune.beat / 2;
        if (e % 4 == 0 || e == 6) Drum(out, t, 0, noise);
        if (e == 2 || e == 6) Drum(out, t, 1, noise);
        Drum(out, t, 2, noise);
      }
  }
  for (float& s : out) s = std::clamp(s, -0.95f, 0.95f);
  return out;
}

}  // namespace engine::desktop
