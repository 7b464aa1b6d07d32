#pragma once
// Texts as GPU textures, drawn once by SDL2_ttf in the game's font (DejaVu Sans, bold from its
// bold face) and kept while they are in use: a text not drawn for a few seconds' worth of frames
// is dropped. Textures are white on transparent; the UI shader tints them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/backends/desktop/gl.hpp"

namespace engine::desktop {

enum class TextAlign { Left, Center, Right };

struct TextTexture {
  GLuint texture = 0;
  int width = 0, height = 0;
  std::uint64_t lastUsed = 0;
};

class TextCache {
 public:
  // The faces, found where the systems keep them, else in fonts/ of the shipped files.
  static constexpr const char* kRegularFont = "DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "DejaVuSans-Bold.ttf";
  static constexpr std::uint64_t kKeepFrames = 300;

  TextCache();  // needs SDL_ttf initialised and a current GL context
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // nullptr for empty text or when no font could be opened. `wrapWidth` in pixels (0: only at
  // line breaks).
  const TextTexture* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align);
  void EndFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::string, int, bool, int, TextAlign>;
  void* Font(int pixelSize, bool bold);  // TTF_Font*

  std::map<Key, TextTexture> entries_;
  std::map<std::pair<int, bool>, void*> fonts_;
  std::uint64_t frame_ = 1;
  bool warned_ = false;
};

}  // namespace engine::desktop
