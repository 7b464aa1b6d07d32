// The same cars on Bullet alone: a dynamics world, a ground plane, a chassis compound and a
// btRaycastVehicle per car, with the engine's driving arithmetic written out by hand. The tuning
// is read from a default VehicleController so both runs drive the same cars.
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/bench_runs.hpp"
#include "engine/vehicles/vehicle_controller.hpp"

namespace bench {
namespace {

constexpr float kCom = 0.45f;  // centre of mass above the car's origin

// Wheel rays that skip their own chassis and use Bullet's exact GJK ray cast.
class WheelRays : public btVehicleRaycaster {
 public:
  WheelRays(btDynamicsWorld& world, const btCollisionObject* self) : world_(world), self_(self) {}
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Callback : btCollisionWorld::ClosestRayResultCallback {
      Callback(const btVector3& a, const btVector3& b, const btCollisionObject* s) : ClosestRayResultCallback(a, b), self(s) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
      }
      bool needsCollision(btBroadphaseProxy* p) const override {
        return p->m_clientObject != self && ClosestRayResultCallback::needsCollision(p);
      }
      const btCollisionObject* self;
    } ray(from, to, self_);
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
  }

 private:
  btDynamicsWorld& world_;
  const btCollisionObject* self_;
};

struct Car {
  std::unique_ptr<btBoxShape> box;
  std::unique_ptr<btCompoundShape> chassis;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<WheelRays> rays;
  std::unique_ptr<btRaycastVehicle> vehicle;
  float steer = 0;
  float phase = 0;
};

struct World {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  // Bullet's own convex ray casts miss spots of a 2 km box; its plane shape is exact.
  btStaticPlaneShape groundShape{btVector3(0, 1, 0), 0};
  btCollisionObject ground;
  std::vector<std::unique_ptr<Car>> cars;
};

void AddCar(World& w, int i, const engine::VehicleController& tune) {
  auto car = std::make_unique<Car>();
  car->phase = static_cast<float>(i);
  car->box = std::make_unique<btBoxShape>(btVector3(0.9f, 0.35f, 2.1f));
  car->chassis = std::make_unique<btCompoundShape>(false, 1);
  car->chassis->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.75f - kCom, 0)), car->box.get());
  const float mass = 1400;
  btVector3 inertia;
  car->chassis->calculateLocalInertia(mass, inertia);
  car->body = std::make_unique<btRigidBody>(mass, nullptr, car->chassis.get(), inertia);
  const btVector3 origin(static_cast<float>(i % 10) * 12.0f - 54.0f, 0.2f + kCom, static_cast<float>(i / 10) * 25.0f);
  car->body->setWorldTransform(btTransform(btQuaternion::getIdentity(), origin));
  car->body->setFriction(0.6f);
  car->body->setDamping(0, 1 - std::exp(-0.05f));
  car->body->setSleepingThresholds(0.1f, 0.1f);
  car->body->setCcdMotionThreshold(0.35f);
  car->body->setCcdSweptSphereRadius(0.175f);
  car->body->setActivationState(DISABLE_DEACTIVATION);
  w.dynamics.addRigidBody(car->body.get());
  car->rays = std::make_unique<WheelRays>(w.dynamics, car->body.get());
  btRaycastVehicle::btVehicleTuning tuning;
  car->vehicle = std::make_unique<btRaycastVehicle>(tuning, car->body.get(), car->rays.get());
  car->vehicle->setCoordinateSystem(0, 1, 2);
  const float x = tune.trackWidth / 2, z = tune.wheelBase / 2, y = tune.wheelHeight - kCom;
  const btVector3 corners[4] = {{-x, y, z}, {x, y, z}, {-x, y, -z}, {x, y, -z}};
  for (int k = 0; k < 4; ++k) {
    btWheelInfo& info = car->vehicle->addWheel(corners[k], btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                               tune.suspensionRestLength, tune.wheelRadius, tuning, k < 2);
    info.m_suspensionStiffness = tune.suspensionStiffness;
    info.m_wheelsDampingCompression = tune.suspensionDamping;
    info.m_wheelsDampingRelaxation = tune.suspensionDamping * 1.2f;
    info.m_frictionSlip = k < 2 ? tune.frontGrip : tune.rearGrip;
    info.m_rollInfluence = tune.rollInfluence;
    info.m_maxSuspensionTravelCm = tune.suspensionRestLength * 100;
    info.m_maxSuspensionForce = mass * 9.81f * 6;
  }
  w.dynamics.addAction(car->vehicle.get());
  w.cars.push_back(std::move(car));
}

// What the engine's controller does before each step for full throttle and a steering input.
void Drive(Car& car, const engine::VehicleController& tune, float input, float dt) {
  btRigidBody& body = *car.body;
  const btMatrix3x3& basis = body.getWorldTransform().getBasis();
  const btVector3 forward = basis.getColumn(2), up = basis.getColumn(1);
  const float v = body.getLinearVelocity().dot(forward), kmh = v * 3.6f;
  const float top = tune.maxSpeed;
  const float fade = std::clamp((top - kmh) / (0.15f * top), 0.0f, 1.0f);
  const float drive = 1400 * tune.acceleration * fade / 2;
  for (int k = 0; k < 4; ++k) {
    car.vehicle->applyEngineForce(k < 2 ? 0 : drive, k);
    car.vehicle->setBrake(0, k);
  }
  const float speed = std::abs(v);
  const float range = std::min(tune.maxSteerAngle,
                               btDegrees(std::atan(tune.wheelBase * tune.cornerAcceleration / std::max(speed * speed, 1e-3f))));
  const float target = input * range, step = tune.steerSpeed * dt;
  car.steer = std::abs(target - car.steer) <= step ? target : car.steer + (target > car.steer ? step : -step);
  car.vehicle->setSteeringValue(btRadians(car.steer), 0);
  car.vehicle->setSteeringValue(btRadians(car.steer), 1);
  bool grounded = false;
  for (int k = 0; k < 4; ++k) grounded |= car.vehicle->getWheelInfo(k).m_raycastInfo.m_isInContact;
  if (grounded) body.applyCentralForce(-up * (tune.downforce * v * v * 1400));
}

}  // namespace

double VehiclesOnBulletAlone(const VehicleRunOptions& options) {
  const engine::VehicleController tune;  // default settings, not on any object
  World w;
  w.dynamics.setGravity(btVector3(0, -9.81f, 0));
  w.ground.setCollisionShape(&w.groundShape);
  w.ground.setWorldTransform(btTransform::getIdentity());
  w.dynamics.addCollisionObject(&w.ground);
  for (int i = 0; i < options.cars; ++i) AddCar(w, i, tune);
  const int steps = static_cast<int>(std::lround(options.seconds / 0.02));
  const auto start = std::chrono::steady_clock::now();
  for (int s = 0; s < steps; ++s) {
    const float t = 0.02f * static_cast<float>(s + 1);
    for (auto& car : w.cars) Drive(*car, tune, std::sin(0.5f * t + car->phase), 0.02f);
    w.dynamics.stepSimulation(0.02f, 2, 0.01f);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (auto& car : w.cars) {
    w.dynamics.removeAction(car->vehicle.get());
    w.dynamics.removeRigidBody(car->body.get());
  }
  w.dynamics.removeCollisionObject(&w.ground);
  return static_cast<double>(steps) * 0.02 / wall;
}

}  // namespace bench
