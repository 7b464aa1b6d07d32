/*
 * Keeps one process-wide list of grants and passes a reward to the newest one of its kind whose
 * owner still lives. Connect appends and Deliver searches from the back, sweeping out entries
 * whose owner is gone. A level unlock without a grant raises stored progress directly; other kinds
 * are refused with a warning.
 */
#include "game/ads/reward_grants.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/debug.hpp"
#include "game/state/progress.hpp"

namespace game {
namespace {

struct Connection {
  RewardKind kind;
  engine::Handle<const engine::Component> owner;
  RewardGrants::Grant grant;
};

std::vector<Connection>& Connections() {
  static std::vector<Connection> connections;
  return connections;
}

}  // namespace

const char* RewardKindName(RewardKind kind) {
  switch (kind) {
    case RewardKind::None: return "None";
    case RewardKind::LevelUnlocked: return "LevelUnlocked";
    case RewardKind::Time: return "Time";
    case RewardKind::Coins: return "Coins";
  }
  return "?";
}

void RewardGrants::Connect(RewardKind kind, const engine::Component& owner, Grant grant) {
  Connections().push_back({kind, engine::Handle<const engine::Component>(&owner), std::move(grant)});
}

void RewardGrants::Disconnect(const engine::Component& owner) {
  std::erase_if(Connections(), [&](const Connection& c) { return !c.owner || c.owner.get() == &owner; });
}

bool RewardGrants::Deliver(const RewardRequest& request) {
  if (request.kind == RewardKind::None) return false;
  auto& all = Connections();
  std::erase_if(all, [](const Connection& c) { return !c.owner; });
  // If A and then B connect for Time, B is served; once B is destroyed, A serves again.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->kind == request.kind) {
      // Running a copy keeps the function alive if the list changes during the call, and returning
      // at once avoids using the iterator afterwards.
      const auto grant = it->grant;  // the grant may connect or disconnect others
      grant(request.amount);
      return true;
    }
  if (request.kind == RewardKind::LevelUnlocked) {
    UnlockMoreLevels(request.amount);
    return true;
  }
  engine::Debug::LogWarning(std::string("Reward ") + RewardKindName(request.kind) + " has no receiver in this scene");
  return false;
}

void RewardGrants::Reset() { Connections().clear(); }

int UnlockMoreLevels(int levels, int lastLevel) {
  const int now = progress::LevelsUnlockedForMenu();
  if (levels <= 0 || now >= lastLevel) return now;
  // Adding as long long avoids int overflow for a huge amount: 9 plus 3 with a last level of 10
  // stores 10.
  const int raised = static_cast<int>(std::min<long long>(static_cast<long long>(now) + levels, lastLevel));
  progress::SetLevelsUnlocked(raised);
  return raised;
}

}  // namespace game
