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
  // Above the middle: the chase camera keeps the car below it.
  auto* notice = Panel(RoadRecovery::kNoticeName, hud, {{0.5f, 0.5f}, {0, 50}, {460, 70}}, colors::notice);
  Label(RoadRecovery::kNoticeName + "Text", notice, {{0.5f, 0.5f}, {0, 0}, {440, 60}}, RoadRecovery::kBackOnRoadCaption,
        28);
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
