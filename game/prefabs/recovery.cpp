#include "game/prefabs/recovery.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "game/level/road_recovery.hpp"
#include "game/level/ui_controller.hpp"
#include "game/prefabs/ui.hpp"
#include "game/prefabs/world.hpp"

namespace game::prefabs {

using engine::GameObject;

GameObject* BackOnRoadNotice(const LevelUi& ui) {
  GameObject* hud = ui.ui && ui.ui->InGameUI ? ui.ui->InGameUI.get() : ui.canvas;
  // In the sky between the way to go and the horizon: the chase camera keeps the car and the
  // road ahead below it. A plane's readouts sit lower (under its parking gauge), and so does this.
  const float below = ui.parkingGauge ? -60.0f : 0.0f;
  auto* notice = Panel(RoadRecovery::kNoticeName, hud, {{0.5f, 1}, {0, -262 + below}, {400, 46}}, colors::notice);
  Label(RoadRecovery::kNoticeName + "Text", notice, {{0.5f, 0.5f}, {0, 0}, {384, 42}}, RoadRecovery::kBackOnRoadCaption,
        26);
  notice->SetActive(false);
  return notice;
}

RoadRecovery* RoadRecoveryObject(const LevelUi& ui, std::vector<RoadPath> roads, engine::Vector2 areaMin,
                                 engine::Vector2 areaMax, float floorHeight) {
  auto* recovery = GameObject::Create("RoadRecovery")->AddComponent<RoadRecovery>();
  recovery->roads = std::move(roads);
  recovery->areaMin = areaMin;
  recovery->areaMax = areaMax;
  recovery->floorHeight = floorHeight;
  recovery->restLift = kZoneHeight;
  recovery->notice = BackOnRoadNotice(ui);
  return recovery;
}

}  // namespace game::prefabs
