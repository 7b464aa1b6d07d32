#pragma once
// A service that plugs into the frame (physics, settings store, ad networks, input, ...). The
// engine owns its systems and calls them at fixed points of the frame; see Engine::Step.
namespace engine {

class Scene;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void FixedStep(float /*dt*/) {}           // after FixedUpdate of every component
  virtual void BeforeUpdate() {}                    // input is sampled here
  virtual void AfterLateUpdate() {}                 // tweens, animators
  virtual void EndOfFrame() {}                      // after destroys and scene loads
  virtual void SceneLoaded(Scene& /*scene*/) {}     // after the scene's objects woke up
  virtual void SceneUnloading(Scene& /*scene*/) {}  // before its objects are destroyed
  // Frames while the game is in the background (an ad covers it): only real time passes.
  virtual void BackgroundTick(double /*realSeconds*/) {}
  virtual void Quit() {}  // at program end, after OnApplicationQuit
};

}  // namespace engine
