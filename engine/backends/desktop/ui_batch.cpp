/*
 * Gathers rectangles as loose triangles in a CPU array and sends them to GL in one draw. The
 * constructor records the vertex layout once in a vertex array; Add appends six vertices per
 * rectangle, and Flush uploads, draws and empties the array. Flush draws with whatever program,
 * texture and scissor are set, so a caller must flush before changing them.
 */
#include "engine/backends/desktop/ui_batch.hpp"

#include <cmath>
#include <cstdint>

namespace engine::desktop {
namespace {

// Per vertex: position (window pixels), place across the rectangle (0..1), texture coordinates,
// colour, the rectangle's size and shape, the radial fill (ui_shaders.hpp reads them so).
constexpr int kWidths[] = {2, 2, 2, 4, 4, 4};
// The sum of kWidths, and the number of floats that Add writes per vertex; all three must change
// together.
constexpr std::size_t kFloats = 18;

}  // namespace

UiBatch::UiBatch() {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  std::size_t at = 0;
  GLuint location = 0;
  for (int width : kWidths) {
    glEnableVertexAttribArray(location);
    // Takes the buffer bound at this moment, so the bind above must come first. The offsets run 0,
    // 2, 4, 6, 10, 14 floats.
    glVertexAttribPointer(location, width, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(kFloats * sizeof(float)),
                          reinterpret_cast<void*>(static_cast<std::uintptr_t>(at * sizeof(float))));
    at += static_cast<std::size_t>(width);
    ++location;
  }
  glBindVertexArray(0);
}

UiBatch::~UiBatch() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

void UiBatch::Add(const UiQuad& q) {
  const float c = std::cos(q.angle), s = std::sin(q.angle);
  auto corner = [&](float u, float v) {
    const Vector2 p = Vector2{q.rect.x + u * q.rect.width, q.rect.y + v * q.rect.height} - q.pivot;
    const Vector2 turned = Vector2{c * p.x - s * p.y, s * p.x + c * p.y} + q.pivot;
    // A uv of {0, 1, 1, 0} runs tv from 1 down to 0, which turns the picture upside down.
    const float tu = q.uv.x + (q.uv.z - q.uv.x) * u, tv = q.uv.y + (q.uv.w - q.uv.y) * v;
    vertices_.insert(vertices_.end(),
                     {turned.x, turned.y, u, v, tu, tv, q.color.r, q.color.g, q.color.b, q.color.a, q.rect.width,
                      q.rect.height, static_cast<float>(q.shape), 0, q.radial.x, q.radial.y, q.radial.z, q.radial.w});
  };
  // Two triangles: (0,0) (1,0) (0,1) and (0,1) (1,0) (1,1).
  for (auto [u, v] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}})
    corner(u, v);
}

void UiBatch::Flush() {
  if (vertices_.empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloats));
  vertices_.clear();
}

}  // namespace engine::desktop
