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
  std::string name_;
  int buildIndex_;
  bool activated_ = false;  // false while its builder runs: Awake waits for the whole scene
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> prefabs_;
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
