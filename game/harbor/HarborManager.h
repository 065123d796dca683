#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/enums/BoatName.h"
#include "game/core/enums/QualityLevel.h"
#include "game/harbor/ShowcaseCamera.h"

class BoatVisual;
class CameraInput;

// The harbor on show behind the title screen and the harbor screens: its scenery
// by quality, its water and light, one ship bobbing at the berth and the showcase
// camera round it. A ship or camera asset that cannot be loaded is logged and the
// default ship or framing is shown instead.
class HarborManager : public engine::Component {
 public:
  HarborManager();
  ~HarborManager() override;

  std::vector<engine::Ref<engine::Transform>> lowQualityObjects;
  std::vector<engine::Ref<engine::Transform>> mediumQualityObjects;
  std::vector<engine::Ref<engine::Transform>> highQualityObjects;
  engine::Ref<engine::Transform> instantiateBoatPoint;
  engine::Ref<engine::Transform> cameraHarbor;
  engine::Ref<engine::GameObject> spotLight;

  QualityLevel currentQuality = QualityLevel::Medium;
  engine::Ref<engine::GameObject> waterPlane;
  BoatName currentBoat = BoatName{};
  engine::Ref<engine::GameObject> boatObject;
  engine::Ref<BoatVisual> boatVisual;
  bool instantiateRun = false;
  ShowcaseCamera showcase;

  static HarborManager* Instance() { return instance_.get(); }

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void ShowHarbor(bool val);
  // Shows the ship; the visual returned is the one on show now (the new one is there
  // two frames later: GetBoatVisual). A request while a ship is being replaced waits
  // for it, and only the latest waiting one is built.
  BoatVisual* InstantiateBoat(BoatName boatName, bool firstEnter);
  engine::Routine InstantiateBoatCorutine(BoatName boatName, bool firstEnter);
  BoatVisual* GetBoatVisual() const { return boatVisual.get(); }
  void MoveCameraInPosition(CameraPosition posEnum);
  void RefreshScene(QualityLevel quality);

 private:
  void SetHarborQuality();
  engine::Routine LoadWater();
  engine::Routine LightSetup();
  // The ship's visual under the berth point, framed; false when neither the ship nor
  // the default ship can be built.
  bool BuildBoat(BoatName boatName);
  void SetLights();

  static inline engine::Ref<HarborManager> instance_;
  std::unique_ptr<CameraInput> cameraInput;
  BoatName shownBoat_ = BoatName{};
};
