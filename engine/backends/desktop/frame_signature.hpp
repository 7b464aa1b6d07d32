#pragma once
// Whether the window's next picture could differ from the one it shows: a hash of what the
// renderers read. The scene's part (cameras, lit meshes with their places, colours and textures,
// the light, the sky, the particle effects' clocks) is SceneSignature; the UI's comes from the UI
// renderer's own walk over the canvases (UiRenderer::Signature), so that it reads what the drawing
// reads. A picture that would come out the same is not drawn again: an idle screen costs nothing.
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace engine::desktop {

class FrameHash {
 public:
  // Plain values made of 4-byte words (floats, ints, vectors, matrices, colours).
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0);
    std::uint32_t words[sizeof(T) / 4];
    std::memcpy(words, &value, sizeof(T));
    for (std::uint32_t w : words) Mix(w);
  }
  void Add(const std::string& text);
  void AddPointer(const void* p) { Add(reinterpret_cast<std::uintptr_t>(p)); }
  std::uint64_t value() const { return value_; }

 private:
  void Mix(std::uint64_t word) {
    value_ = (value_ ^ word) * 0x100000001b3ull;
    value_ ^= value_ >> 29;
  }
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

// Everything the scene renderer reads this frame, at the quality level `quality`.
std::uint64_t SceneSignature(int quality);

}  // namespace engine::desktop
