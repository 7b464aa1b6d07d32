#include "engine/services/shipped_files.hpp"

#include <system_error>

// The path from the executable's folder to the shipped files, set by the build from the install
// layout (bin and share/missiondrive: "../share/missiondrive").
#ifndef MD_SHIPPED_FROM_BIN
#define MD_SHIPPED_FROM_BIN "../share/missiondrive"
#endif

namespace engine::files {

const std::filesystem::path& ShippedDir() {
  static const std::filesystem::path dir = [] {
#ifdef __EMSCRIPTEN__
    return std::filesystem::path("/share/missiondrive");  // packed with the page's files
#endif
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::filesystem::path();
    return (exe.parent_path() / MD_SHIPPED_FROM_BIN).lexically_normal();
  }();
  return dir;
}

std::filesystem::path ShippedFile(const std::filesystem::path& relative) {
  if (ShippedDir().empty()) return {};
  std::error_code ec;
  std::filesystem::path file = ShippedDir() / relative;
  return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path();
}

}  // namespace engine::files
