#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/text/TextLoaderManager.h"

// Small helpers the title screen's popups share for filling their labels.
inline std::string UpperText(TextIds id) { return TextLoaderManager::GetText(id, true); }

inline void SetText(engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->SetText(value);
}
