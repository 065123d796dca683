/*
 * Declares the widgets bound from the screen's data, the full-scale values of its gauges and the
 * browsing state. That state moves together: currentCategorySelected picks a list, intCurrentBoat
 * a place in it, and currentBoat and priceInCredits follow. Code that changes one of them has to
 * bring the rest in step, as NextBoat does.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/enums/BoatCategory.h"
#include "game/core/enums/BoatName.h"
#include "game/harbor/HarborNotice.h"
#include "game/screens/GenericInterfaceController.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct BoatCharacteristic;

// The ship yard: one category of ships at a time, each shown on the water with its
// six figures, bought for coins or credits or selected when owned. A purchase is
// charged once however fast the button is pressed, and only when the purse holds
// the whole price.
class BuyBoatInterface : public GenericInterfaceController {
 public:
  struct BoatStats {
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> valueText;
    engine::Ref<engine::ui::Text> valueUnitText;
    engine::Ref<engine::ui::Image> circleImage;
    void Fields(engine::FieldVisitor& v);
  };
  // The fuel or damage bar of an owned ship. RefreshButtons shows and hides the parent of fill, so
  // that image can't be a root object.
  struct Bar {
    engine::Ref<engine::ui::Image> fill;
    engine::Ref<engine::ui::Text> name;
    void Fields(engine::FieldVisitor& v);
  };
  struct CategoryButton {
    BoatCategory category = BoatCategory::Tanker;
    engine::Ref<engine::ui::Image> categoryImage;
    // MarkCategory swaps these two, so the open category's button carries selectSprite.
    std::string selectSprite;
    std::string unselectSprite;
    engine::Ref<engine::GameObject> newBoatSymbol;
    engine::Ref<engine::ui::Text> label;
    void Fields(engine::FieldVisitor& v);
  };
  // One category and its ships in browsing order.
  struct BoatCategorySort {
    BoatCategory category = BoatCategory::Tanker;
    std::vector<BoatName> boatName;
  };

  // The values that fill a circle, in the raw units of BoatCharacteristic. Capacity has three:
  // cargoMax for containers, persMax for cruise ships and barrelMax for tankers.
  static constexpr float topSpeedMax = 120;
  static constexpr float rangeMax = 50000;
  static constexpr float cargoMax = 20000;
  static constexpr float persMax = 7000;
  static constexpr float barrelMax = 200000;
  static constexpr float lengthMax = 500;
  static constexpr float weightMax = 60000;
  static constexpr float earningsMax = 2.2f;
  // The range of EarningsFactor. Raising maxFactor above earningsMax would push the earnings gauge
  // past 1.
  static constexpr float minFactor = 1;
  static constexpr float maxFactor = 2;

  BoatStats topSpeedChar, rangeChar, cargoCapacityChar, lengthChar, weightChar, earningsChar;
  Bar fuelBar, damageBar;
  std::vector<CategoryButton> categoryButton;
  std::vector<BoatCategorySort> boatCategorySort;
  int currentCategorySelected = 0;

  engine::Ref<engine::ui::Text> coinsValueText, creditsValueText, xpValueText;
  engine::Ref<engine::ui::Text> priceCoinsText, priceCreditsText, selectText, shareText, boatNameText;
  engine::Ref<engine::GameObject> buyCoinsBoatButton, buyCreditsBoatButton, selectBoatButton, shareButton;
  engine::Ref<engine::GameObject> statsHolder, newBoatSymbol;
  HarborNotice notice;

  BoatName currentBoat = BoatName{};
  BoatCategory currentCategory = BoatCategory::Tanker;
  // Size of the category last browsed; 0 until NextBoat runs.
  int boatNumber = 0;
  int allBoatNumber = 0;
  int intCurrentBoat = 0;
  int priceInCredits = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;
  void PerformClickActions(engine::GameObject* button, int id) override;
  void PopupWasClosed(const std::string& name) override;
  // Left empty because this screen plays its tap sound through Tap.
  void TapButtonSound() override {}

  void ChangeCategory(BoatCategory category);
  void NextBoat(int val);
  void BuyBoat(bool coins);
  void SelectBoat();
  void RefreshBoatInfo();
  void RefreshButtons();
  void RefreshTopBar();
  void NewBoatInCategoryToShow();
  void NewBoatToShow();
  // The earnings multiplier of a ship within its category.
  static float EarningsFactor(const BoatCharacteristic& boat);

 private:
  void MarkCategory(BoatCategory category);
  void SetTitles();
  void Tap();
  void BackToHarborMenu();
  void ShowSelectedBoat();
};
