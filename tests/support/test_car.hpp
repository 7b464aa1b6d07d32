#pragma once
// The car that engine tests and benchmarks drive: a plain box body on the default
// VehicleController tuning, built the same way wherever a figure depends on it (the determinism
// hash, the vehicle tests' distances, the benchmarks' comparison with Bullet alone).
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class VehicleController;
}

namespace testing_support {

inline constexpr float kTestCarMass = 1400;
inline constexpr engine::Vector3 kTestCarBoxCenter{0, 0.75f, 0};  // above the car's origin
inline constexpr engine::Vector3 kTestCarBoxSize{1.8f, 0.7f, 4.2f};
inline constexpr engine::Vector3 kTestCarCenterOfMass{0, 0.45f, 0};

// A car object (BoxCollider, Rigidbody, VehicleController) in the scene being built or the active
// one, with its origin at the bottom of its body, facing +z turned by `yawDegrees` about y.
engine::VehicleController* TestCar(const std::string& name, const engine::Vector3& position, float yawDegrees = 0);

}  // namespace testing_support
