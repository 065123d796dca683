#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}
struct IncomeOverview;

// Coins and credits earned, spent and left over, this month against the last, and
// the purse now; shown after every fourth job.
class IncomeOverviewPopup : public GenericPopup {
 public:
  struct IncomeOverviewLine {
    engine::Ref<engine::ui::Text> titleText, valuePreviousMonthText, valueCurrentMonthText;
    void Fields(engine::FieldVisitor& v);
  };
  struct IncomeOverviewUI {
    IncomeOverviewLine incomeLine, spendingLine, balanceLine;
    void Fields(engine::FieldVisitor& v);
    void Show(const IncomeOverview& previous, const IncomeOverview& current);
  };

  engine::Ref<engine::ui::Text> tileText, financesText, previousMonthText, currentMonthText, currentBalanceText,
      currentValueCoinsBalanceText, currentValueCreditsBalanceText;
  IncomeOverviewUI coinsStats, creditsStats;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
};
