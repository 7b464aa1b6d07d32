/*
 * Turns the action lists of a level file into listeners, in two phases. While the file is read,
 * each JSON object becomes a plain Action, and the object names it uses are noted in the read
 * context. Once the level is built, BindActions looks up those names and packs the list into one
 * function for an event to call. Reading must come first and binding must wait for the objects,
 * since an action may name something built later.
 */
#include "game/level_file/level_actions.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "game/level/ui_controller.hpp"
#include "game/level_file/level_context.hpp"

namespace game::level_file {

namespace {

// The first key found decides the kind, in the order tested here. Any further key stays unread for
// the Finish call in ReadActions to deal with.
Action ReadAction(CheckedObject& entry, ReadContext& names) {
  if (entry.Has("log")) return {Action::Kind::Log, entry.RequiredString("log"), 0};
  if (entry.Has("activate")) {
    Action action{Action::Kind::Activate, entry.RequiredName("activate"), 0};
    // Notes the name along with where it was written; the object itself is not looked up until
    // BindActions.
    names.Refer(entry.PathOf("activate"), action.text);
    return action;
  }
  if (entry.Has("deactivate")) {
    Action action{Action::Kind::Deactivate, entry.RequiredName("deactivate"), 0};
    names.Refer(entry.PathOf("deactivate"), action.text);
    return action;
  }
  if (entry.Has("giveCoins")) return {Action::Kind::GiveCoins, "", entry.Integer("giveCoins", 0, 1, 100000)};
  // An empty object ends up here as well, as does one whose keys are all unknown.
  throw LevelFileError(entry.path(),
                       "must be one action: {\"log\": ...}, {\"activate\": ...}, "
                       "{\"deactivate\": ...} or {\"giveCoins\": ...}");
}

}  // namespace

std::vector<Action> ReadActions(CheckedObject& object, const std::string& key, ReadContext& names) {
  std::vector<Action> actions;
  for (auto& entry : object.Objects(key, 100)) {
    actions.push_back(ReadAction(entry, names));
    entry.Finish();  // one key each: a second one would be lost in silence
  }
  return actions;
}

std::function<void()> BindActions(const std::vector<Action>& actions, const LevelContext& level) {
  std::vector<std::function<void()>> steps;
  for (const auto& action : actions) {
    switch (action.kind) {
      // The text is copied into the step, because the action list may be gone by the time the
      // event fires.
      case Action::Kind::Log: steps.emplace_back([line = action.text] { engine::Debug::Log(line); }); break;
      case Action::Kind::Activate:
      case Action::Kind::Deactivate: {
        const bool on = action.kind == Action::Kind::Activate;
        // The lookup happens once, at binding, and the handle is tested at each firing, so a
        // target destroyed in between is skipped.
        steps.emplace_back([target = engine::Handle<engine::GameObject>(level.Named(action.text)), on] {
          if (target) target->SetActive(on);
        });
        break;
      }
      case Action::Kind::GiveCoins:
        steps.emplace_back([ui = engine::Handle<UIController>(level.level.ui.ui), coins = action.coins] {
          if (ui) ui->GiveCoins(coins);
        });
        break;
    }
  }
  // The listener owns its steps and does not use them up, so it can fire repeatedly. An empty list
  // gives a listener that does nothing.
  return [steps = std::move(steps)] {
    for (const auto& step : steps) step();
  };
}

}  // namespace game::level_file
