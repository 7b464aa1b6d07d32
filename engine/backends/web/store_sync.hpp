#pragma once
// Keeps the page's data directory in the browser's IndexedDB (page_store.js mounts and reads it).
// After each frame the files' names, sizes and times are compared with those last written back;
// a change asks for a write of the whole folder (page_store.js: one at a time, the last change
// written after the one under way), also at the game's end.
#include <filesystem>
#include <string>

namespace engine::web {

class StoreSync {
 public:
  explicit StoreSync(std::filesystem::path dir);
  void AfterFrame();

 private:
  std::string Signature() const;
  std::filesystem::path dir_;
  std::string written_;
};

}  // namespace engine::web
