#include "engine/backends/desktop/audio_mixer.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/backends/desktop/audio_synth.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/media/audio_clips.hpp"
#include "engine/media/audio_listener.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine::desktop {
namespace {

using Buffer = std::shared_ptr<const std::vector<float>>;

struct OneShot {
  Buffer samples;
  double position = 0;  // in samples; advances by `rate` per output sample
  float rate = 1;
  float gain = 1;
};

struct EngineVoice {
  double phase = 0;
  float frequency = 55;  // glides towards target so speed changes sound smooth
  float gain = 0;
  float targetFrequency = 55;
  float targetGain = 0;
  bool wanted = true;
};

// A sound that reaches the listener from `distance` units away is this much quieter.
float Attenuation(float distance) { return 1.0f / (1.0f + std::max(0.0f, distance - 5.0f) / 15.0f); }

// Idle at a standstill, higher as the car goes faster (m/s of the nearest rigid body).
float SpeedFactor(const GameObject& object) {
  const Rigidbody* body = object.GetComponentInParent<Rigidbody>();
  if (!body) return 1.0f;
  const float speed = glm::length(body->velocity());
  return 1.0f + std::min(speed, 60.0f) / 20.0f;
}

}  // namespace

struct AudioMixer::State {
  SDL_AudioDeviceID device = 0;
  int rate = kSampleRate;
  // Touched by the audio thread: only while the device is locked.
  std::vector<OneShot> oneShots;
  std::map<const AudioSource*, EngineVoice> engines;
  float master = 0;
  // Main thread only.
  std::array<Buffer, 7> sounds{};
  const Engine* engine = nullptr;
  std::size_t playsSeen = 0;

  Buffer Sound(SoundKind kind) {
    auto& b = sounds[static_cast<std::size_t>(kind)];
    if (!b) b = std::make_shared<const std::vector<float>>(RenderSound(kind));
    return b;
  }

  void Fill(float* out, int frames) {
    const float step = 1.0f / (0.02f * static_cast<float>(rate));  // 20 ms glides
    for (int i = 0; i < frames; ++i) {
      float sum = 0;
      for (OneShot& s : oneShots) {
        const auto at = static_cast<std::size_t>(s.position);
        if (at >= s.samples->size()) continue;
        sum += (*s.samples)[at] * s.gain;
        s.position += s.rate;
      }
      for (auto& [source, v] : engines) {
        v.gain += std::clamp(v.targetGain - v.gain, -step, step);
        v.frequency += (v.targetFrequency - v.frequency) * 0.0005f;
        v.phase += v.frequency / static_cast<float>(rate);
        sum += EngineSample(v.phase) * v.gain;
      }
      out[i] = std::clamp(sum * master, -1.0f, 1.0f);
    }
    std::erase_if(oneShots, [](const OneShot& s) { return static_cast<std::size_t>(s.position) >= s.samples->size(); });
    std::erase_if(engines, [](const auto& e) { return !e.second.wanted && e.second.gain <= 0; });
  }

  static void Callback(void* user, Uint8* stream, int bytes) {
    static_cast<State*>(user)->Fill(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
  }
};

AudioMixer::AudioMixer() : state_(std::make_unique<State>()) {
  SDL_AudioSpec want{}, have{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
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
  const int n = static_cast<int>(state_->oneShots.size() + state_->engines.size());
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
  const AudioListener* listener = FindObjectOfType<AudioListener>();
  const Vector3 ears = listener ? listener->transform().position() : Vector3{0, 0, 0};
  auto gainAt = [&](const GameObject* o) { return o ? Attenuation(Distance(o->transform.position(), ears)) : 1.0f; };

  std::vector<OneShot> started;
  for (; s.playsSeen < plays.size(); ++s.playsSeen) {
    const AudioPlay& p = plays[s.playsSeen];
    const SoundKind kind = SoundForClip(p.clip);
    if (p.muted || p.loop || kind == SoundKind::Engine) continue;  // loops are followed below
    const float rate = static_cast<float>(kSampleRate) / static_cast<float>(s.rate) * std::clamp(std::fabs(p.pitch), 0.25f, 4.0f);
    started.push_back({s.Sound(kind), 0, rate, p.volume * gainAt(GameObject::Find(p.object))});
  }
  std::map<const AudioSource*, std::pair<float, float>> engines;  // gain, frequency
  for (AudioSource* src : FindObjectsOfType<AudioSource>())
    if (src->enabled() && !src->mute && src->isPlaying() && SoundForClip(src->clip) == SoundKind::Engine)
      engines[src] = {src->volume * gainAt(&src->gameObject()),
                      EngineFrequency(src->pitch * SpeedFactor(src->gameObject()))};

  const bool audible = AudioListener::AnyListening() && !engine.inBackground();
  SDL_LockAudioDevice(s.device);
  s.master = audible ? 1.0f : 0.0f;
  for (auto& o : started) s.oneShots.push_back(std::move(o));
  for (auto& [src, voice] : s.engines) {
    voice.wanted = engines.contains(src);
    if (!voice.wanted) voice.targetGain = 0;  // fades out, then the audio thread drops it
  }
  for (auto& [src, target] : engines) {
    auto [it, inserted] = s.engines.try_emplace(src);
    if (inserted) it->second.frequency = target.second;
    it->second.targetGain = target.first;
    it->second.targetFrequency = target.second;
  }
  SDL_UnlockAudioDevice(s.device);
}

}  // namespace engine::desktop
