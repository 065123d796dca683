/*
 * Fills the finance popup from the game status and then closes the period. Start writes the
 * captions and the purse, lets each IncomeOverviewUI show its three lines for coins or credits,
 * and only then moves the current figures into the previous ones and saves. Opening the popup
 * therefore changes the stored status, and the figures on screen are those from before the change.
 */
#include "game/harbor/IncomeOverviewPopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/core/GameStatusTracker.h"
#include "game/missions/NumberText.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(IncomeOverviewPopup);

namespace {

// Writes one row: its title in capitals, then the older and the newer figure with grouped digits.
void Line(const IncomeOverviewPopup::IncomeOverviewLine& line, TextIds title, int previous, int current) {
  SetText(line.titleText, TextLoaderManager::Upper(title));
  SetText(line.valuePreviousMonthText, NumberText::Grouped(previous));
  SetText(line.valueCurrentMonthText, NumberText::Grouped(current));
}

// A balance in the red reads red, any other green.
void Tint(const engine::Ref<engine::ui::Text>& text, int balance) {
  if (text) text->SetColor(balance < 0 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1));
}

}  // namespace

void IncomeOverviewPopup::IncomeOverviewLine::Fields(engine::FieldVisitor& v) {
  v.Field("titleText", titleText);
  v.Field("valuePreviousMonthText", valuePreviousMonthText);
  v.Field("valueCurrentMonthText", valueCurrentMonthText);
}

void IncomeOverviewPopup::IncomeOverviewUI::Fields(engine::FieldVisitor& v) {
  v.Field("incomeLine", incomeLine);
  v.Field("spendingLine", spendingLine);
  v.Field("balanceLine", balanceLine);
}

void IncomeOverviewPopup::IncomeOverviewUI::Show(const IncomeOverview& previous, const IncomeOverview& current) {
  Line(incomeLine, TextIds::Income, previous.income, current.income);
  Line(spendingLine, TextIds::Spending, previous.spending, current.spending);
  // The balance is not stored but worked out from the other two rows: income 500 and spending 700
  // give -200, shown in red. A balance of exactly 0 is green.
  const int before = previous.income - previous.spending;
  const int now = current.income - current.spending;
  Line(balanceLine, TextIds::Balance, before, now);
  Tint(balanceLine.valuePreviousMonthText, before);
  Tint(balanceLine.valueCurrentMonthText, now);
}

void IncomeOverviewPopup::Fields(engine::FieldVisitor& v) {
  v.Field("tileText", tileText);
  v.Field("financesText", financesText);
  v.Field("previousMonthText", previousMonthText);
  v.Field("currentMonthText", currentMonthText);
  v.Field("currentBalanceText", currentBalanceText);
  v.Field("currentValueCoinsBalanceText", currentValueCoinsBalanceText);
  v.Field("currentValueCreditsBalanceText", currentValueCreditsBalanceText);
  v.Field("coinsStats", coinsStats);
  v.Field("creditsStats", creditsStats);
}

void IncomeOverviewPopup::Start() {
  GenericPopup::Start();
  GameStatusTracker* status = GameStatus();
  SetText(tileText, TextLoaderManager::Upper(TextIds::IncomeOverview));
  SetText(financesText, TextLoaderManager::Upper(TextIds::Finances));
  SetText(previousMonthText, TextLoaderManager::Upper(TextIds::PreviousMonth));
  SetText(currentMonthText, TextLoaderManager::Upper(TextIds::CurrentMonth));
  SetText(currentBalanceText, TextLoaderManager::Upper(TextIds::CurrentBalance));
  SetText(currentValueCoinsBalanceText, NumberText::Grouped(status->TotalCoins()));
  SetText(currentValueCreditsBalanceText, NumberText::Grouped(status->TotalCredits()));
  // Must come before the figures are moved on below, or the popup would show the new, empty
  // period.
  coinsStats.Show(status->CoinsPreviousBalance(), status->CoinsCurrentBalance());
  creditsStats.Show(status->CreditsPreviousBalance(), status->CreditsCurrentBalance());
  // The period is the four jobs since the last overview: a new one starts now.
  status->SetCoinsPreviousBalance(status->CoinsCurrentBalance());
  // The current figures are copied before they are cleared; the other order would lose them. With
  // 300 before and 500 now, the popup shows 300 and 500, and the status then holds 500 as the
  // previous figure and a fresh current one.
  status->SetCreditsPreviousBalance(status->CreditsCurrentBalance());
  status->SetCoinsCurrentBalance({});
  status->SetCreditsCurrentBalance({});
  // Saved at once, so the new period does not depend on how the popup is closed.
  status->SaveGameStatus(false);
}

void IncomeOverviewPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  // The base class sees every press first; only the close button has a further effect here.
  if (button->name() == "CloseButton") ClosePopup(true, nullptr);
}
