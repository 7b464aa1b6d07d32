// The garage vehicles on the skidpad: how each accelerates, brakes, turns, drifts and backs up,
// steered with the keys (through the key ramp, as the window sends them) and with a stick.
#include <cmath>
#include <cstdio>
#include <string>

#include "bench/bench_runs.hpp"
#include "game/prefabs/vehicles.hpp"
#include "tests/support/skidpad.hpp"

namespace bench {
namespace {

// A NaN prints as a dash, so a figure without a value still fills its cell and the row keeps its
// columns.
std::string Figure(float value, int decimals) {
  if (std::isnan(value)) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
  return text;
}

// The header, the dashes under it and the rows are printed by separate calls and have to agree:
// four columns, one for each entry of kYawSpeeds, then eight. A figure added to one needs its
// place in the other two, or the Markdown table breaks.
void PrintTable(testing_support::Steering steering) {
  using testing_support::kYawSpeeds;
  std::printf("\n%s\n\n",
              steering == testing_support::Steering::Keys ? "keys (through the key ramp)" : "full analog stick");
  std::printf("| vehicle | 0-100 s | top km/h | brake 100-0 m |");
  for (float kmh : kYawSpeeds) std::printf(" yaw %.0f deg/s |", static_cast<double>(kmh));
  std::printf(
      " 0.3 s at 100 deg | 1 s at 100 deg | tap 0.15 s deg | circle 30 m | handbrake 180 s | reverse 1.5 s km/h |"
      " reverse 2 s km/h | most slip deg |\n|---|---|---|---|");
  for (std::size_t i = 0; i < kYawSpeeds.size(); ++i) std::printf("---|");
  std::printf("---|---|---|---|---|---|---|---|\n");
  for (int v = 0; v < game::prefabs::kGarageVehicles; ++v) {
    const testing_support::HandlingFigures f = testing_support::MeasureHandling(v, steering);
    std::printf("| %s | %s | %s | %s |", game::prefabs::GarageKind(v), Figure(f.to100, 1).c_str(),
                Figure(f.topSpeed, 0).c_str(), Figure(f.brakingFrom100, 1).c_str());
    // Relies on yawRate holding its figures in the order and number of kYawSpeeds, whose values
    // head these columns.
    for (float rate : f.yawRate) std::printf(" %s |", Figure(rate, 0).c_str());
    std::printf(" %s | %s | %s | %s | %s | %s | %s | %s |\n", Figure(f.heading03, 1).c_str(),
                Figure(f.heading1, 1).c_str(), Figure(f.tap, 1).c_str(), Figure(f.circle30, 1).c_str(),
                Figure(f.handbrake180, 2).c_str(), Figure(f.reverse15, 0).c_str(), Figure(f.reverse2, 0).c_str(),
                Figure(f.mostSlip, 0).c_str());
    // Sent on after each vehicle, so that finished rows show while the next is measured, even when
    // the output goes to a pipe or a file.
    std::fflush(stdout);
  }
}

}  // namespace

int RunHandling(const HandlingRunOptions& options) {
  if (!options.stickOnly) PrintTable(testing_support::Steering::Keys);
  if (!options.keysOnly) PrintTable(testing_support::Steering::Stick);
  return 0;
}

}  // namespace bench
