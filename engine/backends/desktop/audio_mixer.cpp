#include "engine/backends/desktop/audio_mixer.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/desktop/audio_synth.hpp"
#include "engine/backends/desktop/live_sounds.hpp"
#include "engine/backends/desktop/music_synth.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/audio_clips.hpp"
#include "engine/media/audio_listener.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/media/stereo_placement.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/vehicles/vehicle_controller.hpp"

namespace engine::desktop {
namespace {

using Buffer = std::shared_ptr<const std::vector<float>>;

struct OneShot {
  Buffer samples;
  double position = 0;  // in samples; advances by `rate` per output sample
  float rate = 1;
  StereoGain gain;  // where it was started, relative to the listener
};

// A looping source: made live (engine, tyres, rotor) or played from a buffer (music, a ticking
// clock), fading in and out and gliding between pitches so that changes sound smooth.
struct LoopVoice {
  SoundKind kind = SoundKind::Engine;
  Buffer samples;       // buffered loops only
  double period = 0;    // a buffered loop's length in samples (its clip may be longer than the sound)
  double position = 0;  // in samples of the buffer, or the live sound's phase
  float rate = 1;       // buffer samples per output sample
  float frequency = 55;
  StereoGain gain{0, 0};
  float targetFrequency = 55;
  StereoGain targetGain{0, 0};
  bool wanted = true;
  NoiseSource noise;

  float Next(int outputRate) {
    switch (kind) {
      case SoundKind::Engine: position += frequency / static_cast<float>(outputRate); return EngineSample(position);
      case SoundKind::Skid: position += frequency / static_cast<float>(outputRate); return SkidSample(position, noise);
      case SoundKind::Rotor:
        position += frequency / static_cast<float>(outputRate);
        return RotorSample(position, noise);
      default: {
        if (!samples || period <= 0) return 0;
        const auto at = static_cast<std::size_t>(position);
        const float s = at < samples->size() ? (*samples)[at] : 0.0f;
        position += rate;
        if (position >= period) position -= period;
        return s;
      }
    }
  }
};

bool Live(SoundKind kind) { return kind == SoundKind::Engine || kind == SoundKind::Skid || kind == SoundKind::Rotor; }

// Idle at a standstill, higher as the body goes faster (m/s of the nearest rigid body): aircraft.
float SpeedFactor(const GameObject& object) {
  const Rigidbody* body = object.GetComponentInParent<Rigidbody>();
  if (!body) return 1.0f;
  const float speed = glm::length(body->velocity());
  return 1.0f + std::min(speed, 60.0f) / 20.0f;
}

struct LoopTarget {
  SoundKind kind;
  StereoGain gain;
  float frequency;
  Buffer samples;
  double period;
  float rate;
};

}  // namespace

struct AudioMixer::State {
  SDL_AudioDeviceID device = 0;
  int rate = kSampleRate;
  // Touched by the audio thread: only while the device is locked.
  std::vector<OneShot> oneShots;
  std::map<const AudioSource*, LoopVoice> loops;
  float master = 0;
  // Main thread only.
  std::array<Buffer, kSoundKinds> sounds{};
  std::array<std::shared_future<Buffer>, 2> tunes{};  // the level's and the menu's, made on a worker
  const Engine* engine = nullptr;
  std::size_t playsSeen = 0;

  Buffer Sound(SoundKind kind) {
    auto& b = sounds[static_cast<std::size_t>(kind)];
    if (!b) b = std::make_shared<const std::vector<float>>(RenderSound(kind));
    return b;
  }

  // A tune takes a moment to compose: until it is ready it is silent, and the frame goes on.
  Buffer Tune(bool menu) {
    auto& t = tunes[menu ? 1 : 0];
    if (!t.valid())
      t = std::async(std::launch::async, [menu] {
            return Buffer(std::make_shared<const std::vector<float>>(RenderMusic(menu)));
          }).share();
    return t.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? t.get() : nullptr;
  }

  // Interleaved stereo: left, right.
  void Fill(float* out, int frames) {
    const float step = 1.0f / (0.02f * static_cast<float>(rate));  // 20 ms fades (and pans)
    for (int i = 0; i < frames; ++i) {
      float left = 0, right = 0;
      for (OneShot& s : oneShots) {
        const auto at = static_cast<std::size_t>(s.position);
        if (at >= s.samples->size()) continue;
        const float sample = (*s.samples)[at];
        left += sample * s.gain.left;
        right += sample * s.gain.right;
        s.position += s.rate;
      }
      for (auto& [source, v] : loops) {
        v.gain.left += std::clamp(v.targetGain.left - v.gain.left, -step, step);
        v.gain.right += std::clamp(v.targetGain.right - v.gain.right, -step, step);
        v.frequency += (v.targetFrequency - v.frequency) * 0.0005f;
        const float sample = v.Next(rate);
        left += sample * v.gain.left;
        right += sample * v.gain.right;
      }
      out[2 * i] = std::clamp(left * master, -1.0f, 1.0f);
      out[2 * i + 1] = std::clamp(right * master, -1.0f, 1.0f);
    }
    std::erase_if(oneShots, [](const OneShot& s) { return static_cast<std::size_t>(s.position) >= s.samples->size(); });
    std::erase_if(
        loops, [](const auto& e) { return !e.second.wanted && e.second.gain.left <= 0 && e.second.gain.right <= 0; });
  }

  static void Callback(void* user, Uint8* stream, int bytes) {
    static_cast<State*>(user)->Fill(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
  }

  // What a playing looping source should sound like now; false while it has nothing to play yet.
  bool Target(const AudioSource& src, StereoGain placed, LoopTarget& t) {
    const float volume = src.volume * AudioListener::effectsVolume;
    t = {SoundForClip(src.clip), {placed.left * volume, placed.right * volume}, std::fabs(src.pitch), nullptr, 0, 1};
    const bool paused = Time::timeScale <= 0;  // the game's own noises stop with its clock
    const auto* car = src.gameObject().GetComponentInParent<VehicleController>();
    switch (t.kind) {
      case SoundKind::Engine:
        if (paused || (car && !car->engineRunning)) t.gain = {0, 0};
        t.frequency = EngineFrequency(
            t.frequency * (car ? EngineRevs(car->speed(), car->throttleInput) : SpeedFactor(src.gameObject())));
        return true;
      case SoundKind::Skid:
        if (paused || !car) {
          t.gain = {0, 0};
        } else {
          const float level = SkidLevel(car->sideSlip(), car->speed(), car->anyWheelGrounded());
          t.gain = {t.gain.left * level, t.gain.right * level};
        }
        return true;
      case SoundKind::Rotor:
        if (paused) t.gain = {0, 0};
        return true;
      case SoundKind::Music: {
        const std::string& c = src.clip;
        const bool menu = c.find("menu") != std::string::npos || c.find("Menu") != std::string::npos;
        t.samples = Tune(menu);
        // The tune is not in the scene: the same in both ears.
        t.gain = {src.volume * AudioListener::musicVolume, src.volume * AudioListener::musicVolume};
        t.period = t.samples ? static_cast<double>(t.samples->size()) : 0;
        break;
      }
      default:
        if (paused) t.gain = {0, 0};
        t.samples = Sound(t.kind);
        // A short sound on a longer clip repeats once per clip length (a clock ticks each second).
        t.period = std::max<double>(t.samples->size(), AudioClips::Length(src.clip) * kSampleRate);
        break;
    }
    t.rate = static_cast<float>(kSampleRate) / static_cast<float>(rate) * std::clamp(t.frequency, 0.25f, 4.0f);
    return t.samples != nullptr;
  }
};

AudioMixer::AudioMixer() : state_(std::make_unique<State>()) {
  SDL_AudioSpec want{}, have{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &State::Callback;
  want.userdata = state_.get();
  state_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!state_->device) {
    Debug::LogWarning(std::string("No sound: ") + SDL_GetError());
    return;
  }
  state_->rate = have.freq;
  SDL_PauseAudioDevice(state_->device, 0);
}

AudioMixer::~AudioMixer() {
  if (state_->device) SDL_CloseAudioDevice(state_->device);
}

bool AudioMixer::open() const { return state_->device != 0; }

int AudioMixer::voiceCount() const {
  if (!state_->device) return 0;
  SDL_LockAudioDevice(state_->device);
  const int n = static_cast<int>(state_->oneShots.size() + state_->loops.size());
  SDL_UnlockAudioDevice(state_->device);
  return n;
}

bool AudioMixer::audible() const {
  if (!state_->device) return false;
  SDL_LockAudioDevice(state_->device);
  const bool on = state_->master > 0;
  SDL_UnlockAudioDevice(state_->device);
  return on;
}

void AudioMixer::Update(Engine& engine) {
  State& s = *state_;
  if (!s.device) return;
  const auto& plays = AudioClips::Plays();
  if (s.engine != &engine || plays.size() < s.playsSeen) {
    s.engine = &engine;
    s.playsSeen = plays.size();  // a new run: what an earlier run played is not replayed
  }
  const Ears ears = Ears::OfListener();
  auto gainAt = [&](const GameObject* o) { return o ? HeardAt(ears, o->transform.position()) : StereoGain{}; };

  std::vector<OneShot> started;
  for (; s.playsSeen < plays.size(); ++s.playsSeen) {
    const AudioPlay& p = plays[s.playsSeen];
    const SoundKind kind = SoundForClip(p.clip);
    if (p.muted || p.loop || Live(kind) || kind == SoundKind::Music) continue;  // loops are followed below
    const float rate =
        static_cast<float>(kSampleRate) / static_cast<float>(s.rate) * std::clamp(std::fabs(p.pitch), 0.25f, 4.0f);
    const float volume = p.volume * AudioListener::effectsVolume;
    const StereoGain placed = gainAt(GameObject::Find(p.object));
    started.push_back({s.Sound(kind), 0, rate, {placed.left * volume, placed.right * volume}});
  }
  std::map<const AudioSource*, LoopTarget> targets;
  for (AudioSource* src : FindObjectsOfType<AudioSource>()) {
    if (!src->enabled() || src->mute || !src->isPlaying() || (!src->loop && !Live(SoundForClip(src->clip)))) continue;
    LoopTarget t;
    if (s.Target(*src, gainAt(&src->gameObject()), t)) targets.emplace(src, std::move(t));
  }

  const bool audible = AudioListener::AnyListening() && !engine.inBackground();
  SDL_LockAudioDevice(s.device);
  s.master = audible ? 1.0f : 0.0f;
  for (auto& o : started) s.oneShots.push_back(std::move(o));
  for (auto& [src, voice] : s.loops) {
    const auto it = targets.find(src);
    // Gone, or now another sound (a source given a new clip): fades out, then the audio thread
    // drops it and the new sound starts afresh.
    voice.wanted = it != targets.end() && it->second.kind == voice.kind;
    if (!voice.wanted) voice.targetGain = {0, 0};
  }
  for (auto& [src, target] : targets) {
    auto [it, inserted] = s.loops.try_emplace(src);
    LoopVoice& v = it->second;
    if (!inserted && !v.wanted) continue;  // the old sound fades first
    if (inserted) {
      v.kind = target.kind;
      v.frequency = target.frequency;
    }
    v.samples = target.samples;
    v.period = target.period;
    v.rate = target.rate;
    v.targetGain = target.gain;
    v.targetFrequency = target.frequency;
  }
  SDL_UnlockAudioDevice(s.device);
}

}  // namespace engine::desktop
