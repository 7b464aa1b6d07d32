// Trigger and collision callbacks: which pairs of colliders touch, and telling their objects.
#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/internal/world_impl.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine::physics_internal {

// Finds the pair's entry or takes the next slot. try_emplace offers stepContactCount_ as the slot
// number, so a fresh key is already indexed right before the slot is filled. Slots past the count
// are left over from earlier steps, hence the reset of each field. A later call may grow the
// vector, so the returned reference holds only until then.
WorldImpl::StepContact& WorldImpl::StepContactOf(const PairKey& key) {
  auto [it, inserted] = stepIndex_.try_emplace(key, stepContactCount_);
  if (!inserted) return stepContacts_[it->second].second;
  if (stepContactCount_ == stepContacts_.size()) stepContacts_.emplace_back();
  auto& [k, sc] = stepContacts_[stepContactCount_++];
  k = key;
  sc.trigger = false;
  // -1 means no sub-step has supplied points yet; CollectContacts tests for it with >= 0.
  sc.substep = -1;
  sc.points.clear();
  sc.impulseOnA = {0, 0, 0};
  return sc;
}

// The entries stay in the vector, so the next step reuses the storage of their points.
void WorldImpl::ClearStepContacts() {
  stepContactCount_ = 0;
  stepIndex_.clear();
}

const WorldImpl::StepContact* WorldImpl::FindStepContact(const PairKey& key) const {
  auto it = stepIndex_.find(key);
  return it == stepIndex_.end() ? nullptr : &stepContacts_[it->second].second;
}

// Runs after each sub-step and adds to the same entries, so a pair that touched in any sub-step
// counts as touching for the whole step.
void WorldImpl::CollectContacts(int substep) {
  // A manifold's points mostly belong to one pair: the last pair's entry is kept at hand.
  PairKey lastKey{0, 0};
  StepContact* last = nullptr;
  const int count = dispatcher_->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderRecord* c0 = ColliderAt(m->getBody0(), pt.m_index0);
      ColliderRecord* c1 = ColliderAt(m->getBody1(), pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->trigger || c1->trigger;
      // Bullet keeps points a little before shapes touch; a trigger wants a true overlap.
      if (trigger && pt.getDistance() > 0) continue;
      // The smaller id goes first, so both manifold orders reach one entry. With ids 7 on body 0
      // and 3 on body 1 the key is {3, 7}; Bullet's normal points toward 7, so it is negated to
      // point toward 3, the key's a.
      const bool swap = c0->id > c1->id;
      const PairKey key = swap ? PairKey{c1->id, c0->id} : PairKey{c0->id, c1->id};
      if (!last || key != lastKey) {
        last = &StepContactOf(key);
        lastKey = key;
      }
      StepContact& sc = *last;
      sc.trigger = trigger;
      const btVector3 normalOnB = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
      // Summed before the sub-step test below: the impulse covers all sub-steps, although the
      // points come from one. With two sub-steps, a pair touching in both keeps the points of
      // sub-step 0 and the impulses of 0 and 1.
      sc.impulseOnA += normalOnB * pt.getAppliedImpulse();
      if (sc.substep >= 0 && sc.substep != substep) continue;  // points of the first sub-step only
      sc.substep = substep;
      RawPoint rp;
      rp.onA = swap ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA();
      rp.onB = swap ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB();
      rp.normalOnB = normalOnB;
      rp.distance = pt.getDistance();
      sc.points.push_back(rp);
    }
  }
}

// Compares this step's pairs with pairs_, the pairs known from before: missing now means exit, new
// means enter, in both means stay. The three lists are complete before the first callback, because
// callbacks may erase from pairs_.
void WorldImpl::DeliverStepEvents() {
  auto byKey = [](const auto& x, const auto& y) { return x.first < y.first; };
  std::vector<std::pair<PairKey, PairState>> exits;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (stepIndex_.count(it->first)) {
      ++it;
    } else {
      exits.emplace_back(*it);
      it = pairs_.erase(it);
    }
  }
  std::sort(exits.begin(), exits.end(), byKey);
  // Only the entries in use are sorted; those behind them still hold keys of earlier steps.
  const auto touching = stepContacts_.begin() + static_cast<std::ptrdiff_t>(stepContactCount_);
  std::sort(stepContacts_.begin(), touching, byKey);
  // Sorting moved the entries, so their slots are written anew. If {5, 9} in slot 0 and {2, 4} in
  // slot 1 change places, the old index would hand each pair the other's contact.
  for (std::size_t i = 0; i < stepContactCount_; ++i) stepIndex_[stepContacts_[i].first] = i;
  std::vector<PairKey> enters, stays;
  for (auto at = stepContacts_.begin(); at != touching; ++at) {
    const auto& [key, sc] = *at;
    auto [it, inserted] = pairs_.try_emplace(key);
    if (inserted) {
      // Kept for the exit, when there is no contact left to read it from.
      it->second.trigger = sc.trigger;
      enters.push_back(key);
    } else {
      stays.push_back(key);
    }
  }
  // The table is emptied too, so a pair still touching once callbacks are allowed again starts
  // with an enter.
  if (suppressCallbacks) {
    pairs_.clear();
    return;
  }
  for (const auto& [key, state] : exits) {
    // An exit goes only to a side whose enter was sent.
    if (state.enteredA) Deliver(key.a, key.b, state.trigger, Phase::Exit, nullptr, true);
    if (state.enteredB) Deliver(key.b, key.a, state.trigger, Phase::Exit, nullptr, false);
  }
  // A callback may switch colliders off (their exits go out at once): look the pair up again
  // before each side is told.
  auto side = [&](const PairKey& key, Phase phase, bool sideA) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    bool& entered = sideA ? it->second.enteredA : it->second.enteredB;
    // Set before the callback runs: if that callback removes a collider, DeliverExitsOf finds the
    // flag and sends this side its exit.
    if (phase == Phase::Enter) entered = true;
    if (!entered) return;
    // The keys come from stepContacts_, so the entry is there as long as the step's table stays
    // untouched until the last callback returns.
    const StepContact& sc = *FindStepContact(key);
    if (sideA) {
      Deliver(key.a, key.b, sc.trigger, phase, &sc, true);
    } else {
      Deliver(key.b, key.a, sc.trigger, phase, &sc, false);
    }
  };
  for (const PairKey& key : enters) {
    side(key, Phase::Enter, true);
    side(key, Phase::Enter, false);
  }
  for (const PairKey& key : stays) {
    side(key, Phase::Stay, true);
    side(key, Phase::Stay, false);
  }
}

// Needs the record still registered, since Deliver looks both colliders up by id. The pairs leave
// pairs_ before anyone is told, so a removal from inside a callback does not send the same exits
// again.
void WorldImpl::DeliverExitsOf(ColliderRecord& removed) {
  std::vector<std::pair<PairKey, PairState>> gone;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.a == removed.id || it->first.b == removed.id) {
      gone.emplace_back(*it);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  // The pairs are forgotten even when nobody is told.
  if (suppressCallbacks) return;
  std::sort(gone.begin(), gone.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& [key, state] : gone) {
    if (state.enteredA) Deliver(key.a, key.b, state.trigger, Phase::Exit, nullptr, true);
    if (state.enteredB) Deliver(key.b, key.a, state.trigger, Phase::Exit, nullptr, false);
  }
}

namespace {

bool Hears(const GameObject& object, bool trigger) {
  for (const auto& c : object.components())
    if (trigger ? c->hearsTriggers() : c->hearsCollisions()) return true;
  return false;
}

// Whether anything on the collider's object or its body's would be told: most pairs (a car's
// chassis on the ground, props on props) have no one to tell, and their contact points need not
// be made into a Collision.
bool AnyoneHears(const ColliderRecord& self, bool trigger) {
  if (Hears(self.gameObject(), trigger)) return true;
  return self.body && &self.body->gameObject() != &self.gameObject() && Hears(self.body->gameObject(), trigger);
}

// The collider's own object comes first, then its body's if that is another one. They are handles
// because callbacks run between the uses.
std::vector<Handle<GameObject>> Receivers(const ColliderRecord& self) {
  std::vector<Handle<GameObject>> out{Handle<GameObject>(&self.gameObject())};
  if (self.body && &self.body->gameObject() != &self.gameObject()) out.emplace_back(&self.body->gameObject());
  return out;
}

}  // namespace

// Tells one side of a pair. The Collision is built once for all receivers; an exit passes no
// contact, so its points, velocity and impulse keep their defaults.
void WorldImpl::Deliver(std::uint64_t selfId, std::uint64_t otherId, bool trigger, Phase phase,
                        const StepContact* contact, bool selfIsA) {
  ColliderRecord* self = FindCollider(selfId);
  ColliderRecord* other = FindCollider(otherId);
  if (!self || !other || !AnyoneHears(*self, trigger)) return;
  Handle<Collider> otherCollider(other->component);
  Collision collision;
  if (!trigger) {
    collision.collider = other->component;
    collision.gameObject = &other->gameObject();
    collision.rigidbody = other->body ? other->body->component : nullptr;
    if (contact) {
      for (const RawPoint& p : contact->points) {
        ContactPoint cp;
        cp.point = FromBt((p.onA + p.onB) * 0.5f);
        // The stored normal points toward a, so it is turned for b: each side gets a normal
        // pointing toward itself. For a resting on b, a is given (0, 1, 0) and b (0, -1, 0).
        cp.normal = FromBt(selfIsA ? p.normalOnB : -p.normalOnB);
        cp.separation = p.distance;
        cp.thisCollider = self->component;
        cp.otherCollider = other->component;
        collision.contacts.push_back(cp);
      }
      if (!contact->points.empty()) {
        const btVector3 at = (contact->points.front().onA + contact->points.front().onB) * 0.5f;
        // The speeds from before the step are used because the solver has already changed the
        // current ones. A collider without a body counts as standing still: self moving at (10, 0,
        // 0) without spin into a wall gives (-10, 0, 0).
        const btVector3 vSelf = self->body ? self->body->PreStepVelocityAt(at) : btVector3(0, 0, 0);
        const btVector3 vOther = other->body ? other->body->PreStepVelocityAt(at) : btVector3(0, 0, 0);
        collision.relativeVelocity = FromBt(vOther - vSelf);
      }
      collision.impulse = FromBt(selfIsA ? contact->impulseOnA : -contact->impulseOnA);
    }
  }
  for (const Handle<GameObject>& object : Receivers(*self)) {
    if (!object || !object->activeInHierarchy() || (unloading && object->scene() == unloading)) continue;
    // Listeners are gathered first, since a callback may add or remove components during the loop.
    std::vector<Handle<Component>> components;
    for (Component* c : object->GetComponents<Component>())
      if (trigger ? c->hearsTriggers() : c->hearsCollisions()) components.emplace_back(c);
    for (const Handle<Component>& c : components) {
      // Tested again before each call: the previous callback may have destroyed the component or
      // the other collider, or switched the object off.
      if (!c || !otherCollider || !object || !object->activeInHierarchy()) continue;
      if (trigger) {
        if (phase == Phase::Enter) c->OnTriggerEnter(*otherCollider);
        if (phase == Phase::Stay) c->OnTriggerStay(*otherCollider);
        if (phase == Phase::Exit) c->OnTriggerExit(*otherCollider);
      } else {
        if (phase == Phase::Enter) c->OnCollisionEnter(collision);
        if (phase == Phase::Stay) c->OnCollisionStay(collision);
        if (phase == Phase::Exit) c->OnCollisionExit(collision);
      }
    }
  }
}

}  // namespace engine::physics_internal
