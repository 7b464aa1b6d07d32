/*
 * Detects changes in a folder by comparing a text signature of its direct entries with that of the
 * last save request, and calls the page's mdSave when they differ. The constructor takes the first
 * signature, so files already there cause no save.
 */
#include "engine/backends/web/store_sync.hpp"

#include <emscripten.h>

#include <system_error>
#include <utility>

namespace engine::web {

StoreSync::StoreSync(std::filesystem::path dir) : dir_(std::move(dir)), written_(Signature()) {}

std::string StoreSync::Signature() const {
  std::string s;
  std::error_code ec;
  // A folder that cannot be opened sets ec instead of throwing, and the signature is then empty.
  for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
    s += entry.path().filename().string();
    s += ' ' + std::to_string(static_cast<unsigned long long>(entry.is_regular_file(ec) ? entry.file_size(ec) : 0));
    s += ' ' + std::to_string(static_cast<long long>(entry.last_write_time(ec).time_since_epoch().count())) + '\n';
  }
  return s;
}

void StoreSync::AfterFrame() {
  std::string now = Signature();
  if (now == written_) return;
  written_ = std::move(now);
  EM_ASM({ Module['mdSave'](); });
}

}  // namespace engine::web
