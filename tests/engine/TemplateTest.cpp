/*
 * Builds objects from JSON templates and checks the fields, references and error messages that
 * result. Most tests store a template text with Asset, load it through Resources and instantiate
 * it with Spawn; the enum test hands parsed JSON straight to TemplateBuilder. TestShip is the
 * component under test: it has many kinds of field and notes what its references held when Awake
 * ran. Bad input is expected to log an error naming its place, while the rest of the tree is still
 * built.
 */
#include <gmock/gmock.h>

#include <functional>

#include "FullShipTemplate.h"
#include "ResourceFixture.h"
#include "TestShip.h"
#include "engine/core/LayerMask.h"

using engine::GameObject;
using engine::Resources;
using engine::Vector3;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A ship template with these extra members in its TestShip component.
std::string ShipWith(const std::string& shipMembers, const std::string& objectMembers = "") {
  // Both arguments are pasted behind an existing member, so a non-empty one must start with a
  // comma: passing , "crew": 4 gives {"type": "TestShip", "crew": 4}. The fixed children supply
  // the path Deck/Mast for reference tests.
  return R"({"name": "Ship")" + objectMembers + R"(, "components": [{"type": "TestShip")" + shipMembers +
         R"(}], "children": [{"name": "Deck", "children": [{"name": "Mast"}]}]})";
}

class TemplateTest : public ResourceFixture {
 protected:
  // Returns null when the template can't be loaded, so callers assert on the result before using
  // it.
  GameObject* Spawn(const std::string& path) {
    auto loaded = Resources::LoadTemplate(path);
    return loaded ? engine::Instantiate(*loaded) : nullptr;
  }
};

TEST_F(TemplateTest, EveryKindOfFieldIsRead) {
  Asset("Ships/Full", std::string(kFullShipTemplate));
  GameObject* ship = Spawn("Ships/Full");
  ASSERT_NE(ship, nullptr);
  EXPECT_TRUE(Errors().empty()) << Errors();
  EXPECT_EQ(ship->tag(), "Player");
  EXPECT_EQ(ship->layer(), engine::LayerMask::NameToLayer("Boat"));
  EXPECT_EQ(ship->transform()->localPosition(), Vector3(1, 2, 3));
  // The angle is stored as a rotation and converted back, so it is compared with a tolerance,
  // unlike the position and scale.
  EXPECT_NEAR(ship->transform()->localEulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(ship->transform()->localScale(), Vector3(2));

  const TestShip* s = ship->GetComponent<TestShip>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->TypeName(), "TestShip");
  EXPECT_TRUE(s->anchored);
  EXPECT_EQ(s->crew, 12);
  EXPECT_FLOAT_EQ(s->speed, 4.5f);
  EXPECT_EQ(s->title, "Aurora");
  EXPECT_EQ(s->offset, engine::Vector2(0.5f, -1));
  EXPECT_EQ(s->heading, Vector3(0, 0, 1));
  // A channel of 128 out of 255 is about 0.502, so comparing with 0.5 would fail.
  EXPECT_EQ(s->flag, engine::Color(1, 128 / 255.f, 0, 128 / 255.f));
  // Enum fields hold the index into kWeather, so 2 is "Storm".
  EXPECT_EQ(s->weather, 2);
  EXPECT_EQ(s->hold.good, "salt");
  EXPECT_EQ(s->hold.amount, 3);
  ASSERT_EQ(s->manifest.size(), 2u);
  EXPECT_EQ(s->manifest[0].good, "oil");
  EXPECT_EQ(s->manifest[1].amount, 0);
  EXPECT_THAT(s->soundings, ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
  // References must point into this instance's own tree: mast to an object, helm to a component on
  // the object its path names.
  EXPECT_EQ(s->mast.get(), ship->transform()->Find("Deck/Mast")->gameObject());
  EXPECT_EQ(s->helm.get(), ship->transform()->Find("Deck/Wheel")->gameObject()->GetComponent<TestHelm>());
  // Awake ran once the whole tree and its references existed.
  EXPECT_EQ(s->mastSeenInAwake, "Mast");
  // The course comes from another component, so that component's fields were also read before the
  // ship's Awake.
  EXPECT_EQ(s->courseSeenInAwake, 270);
}

TEST_F(TemplateTest, EnumsReadByNameOrNumber) {
  struct Case {
    const char* value;
    int expected;
    bool error;
  };
  // Accepted are the exact names in kWeather and the integers 0 to 2. "storm" fails on its case, 3
  // and -1 on the range, and true and 1.0 on their type. A refused value leaves the field at its
  // default of 0.
  const Case cases[] = {{R"("Breeze")", 1, false}, {"2", 2, false},       {R"("Gale")", 0, true},
                        {"3", 0, true},            {"-1", 0, true},       {R"("storm")", 0, true},
                        {"true", 0, true},         {"1.0", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    engine::Log::Clear();
    // The value is pasted in as raw JSON, so the names in the table carry their own quotes.
    const json node = json::parse(ShipWith(std::string(R"(, "weather": )") + c.value));
    GameObject* ship = engine::TemplateBuilder::Build(node, "inline", nullptr, nullptr);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->GetComponent<TestShip>()->weather, c.expected);
    // Comparing with c.error works both ways: a good value must also log no error for this field.
    EXPECT_EQ(engine::Log::Contains("inline: Ship.components[0](TestShip).weather", engine::LogLevel::Error), c.error)
        << Errors();
  }
}

TEST_F(TemplateTest, BadDescriptionsAreReportedWithTheirPlaceAndTheRestStillBuilds) {
  using Check = std::function<void(GameObject*)>;
  // A case without a check only tests the message and that a root object was still built.
  struct Case {
    const char* name;
    std::string text;
    std::string error;
    Check check = nullptr;
  };
  auto ship = [](GameObject* o) { return o->GetComponent<TestShip>(); };
  // Places read as asset path, object, component index and type, then field. List elements add
  // their indexes: in [[1], [2, "deep"]] the bad element is soundings[1][1].
  const std::string at = "Ships/Bad: Ship.components[0](TestShip).";
  const Case cases[] = {
      {"unknown component", R"({"name": "Ship", "components": [{"type": "Nope"}, {"type": "TestShip"}]})",
       "Ships/Bad: Ship.components[0]: unknown component 'Nope'",
       [&](GameObject* o) { EXPECT_NE(ship(o), nullptr); }},
      {"component without type", R"({"name": "Ship", "components": [{"crew": 1}]})",
       "Ships/Bad: Ship.components[0]: a component needs a \"type\""},
      {"unknown field", ShipWith(R"(, "sails": 3, "crew": 4)"), "Ships/Bad: Ship.components[0](TestShip): unknown field 'sails'",
       [&](GameObject* o) { EXPECT_EQ(ship(o)->crew, 4); }},
      {"wrong type", ShipWith(R"(, "crew": "many")"), at + "crew: unexpected value \"many\"",
       [&](GameObject* o) { EXPECT_EQ(ship(o)->crew, 0); }},
      {"half a vector", ShipWith(R"(, "heading": [1, 2, "x"])"), at + "heading: unexpected value",
       [&](GameObject* o) { EXPECT_EQ(ship(o)->heading, Vector3(0)); }},
      {"record that is not one", ShipWith(R"(, "hold": 5)"), at + "hold: expected a record"},
      {"unknown field in a list element", ShipWith(R"(, "manifest": [{"good": "oil"}, {"goods": "wine"}])"),
       at + "manifest[1]: unknown field 'goods'",
       [&](GameObject* o) { EXPECT_EQ(ship(o)->manifest.size(), 2u); }},
      {"element of a nested list", ShipWith(R"(, "soundings": [[1], [2, "deep"]])"),
       at + "soundings[1][1]: unexpected value \"deep\""},
      {"dangling reference", ShipWith(R"(, "mast": "Deck/Nowhere")"), at + "mast: dangling reference 'Deck/Nowhere'",
       [&](GameObject* o) {
         // The reference stays null but Awake still runs, which the second check shows: the text
         // has changed from "(no Awake)" to an empty one.
         EXPECT_FALSE(ship(o)->mast);
         EXPECT_EQ(ship(o)->mastSeenInAwake, "");
       }},
      {"reference to an object without the component", ShipWith(R"(, "helm": "Deck")"),
       at + "helm: 'Deck' has no component of the referenced type"},
      {"reference that is not a path", ShipWith(R"(, "mast": 4)"), at + "mast: a reference must be a path text"},
      {"unknown layer", ShipWith("", R"(, "layer": "Sky")"), "Ships/Bad: Ship: unknown layer 'Sky'",
       [](GameObject* o) { EXPECT_EQ(o->layer(), 0); }},
      {"unknown object member", ShipWith("", R"(, "colour": 1)"), "Ships/Bad: Ship: unknown member 'colour'"},
      {"bad position", ShipWith("", R"(, "position": "here")"), "Ships/Bad: Ship.position: unexpected value"},
      {"children that are not a list", R"({"name": "Ship", "children": {}})", "Ships/Bad: Ship: 'children' must be a list"},
      {"child that is not an object", R"({"name": "Ship", "children": [3, {"name": "Deck"}]})",
       "Ships/Bad: Ship: an object description must be a JSON object",
       [](GameObject* o) { EXPECT_NE(o->transform()->Find("Deck"), nullptr); }},
      {"name that is not a text", R"({"name": 5})", "Ships/Bad: GameObject: 'name' must be a text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Get().Reset();
    engine::Log::Clear();
    // Every case reuses the path Ships/Bad, so a cached template from the case before would be
    // built in place of the new text.
    Resources::ClearCache();
    Asset("Ships/Bad", c.text);
    GameObject* root = Spawn("Ships/Bad");
    // A null root ends the whole test here, because the checks below dereference it.
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(engine::Log::Contains(c.error, engine::LogLevel::Error)) << "wanted: " << c.error << "\ngot:\n"
                                                                         << Errors();
    if (c.check) c.check(root);
  }
}

TEST_F(TemplateTest, MissingOrMalformedTemplatesLoadAsNothing) {
  // The text stops after a comma, so the file exists but can't be parsed, which gives a different
  // message from a missing one.
  Asset("Ships/Broken", R"({"name": "Ship", )");
  const std::pair<const char*, const char*> cases[] = {
      {"Ships/Missing", "Resource 'Ships/Missing' couldn't be loaded"},
      {"Ships/Broken", "Resource 'Ships/Broken' is not valid JSON"},
      {"../outside", "Resource '../outside' couldn't be loaded"},
  };
  for (auto [path, error] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Resources::LoadTemplate(path), nullptr);
    EXPECT_TRUE(engine::Log::Contains(error, engine::LogLevel::Error)) << Errors();
  }
  // The log is not cleared between the cases, so the parse error of Ships/Broken is still in it.
  EXPECT_THAT(Errors(), HasSubstr("line 1")) << "a parse error names its place";
  // Asking for a template that failed to load must not make it count as present.
  EXPECT_FALSE(Resources::HasTemplate("Ships/Missing"));
}

TEST_F(TemplateTest, InactiveTemplateAwakesWhenActivated) {
  Asset("Ships/Moored", R"({"name": "Ship", "active": false,
    "components": [{"type": "TestShip", "helm": "Wheel"}],
    "children": [{"name": "Wheel", "components": [{"type": "TestHelm", "course": 90}]}]})");
  GameObject* ship = Spawn("Ships/Moored");
  ASSERT_NE(ship, nullptr);
  EXPECT_TRUE(Errors().empty()) << Errors();
  // Still the field's initial value, which shows that building an inactive tree doesn't run Awake.
  EXPECT_EQ(ship->GetComponent<TestShip>()->mastSeenInAwake, "(no Awake)");
  ship->SetActive(true);
  // The helm reference was resolved although the ship was inactive, so the late Awake reads the
  // wheel's 90.
  EXPECT_EQ(ship->GetComponent<TestShip>()->courseSeenInAwake, 90);
}

TEST_F(TemplateTest, InstantiatePlacesTheCopyUnderItsParent) {
  Asset("Ships/Plain", ShipWith(""));
  GameObject* harbor = GameObject::Create("Harbor");
  harbor->transform()->SetLocalPosition({100, 0, 0});
  auto loaded = Resources::LoadTemplate("Ships/Plain");
  ASSERT_NE(loaded, nullptr);
  // Position and rotation are world values even with a parent. Harbor stands at x = 100, so the
  // ship ends at x = 5 in the world; taken as a local value, 5 would have put it at 105.
  GameObject* ship = engine::Instantiate(*loaded, {5, 0, 5}, engine::EulerToQuaternion({0, 90, 0}), harbor->transform());
  EXPECT_EQ(ship->transform()->parent(), harbor->transform());
  EXPECT_EQ(ship->transform()->position(), Vector3(5, 0, 5));
  EXPECT_NEAR(ship->transform()->eulerAngles().y, 90, 1e-3f);
  EXPECT_NE(engine::Instantiate(*loaded), ship) << "each instance is a new tree";
}

}  // namespace
