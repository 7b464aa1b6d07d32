/*
 * Records names and references as a level is read, and reports a bad one at the path where it was
 * read.
 */
#include "game/level_file/read_context.hpp"

#include "game/level_file/checked_json.hpp"

namespace game::level_file {

void ReadContext::Declare(const std::string& path, const std::string& name) {
  if (!names_.insert(name).second) throw LevelFileError(path, "\"" + name + "\" names a second object");
}

void ReadContext::Refer(const std::string& path, const std::string& name) { references_.push_back({path, name}); }

// Must run after the last Declare, or a reference to a later object would fail.
void ReadContext::CheckReferences() const {
  for (const auto& reference : references_)
    if (!names_.contains(reference.name))
      throw LevelFileError(reference.path, "\"" + reference.name + "\" names no object of this level");
}

}  // namespace game::level_file
