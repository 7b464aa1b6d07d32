/*
 * Assigns the session structs afresh, then runs the registered resets in the order in which their
 * owners first registered.
 */
#include "game/state/session_state.hpp"

#include <utility>
#include <vector>

#include "game/state/session_values.hpp"

namespace game {
namespace {

std::vector<std::pair<std::string, std::function<void()>>>& Resets() {
  // Built at first use, so a registration made during static initialisation finds the vector
  // ready.
  static std::vector<std::pair<std::string, std::function<void()>>> resets;
  return resets;
}

}  // namespace

void ResetSessionState() {
  session::gameManagerScript = {};
  session::uiController = {};
  session::mmController = {};
  session::adsManager = {};
  session::scManager = {};
  session::exitDialog = {};
  session::env = {};
  // A reset must not register a new owner: growing the vector would invalidate this loop.
  for (const auto& [owner, reset] : Resets()) reset();
}

void RegisterSessionReset(const std::string& owner, std::function<void()> reset) {
  for (auto& [name, existing] : Resets())
    if (name == owner) {
      existing = std::move(reset);
      return;
    }
  Resets().emplace_back(owner, std::move(reset));
}

}  // namespace game
