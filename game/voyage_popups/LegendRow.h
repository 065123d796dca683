#pragma once
#include "engine/core/Ref.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/core/EnumField.h"
#include "game/voyage_popups/LegendSymbol.h"

// One line of the chart's legend: the mark it explains and the text beside it. The
// line is the text's parent object.
struct LegendRow {
  LegendSymbol symbol = LegendSymbol::Player;
  engine::Ref<engine::ui::Text> textDescription;

  void Fields(engine::FieldVisitor& v) {
    EnumField(v, "symbol", symbol);
    v.Field("textDescription", textDescription);
  }
};
