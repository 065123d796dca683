/*
 * Loads the shipped text table and holds it against the ids the code asks for. The rows live in
 * the static LanguageXMLManager::SavedItems, which is filled before each test and emptied after
 * it. One test looks for missing or doubled rows and missing translations, the other checks the
 * encoding and the edges of every text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"
#include "game/core/enums/QualityLevel.h"
#include "game/text/LanguageXMLManager.h"
#include "game/text/TextIds.h"

namespace {

template <class E>
void AddNames(std::vector<std::string>& ids) {
  // Counting from 0 picks up new enumerators by itself, as long as the values have no gaps.
  for (int i = 0; i < EnumCount<E>(); ++i) ids.emplace_back(EnumTraits<E>::names[i]);
}

// Every id the code asks for: the text ids, the graphics levels and the chart legend's symbols.
std::vector<std::string> AskedIds() {
  std::vector<std::string> ids;
  AddNames<TextIds>(ids);
  AddNames<QualityLevel>(ids);
  // These ids are spelled out by hand, so a new legend symbol has to be added here to be checked.
  for (const char* symbol : {"Player", "DestinationPort", "OtherPorts", "DestinationOilRig", "OtherOilRigs"})
    ids.emplace_back(symbol);
  return ids;
}

// The no-break space counts as well, because on screen it looks just like an ordinary one.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0'; }

class ShippedTextTable : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::Clear();
    LanguageXMLManager::Load("GameTextXML");
  }
  void TearDown() override { LanguageXMLManager::SavedItems.clear(); }
};

TEST_F(ShippedTextTable, EveryAskedIdHasOneRowWithTextsInAllLanguages) {
  // The message is only built on failure, when the log has at least one line for back() to return.
  ASSERT_EQ(engine::Log::Count(engine::LogLevel::Error), 0) << engine::Log::Lines().back().text;
  // The map points into SavedItems, so the table must not change while it is in use.
  std::map<std::string, const XMLColumns*> rows;
  for (const XMLColumns& row : LanguageXMLManager::SavedItems)
    EXPECT_TRUE(rows.emplace(row.stringID, &row).second) << "two rows for " << row.stringID;
  for (const std::string& id : AskedIds()) {
    const auto found = rows.find(id);
    if (found == rows.end()) {
      // Goes on after a missing row, so one run reports all of them.
      ADD_FAILURE() << "no row for " << id;
      continue;
    }
    for (const LanguageInfo& info : found->second->languageInfo)
      EXPECT_FALSE(info.text.empty()) << id << " has no " << EnumName(info.language) << " text";
  }
}

TEST_F(ShippedTextTable, TextsAreCleanUtf8WithoutSurroundingSpaces) {
  ASSERT_FALSE(LanguageXMLManager::SavedItems.empty());
  for (const XMLColumns& row : LanguageXMLManager::SavedItems) {
    for (const LanguageInfo& info : row.languageInfo) {
      const std::u32string codes = engine::ui::Utf8::Decode(info.text);
      const std::string where = row.stringID + " " + std::string(EnumName(info.language));
      EXPECT_EQ(codes.find(U'\uFFFD'), std::u32string::npos) << where << " is not valid UTF-8";
      // An empty text has no first or last character to look at.
      if (codes.empty()) continue;
      EXPECT_FALSE(IsSpace(codes.front()) || IsSpace(codes.back())) << where << ": \"" << info.text << "\"";
    }
  }
}

}  // namespace
