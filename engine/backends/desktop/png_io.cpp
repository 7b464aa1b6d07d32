/*
 * Moves pictures between memory and disk through libpng's simplified API, reporting failures as
 * text instead of throwing them from libpng. Writing checks the picture, fills a ".part" file and
 * renames it; reading takes the size from the header first, then makes room and decodes the
 * pixels.
 */
#include "engine/backends/desktop/png_io.hpp"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine::desktop {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

// The caller keeps x and y inside the picture. In one 10 pixels wide, (3, 2) starts at byte (2 *
// 10 + 3) * 4 = 92.
Picture::Pixel Picture::At(int x, int y) const {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

std::string WritePng(const std::filesystem::path& file, const Picture& picture) {
  // libpng gets a bare pointer and reads width * height * 4 bytes from it, so a shorter buffer
  // must be turned away here.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4)
    return "no picture to write";
  const std::filesystem::path temporary = file.string() + ".part";
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  {
    // The inner scope closes the file before the rename below.
    File out(std::fopen(temporary.c_str(), "wb"));
    if (!out) return "cannot write " + file.string() + ": " + std::strerror(errno);
    const bool ok = png_image_write_to_stdio(&image, out.get(), 0, picture.rgba.data(), 0, nullptr) != 0;
    // Buffered bytes may fail only now, for instance on a full disk, and the closer ignores
    // fclose's result.
    const bool flushed = std::fflush(out.get()) == 0;
    if (!ok || !flushed) {
      // Copied before closing and removing, which can change errno.
      const std::string why = ok ? std::strerror(errno) : image.message;
      out.reset();
      std::remove(temporary.c_str());
      return "cannot write " + file.string() + ": " + why;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return "cannot write " + file.string() + ": " + ec.message();
  }
  return "";
}

std::optional<Picture> ReadPng(const std::filesystem::path& file, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    error = "cannot read " + file.string() + ": " + image.message;
    return std::nullopt;
  }
  // Set before the buffer is sized, because PNG_IMAGE_SIZE depends on it. It also makes libpng
  // convert grey or palette files to four bytes a pixel.
  image.format = PNG_FORMAT_RGBA;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    error = "cannot read " + file.string() + ": " + image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

}  // namespace engine::desktop
