/*
 * Instantiates a label template with a LanguageComponent and checks the text that its Text ends up
 * with. The component reads the global text table and current language, so both are set before the
 * label is made and reset after each test.
 */
#include <gtest/gtest.h>

#include "engine/ResourceFixture.h"
#include "engine/ui/Text.h"
#include "game/text/LanguageXMLManager.h"
#include "game/text/TextLoaderManager.h"

namespace {

class LanguageComponentTest : public ResourceFixture {
 protected:
  // A test that booted the game leaves the shipped table loaded; start from none.
  void SetUp() override {
    ResourceFixture::SetUp();
    LanguageXMLManager::SavedItems.clear();
  }
  void TearDown() override {
    LanguageXMLManager::SavedItems.clear();
    TextLoaderManager::SetCurrentLanguage(SuportedLanguages::EN);
    ResourceFixture::TearDown();
  }

  // A label template whose Text starts as "placeholder" and carries a LanguageComponent.
  const engine::ui::Text* Label(const std::string& languageComponent) {
    // The argument is pasted into the JSON object right after the type, so it has to begin with a
    // comma, as in , "textId": "Play".
    Asset("Interfaces/Label", R"({"name": "Label", "components": [
        {"type": "Text", "text": "placeholder"}, {"type": "LanguageComponent")" + languageComponent + "}]}");
    auto loaded = engine::Resources::LoadTemplate("Interfaces/Label");
    engine::GameObject* label = loaded ? engine::Instantiate(*loaded) : nullptr;
    return label ? label->GetComponent<engine::ui::Text>() : nullptr;
  }
};

TEST_F(LanguageComponentTest, FillsItsTextInTheCurrentLanguageAsWritten) {
  // Table and language have to be ready before Label(), because no frame runs between creating the
  // label and reading its text.
  LanguageXMLManager::LoadFromText(R"(<T><R StringID="Play" EN="Play" FR="Jouer à deux"/></T>)", "test");
  TextLoaderManager::SetCurrentLanguage(SuportedLanguages::FR);
  const engine::ui::Text* text = Label(R"(, "textId": "Play")");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(Errors().empty()) << Errors();
  EXPECT_EQ(text->text(), "Jouer à deux");
}

TEST_F(LanguageComponentTest, AnIdWithoutTextLeavesAnEmptyText) {
  // SetUp emptied the table, so no row can match, and the placeholder must still give way to an
  // empty text.
  const engine::ui::Text* text = Label(R"(, "textId": "Welcome")");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "");
}

}  // namespace
