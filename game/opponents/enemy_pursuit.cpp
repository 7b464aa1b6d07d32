/*
 * Steers an enemy through two separate controls: the AI driver's destination, decided anew each
 * physics step, and the vehicle's drive direction, flipped by collisions. When a contact ends, its
 * back-off time joins a queue that a single coroutine works off. The component keeps only a weak
 * pointer to that queue, so a failed lock means no coroutine is running and the next contact's end
 * starts one.
 */
#include "game/opponents/enemy_pursuit.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collision.hpp"
#include "engine/vehicles/ai_driver.hpp"
#include "engine/vehicles/vehicle_controller.hpp"

namespace game {
namespace {

bool Rams(const engine::Collision& collision) {
  const engine::GameObject* other = collision.gameObject;
  return other && (other->CompareTag("Player") || other->CompareTag("Enemy"));
}

}  // namespace

engine::VehicleController* EnemyPursuit::Vehicle() const { return GetComponent<engine::VehicleController>(); }
engine::AiDriver* EnemyPursuit::Driver() const { return GetComponent<engine::AiDriver>(); }

bool EnemyPursuit::Live() const {
  engine::VehicleController* car = Vehicle();
  engine::AiDriver* ai = Driver();
  return car && ai && car->canControl && car->isActiveAndEnabled() && ai->isActiveAndEnabled();
}

void EnemyPursuit::Start() {
  Player = engine::Handle<engine::GameObject>(engine::GameObject::FindWithTag("Player"));
  // A chase rams: the player is driven at like a waypoint, not braked for.
  if (engine::AiDriver* ai = Driver()) ai->arriveAtDestination = false;
}

void EnemyPursuit::FixedUpdate() {
  if (!Live()) return;
  chasing_ = Player && engine::Distance(Player->transform.position(), transform().position()) < kChaseDistance;
  if (chasing_)
    HitPlayerCar();
  else
    Driver()->ClearDestination();  // back to the route
}

void EnemyPursuit::HitPlayerCar() {
  if (Player) Driver()->SetDestination(Player->transform.position());
}

void EnemyPursuit::OnCollisionEnter(const engine::Collision& collision) {
  if (Rams(collision) && Live()) Vehicle()->direction = -1;
}

void EnemyPursuit::OnCollisionExit(const engine::Collision& collision) {
  if (!Rams(collision) || !Live()) return;
  const double end = engine::Time::time + kBackOffSeconds;
  if (auto ends = backOffEnds_->lock()) {
    if (ends->back() != end) ends->push_back(end);  // several contacts ending in one step end one back-off
    return;
  }
  auto ends = std::make_shared<std::deque<double>>(1, end);
  *backOffEnds_ = ends;
  StartCoroutine(WaitToHit(std::move(ends)));
}

engine::Routine EnemyPursuit::WaitToHit(std::shared_ptr<std::deque<double>> ends) {
  // Contacts ending at 10.0 and 10.4 s queue 11.5 and 11.9: the car drives forward at 11.5 and, if
  // a new contact has reversed it by 11.8, again at 11.9. Times are appended while this waits, so
  // the front is read afresh each turn.
  while (!ends->empty()) {
    co_await engine::WaitForGameTime(ends->front());
    // Every back-off over by now: each contact's own wait would have ended in this frame too.
    while (!ends->empty() && engine::GameTimeReached(ends->front())) ends->pop_front();
    // Asks only for an enabled vehicle, not Live(), so reverse is undone even while control is
    // withheld.
    if (engine::VehicleController* car = Vehicle(); car && car->enabled()) car->direction = 1;
  }
}

}  // namespace game
