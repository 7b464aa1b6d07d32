// Fuzz target: the command line as `missiondrive` reads it (the arguments split at NUL bytes). A
// mistake is one printable line and the usage error; a run that goes on has its options in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.hpp"

namespace {

bool OnePrintableLine(const std::string& text) {
  if (text.empty() || text.back() != '\n') return false;
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) < 0x20 || text[i] == 0x7f) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"missiondrive"};
  std::string word;
  for (std::size_t i = 0; i < size && words.size() < 64; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word.push_back(static_cast<char>(data[i]));
    }
  }
  if (!word.empty() && words.size() < 64) words.push_back(word);
  std::vector<const char*> argv;
  for (const auto& w : words) argv.push_back(w.c_str());

  app::Options options;
  std::ostringstream out, err;
  const auto code = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), true, options, out, err);
  if (!code) {
    if (!err.str().empty() || options.fps < 1 || options.fps > 1000 || options.screenshotAfter < 0) std::abort();
  } else if (*code == app::kUsageError) {
    if (!OnePrintableLine(err.str())) std::abort();
  } else if (*code != 0 || !err.str().empty() || out.str().empty()) {
    std::abort();  // --help or --version: said on standard output
  }
  return 0;
}
