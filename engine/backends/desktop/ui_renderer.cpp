/*
 * Draws the canvases by one walk that can end in two ways. Draw sends the quads through Emit into
 * a batch, which is flushed when the program, the texture or the scissor changes; Signature runs
 * the same walk with hashing_ set, so that quads and clips go into a hash instead. DrawObject
 * settles an element's rectangle, alpha and clip before its images, scrollbar handle, texts and
 * button edges, in that order. Begin has to come before a pass's first quad, as it sets the state
 * that Emit and Clip compare with.
 */
#include "engine/backends/desktop/ui_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/backends/desktop/ad_overlay.hpp"
#include "engine/backends/desktop/ui_icons.hpp"
#include "engine/backends/desktop/ui_shaders.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/shadow.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tree.hpp"

namespace engine::desktop {
namespace {

UiRect Intersect(const UiRect& a, const UiRect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that don't meet give a size of 0, not a negative one: x spans 0..10 and 20..30 give
  // x0 = 20, x1 = 10, width 0. A clip that is empty once stays empty through further calls.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

UiRect ToPixels(const UiRect& r, Vector2 perUnit) {
  return {r.x * perUnit.x, r.y * perUnit.y, r.width * perUnit.x, r.height * perUnit.y};
}

TextAlign Horizontal(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft: return TextAlign::Left;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return TextAlign::Right;
    default: return TextAlign::Center;
  }
}

int Vertical(TextAnchor a) {  // 0 top, 1 middle, 2 bottom
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight: return 0;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return 2;
    default: return 1;
  }
}

Color WithAlpha(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

}  // namespace

std::unique_ptr<UiRenderer> UiRenderer::Create(std::string& error) {
  // The constructor is private, which std::make_unique could not reach.
  std::unique_ptr<UiRenderer> r(new UiRenderer());
  using shaders::UiProgram;
  for (auto [program, name] : {std::pair{UiProgram::kPlain, "ui"}, std::pair{UiProgram::kText, "ui text"},
                               std::pair{UiProgram::kPictures, "ui pictures"}}) {
    auto& built = r->programs_[static_cast<std::size_t>(program)];
    built = ShaderProgram::Build(name, shaders::kUiVertex, shaders::UiFragment(program).c_str(), error);
    // Begin and Emit use the slots of programs_ without a null check, so one failed build gives up
    // the whole renderer.
    if (!built) return nullptr;
  }
  return r;
}

void UiRenderer::Begin() {
  if (hashing_) return;
  glViewport(0, 0, width_, height_);
  // Elements are painted in call order over the scene, so depth is neither tested nor written. The
  // passes turn depth writing back on at their end, but leave the depth test off and blending on.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Uniforms belong to a program, so each one needs its own copy. The loop leaves the last program
  // active, which is why inUse_ then starts as programs_.back().
  for (const auto& program : programs_) {
    program->Use();
    glUniform2f(program->Uniform("uViewport"), static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(program->Uniform("uTexture"), 0);
  }
  inUse_ = programs_.back().get();
  // 0 stands for no texture yet, so the first text's texture counts as a change in Emit and gets
  // bound.
  texture_ = 0;
  glActiveTexture(GL_TEXTURE0);
  // The real scissor state and clipped_ have to start out equal, because Clip skips its GL calls
  // when the remembered state already fits.
  glDisable(GL_SCISSOR_TEST);
  clipped_ = false;
}

void UiRenderer::Emit(shaders::UiProgram program, GLuint texture, const UiQuad& quad) {
  // A text enters the hash through its texture's name and its quad. The batch, the program in use
  // and drawn_ stay untouched.
  if (hashing_) {
    hashing_->Add(static_cast<int>(program));
    hashing_->Add(texture);
    hashing_->Add(quad);
    return;
  }
  const ShaderProgram* wanted = programs_[static_cast<std::size_t>(program)].get();
  // The flush comes before the switch, since the waiting quads need the old program and texture.
  // After two plain quads, a text with texture 7 first draws those two, then changes the program,
  // sets texture_ to 7 and waits in the batch itself. A quad with texture 0 leaves texture_ as it
  // is.
  if (wanted != inUse_ || (texture && texture != texture_)) {
    Flush();
    if (wanted != inUse_) wanted->Use();
    inUse_ = wanted;
    if (texture) texture_ = texture;
  }
  batch_.Add(quad);
  // Counts quads, not elements: a text with one shadow adds 2, a hover edge 4.
  ++drawn_;
}

void UiRenderer::Flush() {
  if (hashing_) return;
  // Bound only now: making a text's texture binds that one meanwhile.
  if (texture_) glBindTexture(GL_TEXTURE_2D, texture_);
  batch_.Flush();
}

void UiRenderer::Clip(bool on, const UiRect& pixels) {
  if (hashing_) {
    hashing_->Add(static_cast<int>(on));
    if (on) hashing_->Add(pixels);
    return;
  }
  // The rectangle matters only while clipping is on, so a run of unclipped elements shares a batch
  // whatever `pixels` holds.
  const bool same = on == clipped_ && (!on || (pixels.x == clip_.x && pixels.y == clip_.y &&
                                               pixels.width == clip_.width && pixels.height == clip_.height));
  if (same) return;
  // The waiting quads belong to the old clip and have to be drawn under it.
  Flush();
  clipped_ = on;
  clip_ = pixels;
  if (!on) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  // glScissor counts from the bottom left like the UI's rectangles, so y needs no flip. It takes
  // whole pixels: x 10.6 and width 20.2 become 10 and 21.
  glScissor(static_cast<GLint>(std::floor(pixels.x)), static_cast<GLint>(std::floor(pixels.y)),
            static_cast<GLsizei>(std::ceil(pixels.width)), static_cast<GLsizei>(std::ceil(pixels.height)));
}

void UiRenderer::Draw(int width, int height, const Button* hovered, const Button* pressed, const Button* focused) {
  focused_ = focused;
  // At least one pixel, because the vertex shader divides by the viewport's size.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  drawn_ = 0;
  textsDrawn_.clear();
  Begin();
  Walk(hovered, pressed);
  // The last batch is still waiting here; no later change of state would draw it.
  Flush();
  glDisable(GL_SCISSOR_TEST);
  // glClear leaves the depth buffer alone while depth writing is off, so the next frame's clear
  // depends on this.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

std::uint64_t UiRenderer::Signature(int width, int height, const Button* hovered, const Button* pressed,
                                    const Button* focused) {
  FrameHash hash;
  hash.Add(glm::ivec2{width, height});
  // Hashing must not disturb what the last Draw left for its callers, so the count and the size
  // are put back afterwards. focused_ is not, as Draw sets it anew.
  const int drawn = drawn_;
  const int oldWidth = width_, oldHeight = height_;
  focused_ = focused;
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  hashing_ = &hash;
  Walk(hovered, pressed);
  // hash is a local, so the pointer must be cleared before returning; it is also what switches
  // Emit and Clip back to drawing.
  hashing_ = nullptr;
  drawn_ = drawn;
  width_ = oldWidth;
  height_ = oldHeight;
  return hash.value();
}

void UiRenderer::Walk(const Button* hovered, const Button* pressed) {
  for (Canvas* canvas : CanvasesInDrawOrder()) {
    const Vector2 res = canvas->size();
    // The scale below divides by both sizes.
    if (res.x <= 0 || res.y <= 0) continue;
    // Each axis has its own scale: a canvas of 800 × 600 in a window of 1600 × 900 gives 2 across
    // and 1.5 up.
    const Vector2 perUnit{static_cast<float>(width_) / res.x, static_cast<float>(height_) / res.y};
    ForEachInDrawOrder(*canvas, [&](GameObject& o) { DrawObject(o, perUnit, hovered, pressed); });
  }
}

// Scroll areas show their content only inside themselves; false when nothing of `o` can show.
bool UiRenderer::ClipFor(const GameObject& o, Vector2 perUnit) {
  UiRect clip{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  bool clipped = false;
  // Starts at the parent, so a ScrollRect on `o` itself does not clip `o`. Nested scroll areas
  // narrow the clip step by step.
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (const ScrollRect* s = p->GetComponent<ScrollRect>(); s && s->enabled()) {
      clip = Intersect(clip, ToPixels(CanvasRect(*p), perUnit));
      clipped = true;
    }
  // Leaves before Clip, so an element scrolled out of view costs no flush.
  if (clipped && (clip.width <= 0 || clip.height <= 0)) return false;
  Clip(clipped, clip);
  return true;
}

void UiRenderer::DrawObject(GameObject& o, Vector2 perUnit, const Button* hovered, const Button* pressed) {
  const UiRect canvasRect = CanvasRect(o);
  if (canvasRect.width <= 0 || canvasRect.height <= 0) return;
  const float alpha = UiAlpha(o);
  if (alpha <= 0) return;
  const auto images = o.GetComponents<Image>();
  const Scrollbar* bar = o.GetComponent<Scrollbar>();
  const auto texts = o.GetComponents<Text>();
  // Objects with nothing to draw leave before ClipFor, which could otherwise break the batch for a
  // clip that no quad uses.
  if (images.empty() && !bar && texts.empty()) return;
  if (!ClipFor(o, perUnit)) return;
  // Letters keep their proportions by taking the smaller of the two scales: 2 and 1.5 give a
  // textScale of 1.5.
  const Target t{ToPixels(canvasRect, perUnit), glm::radians(UiRotation(o)), alpha, UiScale(o),
                 std::min(perUnit.x, perUnit.y)};

  const Button* button = o.GetComponent<Button>();
  bool tinted = false;
  for (const Image* image : images) {
    // A disabled image does not use up the tint; it goes to the first enabled one.
    if (!image->enabled()) continue;
    // The button tints its own image, as its look for the pointer's state.
    const Color tint = button && !tinted ? button->Tint(button == hovered, button == pressed) : Color::white;
    tinted = true;
    DrawImage(*image, t, tint);
  }
  if (bar && bar->enabled()) DrawScrollHandle(*bar, t);
  for (const Text* text : texts)
    if (text->enabled()) DrawText(*text, t);
  // The edges come last so that they lie over the images and texts. A press removes the hover
  // edge, while the focus frame stays.
  if (button && button == hovered && button != pressed && button->interactable) DrawHoverEdge(t.rect, alpha);
  if (button && button == focused_) DrawFocusFrame(t.rect, alpha);
}

// Under the mouse: a thin light edge inside the control (with the lighter tint), where the focus
// frame is a thick yellow one around it, so the two read apart and together.
void UiRenderer::DrawHoverEdge(const UiRect& r, float alpha) {
  // A control of 200 × 100 gets 3 pixels; one of 200 × 50 would get 1.5 and is raised to 2.
  const float w = std::max(2.0f, 0.03f * std::min(r.width, r.height));
  const Color color = WithAlpha({1, 1, 1, 0.85f}, alpha);
  const Vector2 centre = r.center();
  Quad({r.x, r.y, r.width, w}, color, 0, centre);
  Quad({r.x, r.y + r.height - w, r.width, w}, color, 0, centre);
  // The upright strips stop short of the level ones: the colour is see-through, and an overlap
  // would make the corners brighter.
  Quad({r.x, r.y + w, w, r.height - 2 * w}, color, 0, centre);
  Quad({r.x + r.width - w, r.y + w, w, r.height - 2 * w}, color, 0, centre);
}

// A dark gap parts the yellow frame from the control, so that it also reads around a yellow one.
void UiRenderer::DrawFocusFrame(const UiRect& r, float alpha) {
  // For a control of 200 × 100, w is 5 and the gap 2, so the frame reaches 7 pixels beyond each
  // side.
  const float w = std::max(3.0f, 0.05f * std::min(r.width, r.height));
  const float gap = std::max(2.0f, 0.4f * w);
  const Vector2 centre = r.center();
  // Draws outside `in`, with the corners belonging to the upper and lower strips so that none is
  // painted twice.
  const auto ring = [&](const UiRect& in, float width, const Color& color) {
    Quad({in.x - width, in.y - width, in.width + 2 * width, width}, color, 0, centre);
    Quad({in.x - width, in.y + in.height, in.width + 2 * width, width}, color, 0, centre);
    Quad({in.x - width, in.y, width, in.height}, color, 0, centre);
    Quad({in.x + in.width, in.y, width, in.height}, color, 0, centre);
  };
  ring(r, gap, WithAlpha({0.04f, 0.05f, 0.08f, 0.9f}, alpha));
  ring({r.x - gap, r.y - gap, r.width + 2 * gap, r.height + 2 * gap}, w, WithAlpha({1, 0.85f, 0.25f, 1}, alpha));
}

void UiRenderer::DrawImage(const Image& image, const Target& t, const Color& tint) {
  const Color color = WithAlpha(image.color * tint, t.alpha);
  if (color.a <= 0) return;
  // The pivot is the centre of the whole rectangle even when only a part is drawn, so a partly
  // filled image turns just as the full one would.
  const Vector2 centre = t.rect.center();
  const int shape = static_cast<int>(ShapeOfSprite(image.sprite));
  if (image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Radial360) {
    const float amount = image.fillAmount;
    // The shader drops pixels whose turn is greater than the amount, so at 0 it would still keep
    // those at exactly 0.
    if (amount <= 0) return;
    // The whole rectangle goes out and the fragment shader cuts it; the last 1 switches that cut
    // on. With origin 2 (top) and clockwise, a pixel straight right of the centre is a quarter
    // turn along and shows from an amount of 0.25.
    Quad(t.rect, color, t.angle, centre, shape,
         {amount, static_cast<float>(std::clamp(image.fillOrigin, 0, 3)), image.fillClockwise ? 1.0f : 0.0f, 1});
    return;
  }
  const Image::Visible v = image.VisibleFraction();
  // The other fills need no shader work, only a smaller rectangle: x 100, width 200 and a visible
  // span of 0 to 0.25 give x 100, width 50.
  const UiRect part{t.rect.x + v.x0 * t.rect.width, t.rect.y + v.y0 * t.rect.height, (v.x1 - v.x0) * t.rect.width,
                    (v.y1 - v.y0) * t.rect.height};
  if (part.width <= 0 || part.height <= 0) return;
  Quad(part, color, t.angle, centre, shape);
}

void UiRenderer::DrawScrollHandle(const Scrollbar& bar, const Target& t) {
  // The handle keeps at least a twentieth of the track, so it stays visible for very long content.
  const float size = std::max(0.05f, static_cast<float>(bar.size));
  const float value = bar.value;
  UiRect h = t.rect;
  switch (bar.direction) {
    case Scrollbar::Direction::LeftToRight:
    case Scrollbar::Direction::RightToLeft: {
      const float along = bar.direction == Scrollbar::Direction::LeftToRight ? value : 1 - value;
      h.width = t.rect.width * size;
      // The handle travels over what it leaves free: a track of 200 with size 0.25 has a handle of
      // 50 and 150 to travel, so 0.5 puts it 75 along, and 1 brings its end to the track's end.
      h.x = t.rect.x + along * (t.rect.width - h.width);
      break;
    }
    case Scrollbar::Direction::BottomToTop:
    case Scrollbar::Direction::TopToBottom: {
      // y grows upwards, so BottomToTop takes the value as it is and TopToBottom reverses it.
      const float along = bar.direction == Scrollbar::Direction::BottomToTop ? value : 1 - value;
      h.height = t.rect.height * size;
      h.y = t.rect.y + along * (t.rect.height - h.height);
      break;
    }
  }
  Quad(h, WithAlpha({0.92f, 0.92f, 0.92f, 0.9f}, t.alpha), t.angle, t.rect.center());
}

void UiRenderer::DrawText(const Text& text, const Target& t) {
  const float sx = std::fabs(t.scale.x), sy = std::fabs(t.scale.y);
  // The wrap width below divides by sx.
  if (sx < 1e-3f || sy < 1e-3f) return;
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * t.textScale));
  // Wrapping follows the laid-out width; a scale tween then stretches the drawn text.
  const int wrap = static_cast<int>(std::lround(t.rect.width / sx));
  const TextAlign align = Horizontal(text.alignment);
  const TextTexture* texture = texts_.Get(text.text, pixelSize, text.bold, wrap, align);
  if (!texture) return;
  // At scale 1.5 a rectangle 300 pixels wide wraps at 200, and a texture of 200 is then drawn 300
  // wide.
  const float w = static_cast<float>(texture->width) * sx, h = static_cast<float>(texture->height) * sy;
  float x = t.rect.x, y = t.rect.y;
  if (align == TextAlign::Center) x += (t.rect.width - w) / 2;
  if (align == TextAlign::Right) x += t.rect.width - w;
  const int vertical = Vertical(text.alignment);
  // y is the lower edge, so text at the top moves up by the free height; text at the bottom stays
  // put.
  if (vertical == 0) y += t.rect.height - h;
  if (vertical == 1) y += (t.rect.height - h) / 2;
  if (sx == 1 && sy == 1) {  // whole pixels keep unscaled text sharp
    x = std::round(x);
    y = std::round(y);
  }
  // Shadows go first, so that the letters lie over them.
  for (const Shadow* shadow : text.gameObject().GetComponents<Shadow>()) {
    if (!shadow->enabled()) continue;
    // The same texture: it joins the text's batch.
    const Vector2 by = shadow->effectDistance * t.textScale;
    // The pivot moves along with the shadow, so a turned text keeps its shadow offset in window
    // directions. The text's own alpha fades the shadow too.
    TextureQuad({x + by.x, y + by.y, w, h}, *texture, WithAlpha(shadow->effectColor, t.alpha * text.color.a), t.angle,
                t.rect.center() + by);
  }
  TextureQuad({x, y, w, h}, *texture, WithAlpha(text.color, t.alpha), t.angle, t.rect.center());
  if (text.color.a * t.alpha > 0) textsDrawn_.push_back({&text, {x, y, w, h}});
}

void UiRenderer::Quad(const UiRect& rect, const Color& color, float angle, Vector2 pivot, int shape,
                      const glm::vec4& radial) {
  constexpr int kFirstPicture = 2;  // shapes 0 and 1 (rectangle, ellipse) are plain
  // A radial fill of a rectangle or ellipse goes to the pictures' program too, the only one with
  // the code for the cut.
  const bool pictured = shape >= kFirstPicture || radial.w > 0;
  Emit(pictured ? shaders::UiProgram::kPictures : shaders::UiProgram::kPlain, 0,
       {rect, angle, pivot, {0, 0, 1, 1}, color, shape, radial});
}

void UiRenderer::TextureQuad(const UiRect& rect, const TextTexture& texture, const Color& color, float angle,
                             Vector2 pivot) {
  // The texture's first row is the text's top.
  Emit(shaders::UiProgram::kText, texture.texture, {rect, angle, pivot, {0, 1, 1, 0}, color, 0, {0, 0, 0, 0}});
}

void UiRenderer::Label(const std::string& text, int pixelSize, bool bold, Vector2 center, const Color& color) {
  const TextTexture* texture = texts_.Get(text, pixelSize, bold, 0, TextAlign::Center);
  if (!texture) return;
  const auto w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
  // Whole pixels keep the letters sharp: a texture 31 high around y = 50 starts at 34.5, rounded
  // to 35.
  TextureQuad({std::round(center.x - w / 2), std::round(center.y - h / 2), w, h}, *texture, color, 0, center);
}

void UiRenderer::DrawAdScreen(const AdScreen& screen, int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  const auto W = static_cast<float>(width_), H = static_cast<float>(height_);
  Begin();

  const Color stripe{0.98f, 0.78f, 0.1f, 1};
  // Covers the window first; with no depth test, what follows simply paints over it.
  Quad({0, 0, W, H}, {0.09f, 0.09f, 0.13f, 1}, 0, {});
  const float band = std::max(6.0f, H * 0.015f);
  Quad({0, 0, W, band}, stripe, 0, {});
  Quad({0, H - band, W, band}, stripe, 0, {});
  Quad({0, 0, band, H}, stripe, 0, {});
  Quad({W - band, 0, band, H}, stripe, 0, {});
  // The screen is measured for 1280 × 720 and follows the tighter side: 1920 × 1080 gives 1.5, so
  // size(64) is 96. At 320 × 180, size(20) would be 5 and is raised to 8.
  const float unit = std::min(W / 1280.0f, H / 720.0f);
  auto size = [&](float points) { return std::max(8, static_cast<int>(std::lround(points * unit))); };
  Label(screen.title, size(64), true, {W / 2, H * 0.68f}, stripe);
  Label(screen.network, size(48), true, {W / 2, H * 0.5f}, Color::white);
  Label(screen.caption, size(28), false, {W / 2, H * 0.36f}, {0.8f, 0.8f, 0.85f, 1});
  Label("This is a stand-in for a real ad network.", size(20), false, {W / 2, H * 0.22f}, {0.6f, 0.6f, 0.65f, 1});
  if (screen.closable) {
    const UiRect f = AdCloseRect();
    // The close rectangle comes as fractions of the window and is scaled to pixels here.
    const UiRect close{f.x * W, f.y * H, f.width * W, f.height * H};
    Quad(close, {0.92f, 0.92f, 0.92f, 1}, 0, {});
    Label("X", size(36), true, close.center(), {0.1f, 0.1f, 0.1f, 1});
  }
  Flush();
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace engine::desktop
