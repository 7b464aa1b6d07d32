#pragma once
// A loaded scene: a name, a build index and the root objects it owns.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  // Every object of the scene (prefabs excluded) in tree order.
  void ForEachObject(const std::function<void(GameObject&)>& fn) const;

 private:
  friend class Engine;
  friend class GameObject;
  // Roots and prefabs know their slot, so leaving the scene costs the same for any number of
  // objects: the slot is emptied, and empty slots are dropped by Compact at the end of a frame.
  void AddRoot(std::unique_ptr<GameObject> object);
  void AddPrefab(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> TakeRoot(GameObject& object);  // from the roots or the prefabs
  void Compact();

  std::string name_;
  int buildIndex_;
  bool activated_ = false;                            // false while its builder runs: Awake waits for the whole scene
  std::vector<std::unique_ptr<GameObject>> roots_;    // nullptr in emptied slots
  std::vector<std::unique_ptr<GameObject>> prefabs_;  // likewise
  std::size_t emptySlots_ = 0;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  // Loads the scene at the end of the current frame; an unknown scene logs an error and loads nothing.
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  static Scene& GetActiveScene();
};

}  // namespace engine
