/*
 * Feeds small XML tables to LanguageXMLManager and reads them back through TextLoaderManager,
 * covering lookup, attribute names, upper case and broken input. The table and the current
 * language are static, so the fixtures reset them after each test. Tests on strings load through
 * Rows(), while those on files point the resource root at a temporary folder and go through
 * ReadXML().
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "game/text/LanguageXMLManager.h"
#include "game/text/TextLoaderManager.h"
#include "game/text/UpperCase.h"

namespace {

using engine::Log;
using engine::LogLevel;
using L = SuportedLanguages;

class TextTable : public testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }
  void TearDown() override {
    LanguageXMLManager::SavedItems.clear();
    TextLoaderManager::SetCurrentLanguage(L::EN);
  }

  static void Rows(const std::string& rows) { LanguageXMLManager::LoadFromText("<Texts>" + rows + "</Texts>", "test"); }
  // The language stays set after the call, so later lookups in the same test use it too.
  static std::string Text(const char* id, L language, bool upperCase = false) {
    TextLoaderManager::SetCurrentLanguage(language);
    return TextLoaderManager::GetText(id, upperCase);
  }
};

TEST_F(TextTable, LookupTakesTheFirstRowWithATextInTheCurrentLanguage) {
  Rows(R"(<Row StringID="Yes" EN="Yes" FR="Oui"/>
          <Row StringID="Play" EN="Play" FR=""/>
          <Row StringID="Play" EN="Start" FR="Jouer"/>)");
  struct Case {
    const char* id;
    L language;
    const char* expected;
  };
  const Case cases[] = {
      {"Yes", L::FR, "Oui"},
      {"Yes", L::DE, ""},       // the row has no German text
      {"Play", L::FR, "Jouer"}, // an empty text does not end the scan
      {"Play", L::EN, "Play"},  // the first row with a text wins
      {"yes", L::EN, ""},       // ids match case-sensitively
      {"Missing", L::EN, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.id, c.language), c.expected) << c.id << " " << EnumName(c.language);
}

TEST_F(TextTable, AttributesAreReadByTheMarkersTheirLocalNameContains) {
  // FR_EN contains two markers and counts as English alone, which leaves French empty. With its
  // prefix left on, ITEM:PT would also contain IT.
  Rows(R"(<Line t:StringID="Sea" FR_EN="Sea" loc:DE="Meer" Text_IT="Mare" ITEM:PT="Mar" Comment="" pt=""/>)");
  ASSERT_EQ(LanguageXMLManager::SavedItems.size(), 1u);
  const XMLColumns& row = LanguageXMLManager::SavedItems[0];
  EXPECT_EQ(row.stringID, "Sea");
  // A row has an entry for each language in enum order, with an empty text where no attribute
  // supplied one.
  ASSERT_EQ(row.languageInfo.size(), 6u);
  // EN is looked for before FR; a prefix ("ITEM:") is not part of the name.
  const char* expected[] = {"Sea", "", "", "Meer", "Mare", "Mar"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(row.languageInfo[i].language, static_cast<L>(i));
    EXPECT_EQ(row.GetTextFromLanguage(static_cast<L>(i)), expected[i]) << i;
  }
}

TEST_F(TextTable, UpperCaseIsAskedFor) {
  Rows(R"(<Row StringID="Crew" EN="Crew" FR="Équipage à bord" DE="Mannschaft groß"/>)");
  EXPECT_EQ(Text("Crew", L::FR, true), "ÉQUIPAGE À BORD");
  EXPECT_EQ(Text("Crew", L::FR, false), "Équipage à bord");
  // The sharp s becomes two letters, so the result can have more characters than the input.
  EXPECT_EQ(Text("Crew", L::DE, true), "MANNSCHAFT GROSS");
}

TEST(UpperCase, CapitalisesTheLettersOfEverySupportedLanguage) {
  // These cases rule out a plain shift of the character code: ÷ lies exactly 0x20 above × and
  // would turn into it, while the capital of ÿ lies outside the Latin-1 block. The dotless ı has
  // to become an ordinary I.
  const std::pair<const char*, const char*> cases[] = {
      {"àâæçéèêëîïôœùûüÿ", "ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ"},
      {"¡sí, señor! ¿qué?", "¡SÍ, SEÑOR! ¿QUÉ?"},
      {"Straße öl", "STRASSE ÖL"},
      {"città perché", "CITTÀ PERCHÉ"},
      {"ação navegação", "AÇÃO NAVEGAÇÃO"},
      {"ąłžış", "ĄŁŽIŞ"},
      {"12 × 3 ÷ µ ⚓🚢", "12 × 3 ÷ µ ⚓🚢"},
      {"", ""},
  };
  for (const auto& [text, upper] : cases) EXPECT_EQ(ToUpperCase(text), upper) << text;
}

TEST_F(TextTable, ABrokenTableLeavesNoTextsAndLogsWhereItBroke) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Texts>\n<Row StringID=\"A\" EN=\"a\"/>\n<Row StringID=\"B\" EN=\"b\">\n</Texts>", "line 4"},
      {"<Texts><Row StringID=\"A\" EN=\"a/></Texts>", "line 1"},
      {"", "test"},
      {"just words", "test"},
  };
  for (const auto& [text, place] : cases) {
    // A good table comes first, so an empty one afterwards shows that the failed load dropped the
    // old rows. The log is cleared in between, so the single error counted belongs to the broken
    // text.
    Rows(R"(<Row StringID="Old" EN="old"/>)");
    Log::Clear();
    LanguageXMLManager::LoadFromText(text, "test");
    EXPECT_TRUE(LanguageXMLManager::SavedItems.empty()) << text;
    EXPECT_EQ(Log::Count(LogLevel::Error), 1) << text;
    EXPECT_TRUE(Log::Contains("test", LogLevel::Error)) << text;
    EXPECT_TRUE(Log::Contains(place, LogLevel::Error)) << text;
    EXPECT_EQ(TextLoaderManager::GetText("Old", false), "");
  }
}

class TextFiles : public TextTable {
 protected:
  void SetUp() override {
    TextTable::SetUp();
    // The root is global, so the old value is kept for TearDown to put back.
    savedRoot = engine::ResourcePath::Root();
    engine::ResourcePath::SetRoot(assets.path());
  }
  void TearDown() override {
    engine::ResourcePath::SetRoot(savedRoot);
    TextTable::TearDown();
  }

  TempFolder assets;
  std::string savedRoot;
};

TEST_F(TextFiles, ReadsTheTableUnderXmlAndReplacesTheOldOne) {
  assets.Write("XML/First.xml", R"(<T><R StringID="Go" EN="Go"/></T>)");
  assets.Write("XML/Second.xml", R"(<T><R StringID="Stop" EN="Stop"/></T>)");
  TextLoaderManager::ReadXML("First");
  TextLoaderManager::ReadXML("Second");
  EXPECT_EQ(TextLoaderManager::GetText("Go", false), "");
  // The overload that takes an enum value gives an empty text for a missing row, just like the one
  // that takes a string.
  EXPECT_EQ(TextLoaderManager::GetText(TextIds::Play, false), "");
  EXPECT_EQ(TextLoaderManager::GetText("Stop", true), "STOP");
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(TextFiles, AMissingOrBrokenFileIsNamedInTheError) {
  Rows(R"(<Row StringID="Old" EN="old"/>)");
  TextLoaderManager::ReadXML("Absent");
  EXPECT_TRUE(LanguageXMLManager::SavedItems.empty());
  EXPECT_TRUE(Log::Contains("XML/Absent", LogLevel::Error));

  // Write() returns the path of the file, and the error has to contain it. The text ends inside a
  // tag, so the parser runs out of input.
  const std::string path = assets.Write("XML/Broken.xml", "<Texts>\n  <Row StringID=\"A\" EN=\"a\"\n");
  TextLoaderManager::ReadXML("Broken");
  EXPECT_TRUE(LanguageXMLManager::SavedItems.empty());
  EXPECT_TRUE(Log::Contains(path, LogLevel::Error));
}

}  // namespace
