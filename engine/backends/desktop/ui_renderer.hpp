#pragma once
// Draws every Canvas over the scene, each laid out in its reference resolution and stretched to
// the window: images (plain, filled, radial, round sprites, the pictures of ui_sprites.hpp),
// scrollbar handles, texts (with their drop shadows: shadow.hpp), with the buttons' hover /
// pressed / not-interactable tints, panel fades and scroll-area clipping; and the test-ad screen
// over everything while an ad shows.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/desktop/shader_program.hpp"
#include "engine/backends/desktop/text_cache.hpp"
#include "engine/backends/desktop/ui_batch.hpp"
#include "engine/backends/desktop/ui_shaders.hpp"
#include "engine/media/color.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Scrollbar;
class Text;
}  // namespace engine

namespace engine::desktop {

struct AdScreen;

class UiRenderer {
 public:
  static std::unique_ptr<UiRenderer> Create(std::string& error);

  // Into the bound framebuffer of `width` × `height` pixels.
  // `focused`: the keyboard's focus, drawn as a bright frame around its control.
  void Draw(int width, int height, const Button* hovered, const Button* pressed, const Button* focused = nullptr);
  void DrawAdScreen(const AdScreen& screen, int width, int height);
  void EndFrame() { texts_.EndFrame(); }
  int elementsDrawn() const { return drawn_; }
  // The texts of the last frame as drawn: where each one's letters lie (window pixels, bottom-left
  // origin), in drawing order.
  struct DrawnText {
    const Text* text;
    UiRect rect;
  };
  const std::vector<DrawnText>& textsDrawn() const { return textsDrawn_; }

 private:
  UiRenderer() = default;

  struct Target {  // one element on screen
    UiRect rect;   // window pixels, bottom-left origin
    float angle;   // radians about the rectangle's centre
    float alpha;
    Vector2 scale;
    float textScale;  // window pixels per canvas unit for font sizes
  };
  void DrawObject(GameObject& o, Vector2 pixelsPerUnit, const Button* hovered, const Button* pressed);
  void DrawFocusFrame(const UiRect& rect, float alpha);
  void DrawHoverEdge(const UiRect& rect, float alpha);
  void DrawImage(const Image& image, const Target& t, const Color& tint);
  void DrawScrollHandle(const Scrollbar& bar, const Target& t);
  void DrawText(const Text& text, const Target& t);
  const Button* focused_ = nullptr;
  // Viewport, blending and the programs' shared uniforms for a pass over the window.
  void Begin();
  // Into the batch, flushed first when it needs another program or texture (0: any).
  void Emit(shaders::UiProgram program, GLuint texture, const UiQuad& quad);
  // Draws the batch with its texture.
  void Flush();
  // Scissors to `pixels` (or not at all), flushing the batch when that changes.
  void Clip(bool on, const UiRect& pixels);
  // `radial`: cut to a radial fill (UiQuad::radial).
  void Quad(const UiRect& rect, const Color& color, float angle, Vector2 pivot, int shape = 0,
            const glm::vec4& radial = {0, 0, 0, 0});
  void TextureQuad(const UiRect& rect, const TextTexture& texture, const Color& color, float angle, Vector2 pivot);
  void Label(const std::string& text, int pixelSize, bool bold, Vector2 center, const Color& color);
  bool ClipFor(const GameObject& o, Vector2 pixelsPerUnit);

  std::array<std::unique_ptr<ShaderProgram>, 3> programs_;  // by shaders::UiProgram
  const ShaderProgram* inUse_ = nullptr;
  GLuint texture_ = 0;  // bound for the batch
  bool clipped_ = false;
  UiRect clip_;
  UiBatch batch_;
  TextCache texts_;
  int width_ = 1, height_ = 1;
  std::vector<DrawnText> textsDrawn_;
  int drawn_ = 0;
};

}  // namespace engine::desktop
