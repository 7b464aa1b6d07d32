/*
 * Renders each distinct text once on the CPU, uploads it as a texture and hands the same entry
 * back while it stays in use. Get looks the text up by its content and look, and on a miss has
 * Font open the face before it draws and uploads. EndFrame moves the shared frame counter on and
 * drops stale entries, so it belongs once after each frame's drawing. A pointer from Get holds
 * until the EndFrame that drops its entry.
 */
#include "engine/backends/desktop/text_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/debug.hpp"
#include "engine/services/shipped_files.hpp"

namespace engine::desktop {

TextCache::TextCache() = default;

// Must run while the GL context is current and before TTF_Quit, so the cache has to go before the
// SdlWindow that ends both.
TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture);
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(static_cast<TTF_Font*>(font));
}

namespace {

// The system's face (where Debian, Fedora and Arch put DejaVu), else the copy shipped beside the
// game for a system without it (cmake -DMD_BUNDLE_FONTS=ON).
std::string FontFile(const char* face) {
  static constexpr const char* kSystemFolders[] = {"/usr/share/fonts/truetype/dejavu",
                                                   "/usr/share/fonts/dejavu-sans-fonts", "/usr/share/fonts/TTF",
                                                   "/usr/share/fonts/dejavu"};
  // With an error code, a missing or unreadable folder counts as "not here" instead of throwing.
  std::error_code ec;
  for (const char* folder : kSystemFolders) {
    const std::filesystem::path file = std::filesystem::path(folder) / face;
    if (std::filesystem::is_regular_file(file, ec)) return file.string();
  }
  const std::filesystem::path shipped = files::ShippedFile(std::filesystem::path("fonts") / face);
  return shipped.empty() ? std::string(face) : shipped.string();
}

}  // namespace

// Failures are stored too, as null, so a missing font costs one search per size and weight, not
// one per text and frame.
void* TextCache::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const std::string regular = FontFile(kRegularFont);
  TTF_Font* font = TTF_OpenFont(bold ? FontFile(kBoldFont).c_str() : regular.c_str(), pixelSize);
  if (!font && bold) {
    // The regular face is opened a second time for this key, so the bold style doesn't leak into
    // the regular font.
    font = TTF_OpenFont(regular.c_str(), pixelSize);
    if (font) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  if (!font && !warned_) {
    warned_ = true;
    Debug::LogWarning("No font for the UI's texts (" + regular + "): " + TTF_GetError());
  }
  fonts_.emplace(key, font);
  return font;
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  // Clamped before the key is made: sizes 400 and 900 share one entry.
  pixelSize = std::clamp(pixelSize, 4, 400);
  // A negative width would become a huge one in the cast to Uint32 below.
  wrapWidth = std::max(0, wrapWidth);
  Key key{text, pixelSize, bold, wrapWidth, align};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  auto* font = static_cast<TTF_Font*>(Font(pixelSize, bold));
  if (!font) return nullptr;
  // Alignment is state of the font, which texts of the same size and weight share, so it is set
  // before each rendering.
  TTF_SetFontWrappedAlign(font, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                             : TTF_WRAPPED_ALIGN_RIGHT);
  SDL_Surface* drawn =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
  if (!drawn) return nullptr;  // nothing visible (only blanks) or a string the font cannot take
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return nullptr;
  TextTexture entry;
  entry.width = rgba->w;
  entry.height = rgba->h;
  entry.lastUsed = frame_;
  glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // SDL may pad rows: the pitch is in bytes, GL counts pixels of 4 bytes, so a pitch of 416 means
  // 104 pixels. It is set back to 0 afterwards because other uploads, such as TexturedPass's,
  // would inherit it.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  SDL_FreeSurface(rgba);
  return &entries_.emplace(std::move(key), entry).first->second;
}

void TextCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A text last used in frame 10 stays through frame 310 and goes when the counter reaches 311.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      glDeleteTextures(1, &it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::desktop
