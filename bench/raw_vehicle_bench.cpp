// The same cars on Bullet alone: a dynamics world, the same ground slabs, a chassis compound and a
// btRaycastVehicle per car, stepped the way the engine steps (the driving arithmetic once per
// fixed step, the wheels at the start of each sub-step) with the same wheel rays (exact tests of
// boxes, as Bullet's own convex ray test misses spots of a 2 km slab). The tuning is read from a
// default VehicleController, so both runs drive the same cars and engine / raw measures only the
// engine's layer.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/bench_runs.hpp"
#include "engine/vehicles/vehicle_controller.hpp"

namespace bench {
namespace {

using testing_support::kTestCarBoxCenter;
using testing_support::kTestCarBoxSize;
// Bullet puts a body's origin at its centre of mass. Heights measured from the car's origin, such
// as the box centre and the wheel mounts, therefore have kCom subtracted, and the starting height
// has it added.
constexpr float kCom = testing_support::kTestCarCenterOfMass.y;  // centre of mass above the car's origin

// Ray from `a` to `b` (fraction 0..1) against a box of half extents `h` around `pose`.
bool RayBox(const btVector3& a, const btVector3& b, const btTransform& pose, const btVector3& h, btScalar& fraction,
            btVector3& normal) {
  // Moving the ray into the box's own frame turns a rotated box into three pairs of axis-aligned
  // planes. The ray hits if the stretches it spends between each pair overlap within 0..1.
  const btTransform inv = pose.inverse();
  const btVector3 o = inv * a, d = inv.getBasis() * (b - a);
  btScalar enter = 0, exit = 1;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to a pair of planes would divide by nearly zero. It either lies between them
    // all along, and the pair sets no limit, or it misses the box.
    if (std::abs(d[i]) < 1e-12f) {
      if (o[i] < -h[i] || o[i] > h[i]) return false;
      continue;
    }
    // For o = 1, d = -2 and h = 0.5 these give 0.75 and 0.25; the swap orders them, so the ray
    // enters this pair at 0.25 and leaves at 0.75.
    btScalar t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      axis = i;
    }
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  // No plane was crossed after the start, so the ray begins inside the box or on its surface. That
  // counts as a miss, since there is no entry face to take a normal from.
  if (axis < 0) return false;
  btVector3 n(0, 0, 0);
  // The normal points against the ray: one going down, with d[1] negative, gets +1 on y, the top
  // face.
  n[axis] = d[axis] > 0 ? -1 : 1;
  fraction = enter;
  normal = pose.getBasis() * n;
  return true;
}

// The nearest box along a ray, through the broadphase, skipping one object.
class NearestBox : public btBroadphaseRayCallback {
 public:
  // Fills the fields the broadphase reads to walk its tree along the ray. from and to must differ,
  // or the direction cannot be normalized.
  NearestBox(const btVector3& from, const btVector3& to, const btCollisionObject* self)
      : from_(from), to_(to), self_(self) {
    const btVector3 d = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // A zero component gets a huge finite inverse instead of a division by zero.
      m_rayDirectionInverse[i] = d[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d[i];
      m_signs[static_cast<std::size_t>(i)] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = d.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == self_) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        Test(object, compound->getChildShape(i), object->getWorldTransform() * compound->getChildTransform(i));
    } else {
      Test(object, shape, object->getWorldTransform());
    }
    return true;
  }
  const btCollisionObject* hit = nullptr;
  btScalar fraction = 1;
  btVector3 normal{0, 1, 0};

 private:
  void Test(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose) {
    // Other shapes are passed over, including a compound nested in a compound. The slabs and the
    // cars' single boxes are all this world holds.
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return;
    btScalar f;
    btVector3 n;
    if (!RayBox(from_, to_, pose, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), f, n)) return;
    if (hit && fraction <= f) return;
    hit = object;
    fraction = f;
    normal = n;
    // Shortens the reach left to the broadphase, in metres: a hit at 0.25 of a 0.8 m ray leaves
    // 0.2 m. The result does not depend on it, as the fraction test above already drops farther
    // hits.
    m_lambda_max = (to_ - from_).length() * f;
  }
  btVector3 from_, to_;
  const btCollisionObject* self_;
};

class WheelRays : public btVehicleRaycaster {
 public:
  WheelRays(btBroadphaseInterface& broadphase, const btCollisionObject* self) : broadphase_(broadphase), self_(self) {}
  // Returning null tells btRaycastVehicle that the wheel is in the air. The result is filled in
  // only on a hit.
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    NearestBox ray(from, to, self_);
    broadphase_.rayTest(from, to, ray);
    if (!ray.hit) return nullptr;
    result.m_hitPointInWorld = from.lerp(to, ray.fraction);
    result.m_hitNormalInWorld = ray.normal.safeNormalize();
    result.m_distFraction = ray.fraction;
    return const_cast<btCollisionObject*>(ray.hit);
  }

 private:
  btBroadphaseInterface& broadphase_;
  const btCollisionObject* self_;
};

// Steps exactly as asked, with the wheels run at the start of each sub-step (as the engine does).
class ExactWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  // Not owned, and kept apart from Bullet's own action list: actions registered there run at the
  // end of each internal step, so registering these too would update the wheels twice.
  std::vector<btActionInterface*> wheels;
  // Goes around stepSimulation and its clock, so no time is left over or dropped. Gravity and the
  // forces set by Drive are applied once and act in every sub-step, which is why clearForces must
  // wait until after the loop.
  void StepExact(btScalar substep, int count) {
    saveKinematicState(substep * static_cast<btScalar>(count));
    applyGravity();
    for (int i = 0; i < count; ++i) {
      for (btActionInterface* w : wheels) w->updateAction(this, substep);
      internalSingleStepSimulation(substep);
      synchronizeMotionStates();
    }
    clearForces();
  }
};

// The order of the members matters: each Bullet object keeps raw pointers to ones declared above
// it, and destruction runs from the bottom up.
struct Car {
  std::unique_ptr<btBoxShape> box;
  std::unique_ptr<btCompoundShape> chassis;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<WheelRays> rays;
  std::unique_ptr<btRaycastVehicle> vehicle;
  // Current angle of the front wheels in degrees, kept between steps because Drive turns it at a
  // limited rate.
  float steer = 0;
};

// dynamics points to the four members above it, so they must be declared first. ground and cars
// come after it and are destroyed before it, which the destructor of BulletCars has to allow for.
struct World {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  ExactWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  btBoxShape groundShape{btVector3(kTileHalf, 0.5f, kTileHalf)};
  std::array<btCollisionObject, kTiles * kTiles> ground;
  std::vector<std::unique_ptr<Car>> cars;
};

void AddCar(World& w, int i, int cars, const engine::VehicleController& tune) {
  auto car = std::make_unique<Car>();
  car->box =
      std::make_unique<btBoxShape>(btVector3(kTestCarBoxSize.x / 2, kTestCarBoxSize.y / 2, kTestCarBoxSize.z / 2));
  car->chassis = std::make_unique<btCompoundShape>(false, 1);
  car->chassis->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, kTestCarBoxCenter.y - kCom, 0)),
                              car->box.get());
  btVector3 inertia;
  car->chassis->calculateLocalInertia(kCarMass, inertia);
  car->body = std::make_unique<btRigidBody>(kCarMass, nullptr, car->chassis.get(), inertia);
  const btVector3 origin(CarX(i, cars), 0.2f + kCom, CarZ(i, cars));
  car->body->setWorldTransform(btTransform(btQuaternion::getIdentity(), origin));
  // setWorldTransform leaves the interpolation pose at the identity it was constructed with, so it
  // has to be set as well.
  car->body->setInterpolationWorldTransform(car->body->getWorldTransform());
  car->body->setFriction(0.6f);
  // Bullet multiplies the spin by (1 - damping) to the power of the time step, so this value gives
  // a decay of exp(-0.05 t), whatever the sub-step.
  car->body->setDamping(0, 1 - std::exp(-0.05f));
  car->body->setSleepingThresholds(0.1f, 0.1f);
  btVector3 lo, hi;  // sweeps past half the thinnest side, as the engine sets it
  car->chassis->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 half = (hi - lo) * 0.5f;
  const float thin = std::max(0.01f, std::min({half.x(), half.y(), half.z()}));
  car->body->setCcdMotionThreshold(thin);
  car->body->setCcdSweptSphereRadius(0.5f * thin);
  car->body->setActivationState(DISABLE_DEACTIVATION);
  w.dynamics.addRigidBody(car->body.get(), 1, -1);
  car->rays = std::make_unique<WheelRays>(w.broadphase, car->body.get());
  btRaycastVehicle::btVehicleTuning tuning;
  car->vehicle = std::make_unique<btRaycastVehicle>(tuning, car->body.get(), car->rays.get());
  car->vehicle->setCoordinateSystem(0, 1, 2);
  const float x = tune.trackWidth / 2, z = tune.wheelBase / 2, y = tune.wheelHeight - kCom;
  // The first two corners are at +z, the front. The tests k < 2 here and in Drive, and the
  // steering of wheels 0 and 1, depend on this order.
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
    // Each wheel's spring may push with at most six times the car's whole weight.
    info.m_maxSuspensionForce = kCarMass * 9.81f * 6;
  }
  w.dynamics.wheels.push_back(car->vehicle.get());
  w.cars.push_back(std::move(car));
}

bool Grounded(const Car& car) {
  for (int k = 0; k < 4; ++k)
    if (car.vehicle->getWheelInfo(k).m_raycastInfo.m_isInContact) return true;
  return false;
}

// What the engine's controller does before each step for full throttle and a steering input.
void Drive(Car& car, const engine::VehicleController& tune, float input, float dt) {
  // Runs before the world moves, so speed, pose and wheel contacts are those the previous step
  // left behind.
  btRigidBody& body = *car.body;
  const btMatrix3x3& basis = body.getWorldTransform().getBasis();
  const btVector3 forward = basis.getColumn(2), up = basis.getColumn(1);
  const float v = body.getLinearVelocity().dot(forward), kmh = v * 3.6f;
  const float top = tune.maxSpeed;
  // Full force up to 85% of the top speed, then a straight line down to none: with a top of 200
  // km/h it is 1 at 170, 0.5 at 185 and 0 at 200.
  const float fade = std::clamp((top - kmh) / (0.15f * top), 0.0f, 1.0f);
  const float drive = kCarMass * tune.acceleration * fade / 2;
  for (int k = 0; k < 4; ++k) {
    car.vehicle->applyEngineForce(k < 2 ? 0 : drive, k);
    car.vehicle->setBrake(0, k);
    if (k >= 2) car.vehicle->getWheelInfo(k).m_frictionSlip = tune.rearGrip;
  }
  const float speed = std::abs(v);
  // The largest angle at which the turn asks for no more than cornerAcceleration, from tan(angle)
  // = wheelBase * acceleration / speed². With 2.5 m, 8 m/s² and 20 m/s that is atan(0.05), about
  // 2.9 degrees. Near standstill the lower bound avoids dividing by zero and maxSteerAngle
  // decides.
  const float range =
      std::min(tune.maxSteerAngle,
               btDegrees(std::atan(tune.wheelBase * tune.cornerAcceleration / std::max(speed * speed, 1e-3f))));
  const float target = input * range, step = tune.steerSpeed * dt;
  // Moves by at most one step and lands exactly on the target: with a step of 2.4 degrees and a
  // target of 5, the angle goes 2.4, 4.8, 5.
  car.steer = std::abs(target - car.steer) <= step ? target : car.steer + (target > car.steer ? step : -step);
  car.vehicle->setSteeringValue(btRadians(car.steer), 0);
  car.vehicle->setSteeringValue(btRadians(car.steer), 1);
  if (Grounded(car) && tune.downforce > 0) body.applyCentralForce(-up * (tune.downforce * speed * speed * kCarMass));
}

}  // namespace

namespace {

class BulletCars : public VehicleWorld {
 public:
  explicit BulletCars(const VehicleRunOptions& options) {
    w_.dynamics.setGravity(btVector3(0, -9.81f, 0));
    // As the engine's world has it: still scenery sleeps and is not refreshed every step.
    w_.dynamics.setForceUpdateAllAabbs(false);
    for (int t = 0; t < kTiles * kTiles; ++t) {
      btCollisionObject& slab = w_.ground[static_cast<std::size_t>(t)];
      slab.setCollisionShape(&w_.groundShape);
      slab.setWorldTransform(
          btTransform(btQuaternion::getIdentity(), btVector3(TileCentre(t / kTiles), -0.5f, TileCentre(t % kTiles))));
      slab.setFriction(0.6f);
      // With the refresh of all bounds switched off above, a sleeping slab keeps the bounds it
      // gets when added.
      slab.forceActivationState(ISLAND_SLEEPING);
      w_.dynamics.addCollisionObject(&slab);
    }
    for (int i = 0; i < options.cars; ++i) AddCar(w_, i, options.cars, tune_);
  }
  // The bodies and slabs are destroyed before the dynamics world, which would be left with
  // dangling pointers, so they are taken out first.
  ~BulletCars() override {
    for (auto& car : w_.cars) w_.dynamics.removeRigidBody(car->body.get());
    for (btCollisionObject& slab : w_.ground) w_.dynamics.removeCollisionObject(&slab);
  }

  void Step() override {
    // Time comes from the step count rather than a running sum, so rounding errors do not build
    // up. The first step already sees kStep, not 0.
    const float t = kStep * static_cast<float>(++steps_);
    for (auto& car : w_.cars) Drive(*car, tune_, SteerAt(t), kStep);
    w_.dynamics.StepExact(kStep / kSubsteps, kSubsteps);
  }

  VehicleDiag Diag() const override {
    VehicleDiag d;
    d.cars = static_cast<int>(w_.cars.size());
    for (const auto& car : w_.cars) {
      const btTransform& pose = car->body->getWorldTransform();
      d.grounded += Grounded(*car) ? 1 : 0;
      // 0.7 is the cosine of about 45 degrees, so a car leaning further than that is not upright.
      d.upright += pose.getBasis().getColumn(1).y() > 0.7f ? 1 : 0;
      d.meanKmh += car->body->getLinearVelocity().length() * 3.6 / d.cars;
      d.farthest = std::max(d.farthest, static_cast<double>(std::hypot(pose.getOrigin().x(), pose.getOrigin().z())));
    }
    return d;
  }

 private:
  const engine::VehicleController tune_;  // default settings, not on any object
  World w_;
  int steps_ = 0;
};

}  // namespace

std::unique_ptr<VehicleWorld> CarsOnBulletAlone(const VehicleRunOptions& options) {
  return std::make_unique<BulletCars>(options);
}

}  // namespace bench
