#pragma once
// Names seen while a level file is read: every object's name must be unique, and every name that
// an action or a route refers to must belong to an object of the same file. References are
// checked once the whole file has been read, so an object may refer to one further down.
#include <set>
#include <string>
#include <vector>

namespace game::level_file {

class ReadContext {
 public:
  // Throws LevelFileError at `path` when `name` was declared before.
  void Declare(const std::string& path, const std::string& name);
  void Refer(const std::string& path, const std::string& name);
  // Throws at the first reference to a name that nothing declared.
  void CheckReferences() const;

 private:
  struct Reference {
    std::string path, name;
  };
  std::set<std::string> names_;
  std::vector<Reference> references_;
};

}  // namespace game::level_file
