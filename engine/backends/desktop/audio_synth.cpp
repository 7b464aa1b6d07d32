/*
 * Picks a sound by clip name and synthesises it as mono float samples. RenderSound builds whole
 * buffers from decaying sine tones and low-passed noise layered with Mix, and leaves music to
 * RenderMusic. The engine note is made sample by sample instead: EngineFrequency gives its pitch
 * in Hz, and the caller advances a phase in cycles for EngineSample to turn into a value.
 */
#include "engine/backends/desktop/audio_synth.hpp"

#include "engine/backends/desktop/music_synth.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace engine::desktop {
namespace {

constexpr double kTau = 6.283185307179586;

bool HasAny(const std::string& text, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(), [&](const char* w) { return text.find(w) != std::string::npos; });
}

// A fixed noise sequence, so every run sounds the same.
struct Noise {
  // Must not be zero: the shifts and xors below would then yield zero for ever.
  std::uint32_t state = 0x12345678u;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

std::vector<float> Samples(double seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate));
}

double At(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

std::vector<float> Tone(double seconds, double frequency, double decay, float level) {
  auto out = Samples(seconds);
  // `decay` is per second: a click's 90 over 0.05 s ends at exp(-4.5), about 1% of its level, so
  // the cut at the end is hardly heard.
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = level * static_cast<float>(std::sin(kTau * frequency * At(i)) * std::exp(-At(i) * decay));
  return out;
}

// Noise through a one-pole low-pass, fading out: `smooth` near 1 gives a deeper rumble.
std::vector<float> Rumble(double seconds, double decay, float smooth, float level) {
  auto out = Samples(seconds);
  Noise noise;
  float low = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The two weights sum to 1, so `low` stays within the noise's own -1..1.
    low = smooth * low + (1 - smooth) * noise.Next();
    out[i] = level * low * static_cast<float>(std::exp(-At(i) * decay));
  }
  return out;
}

void Mix(std::vector<float>& into, const std::vector<float>& add) {
  // Grows to the longer layer, so a tail that outlasts `into` is kept.
  if (add.size() > into.size()) into.resize(add.size());
  for (std::size_t i = 0; i < add.size(); ++i) into[i] = std::clamp(into[i] + add[i], -1.0f, 1.0f);
}

}  // namespace

SoundKind SoundForClip(const std::string& clip) {
  std::string name;
  for (char c : clip) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The first matching line wins, so the order matters: "car_crash" is a Crash because "crash" is
  // tried before "car".
  if (HasAny(name, {"music", "theme", "tune"})) return SoundKind::Music;
  if (HasAny(name, {"skid", "tyre", "tire", "squeal"})) return SoundKind::Skid;
  if (HasAny(name, {"rotor", "heli"})) return SoundKind::Rotor;
  if (HasAny(name, {"explo", "blast", "bomb", "boom"})) return SoundKind::Explosion;
  if (HasAny(name, {"crash", "hit", "collision", "impact"})) return SoundKind::Crash;
  if (HasAny(name, {"tick", "clock", "timer"})) return SoundKind::Tick;
  if (HasAny(name, {"click", "button", "tap"})) return SoundKind::Click;
  if (HasAny(name, {"coin", "reward", "pickup", "collect", "win", "complete"})) return SoundKind::Coin;
  if (HasAny(name, {"engine", "motor", "car", "propeller"})) return SoundKind::Engine;
  return SoundKind::Blip;
}

std::vector<float> RenderSound(SoundKind kind) {
  switch (kind) {
    case SoundKind::Click: return Tone(0.05, 1800, 90, 0.5f);
    case SoundKind::Tick: {
      auto out = Tone(0.08, 2600, 60, 0.45f);
      Mix(out, Rumble(0.02, 200, 0.2f, 0.3f));
      return out;
    }
    case SoundKind::Crash: {
      auto out = Rumble(0.7, 6, 0.75f, 0.9f);
      Mix(out, Tone(0.3, 90, 12, 0.5f));
      return out;
    }
    case SoundKind::Explosion: {
      auto out = Rumble(1.6, 2.8, 0.93f, 1.0f);
      Mix(out, Tone(0.8, 45, 4, 0.6f));
      return out;
    }
    case SoundKind::Coin: {
      auto out = Tone(0.09, 988, 20, 0.35f);
      auto high = Tone(0.25, 1319, 14, 0.35f);
      // The higher note starts after 0.08 s of silence, 10 ms before the first one ends, so the
      // two overlap; the whole lasts 0.33 s.
      std::vector<float> shifted(static_cast<std::size_t>(0.08 * kSampleRate), 0.0f);
      shifted.insert(shifted.end(), high.begin(), high.end());
      Mix(out, shifted);
      return out;
    }
    case SoundKind::Music: return RenderMusic(false);
    case SoundKind::Engine:
    case SoundKind::Skid:
    case SoundKind::Rotor:
    case SoundKind::Blip: return Tone(0.15, 660, 25, 0.25f);
  }
  return {};
}

// The clamp keeps the note between 16.5 and 220 Hz.
float EngineFrequency(float pitch) { return 55.0f * std::clamp(pitch, 0.3f, 4.0f); }

float EngineSample(double phase) {
  const double p = phase - std::floor(phase);
  // Each cycle is one cylinder firing: a sharp pulse over a low hum, with a rumble at half the
  // note from the engine's uneven beat.
  const double pulse = std::exp(-5 * p) - 0.1987;  // less its mean, so it adds no offset
  // The last term takes the whole `phase`, not `p`: it needs two cycles to repeat, and the wrapped
  // value would restart it on every one.
  const double body =
      std::sin(kTau * p) * 0.5 + std::sin(2 * kTau * p + 0.6) * 0.22 + pulse * 0.4 + std::sin(kTau * 0.5 * phase) * 0.2;
  // The terms add up to at most about 1.24, so this scale keeps the note within roughly half of
  // full range.
  return static_cast<float>(body * 0.38);
}

}  // namespace engine::desktop
