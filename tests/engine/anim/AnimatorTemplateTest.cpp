/*
 * Builds an Animator from JSON, the way a popup template describes it, and plays it on a real
 * object tree. Popup and SlideAndFade produce the description, Load stores it as an asset and
 * instantiates it, and the tests then set the trigger and compare position and alpha frame by
 * frame. They also cover writing an animator's fields back to JSON and reporting curves that
 * cannot be bound.
 */
#include "../ResourceFixture.h"
#include "AlphaProbe.h"
#include "engine/anim/Animator.h"
#include "engine/resources/JsonFieldWriter.h"

using engine::Animator;
using engine::GameObject;
using nlohmann::json;

// A popup whose start animation slides it up into view and fades in its panel.
class AnimatorTemplateTest : public ResourceFixture {
 protected:
  static json Popup(const json& curves) {
    json popup = json::parse(R"({
      "name": "Popup",
      "children": [{"name": "Panel", "components": [{"type": "AlphaProbe"}]}],
      "components": [{
        "type": "Animator", "defaultState": "Idle",
        "states": [{"name": "Idle"}, {"name": "StartAnimation", "duration": 0.35, "next": "Idle"}],
        "transitions": [{"trigger": "StartAnimation", "to": "StartAnimation"}]}]})");
    // Index 1 is StartAnimation, so the curves belong to that state and Idle stays without any.
    popup["components"][0]["states"][1]["curves"] = curves;
    return popup;
  }
  // Shows both ways of writing a curve: explicit [time, value] keys, and from/to, which spans the
  // whole 0.35 s of the state. An empty path means the animator's own object.
  static json SlideAndFade() {
    return json::parse(R"([
      {"path": "", "property": "localPosition.y", "keys": [[0, -1200], [0.35, 0]], "ease": "easeOutBack"},
      {"path": "Panel", "property": "alpha", "from": 0, "to": 1, "ease": "linear"}])");
  }
  // Returns null when the template cannot be loaded, so callers check the result before using it.
  // The asset path is the same on each call.
  GameObject* Load(const json& node) {
    Asset("Popups/Test", node.dump());
    auto original = engine::Resources::LoadTemplate("Popups/Test");
    return original ? engine::Instantiate(*original) : nullptr;
  }
  static float Alpha(GameObject* popup) {
    return popup->transform()->Find("Panel")->gameObject()->GetComponent<AlphaProbe>()->alpha;
  }
};

TEST_F(AnimatorTemplateTest, LoadedStateMachinePlaysItsCurvesAndReportsTheExit) {
  std::vector<std::string> exits;
  Animator::onStateExit.Add(this, [&](const engine::AnimatorStateInfo& s) { exits.push_back(s.name); });
  GameObject* popup = Load(Popup(SlideAndFade()));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(engine::TemplateBuilder::errorCount(), 0) << Errors();
  auto* animator = popup->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  // A height that no curve contains shows whether Idle writes to the position at all.
  popup->transform()->SetLocalPosition({0, 5000, 0});
  Frames(3);
  EXPECT_EQ(popup->transform()->localPosition().y, 5000);  // Idle animates nothing

  animator->SetTrigger("StartAnimation");
  Frames(12);  // 0.2 s in
  const float progress = 0.2f / 0.35f;
  EXPECT_NEAR(popup->transform()->localPosition().y,
              engine::Easing::Interpolate(engine::Ease::easeOutBack, -1200, 0, progress), 0.5f);
  EXPECT_NEAR(Alpha(popup), progress, 1e-4f);
  // Now 24 frames, or 0.4 s, have passed since the trigger, more than the 0.35 s clip. The end
  // values must be exact, and they stay in place after the return to Idle.
  Frames(12);
  EXPECT_EQ(popup->transform()->localPosition().y, 0);
  EXPECT_EQ(Alpha(popup), 1);
  EXPECT_EQ(exits, (std::vector<std::string>{"Idle", "StartAnimation"}));
  EXPECT_EQ(animator->currentStateName(), "Idle");
  // The event is static and the handler refers to the local exits, so it has to be removed before
  // the test returns.
  Animator::onStateExit.RemoveAll(this);
}

TEST_F(AnimatorTemplateTest, WrittenFieldsBuildTheSameAnimator) {
  GameObject* original = Load(Popup(SlideAndFade()));
  nlohmann::ordered_json written;
  engine::JsonFieldWriter writer(written, original);
  original->GetComponent<Animator>()->Fields(writer);
  json copyNode = Popup(json::array());
  copyNode["components"][0] = json::parse(written.dump());
  // The line above replaces the whole component entry, including the type Popup gave it, so the
  // type is set again for the builder.
  copyNode["components"][0]["type"] = "Animator";
  GameObject* copy = engine::TemplateBuilder::Build(copyNode, "copy", nullptr, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(engine::TemplateBuilder::errorCount(), 0) << Errors() << written.dump(2);

  for (GameObject* popup : {original, copy}) popup->GetComponent<Animator>()->SetTrigger("StartAnimation");
  // 25 frames are about 0.42 s, enough to compare the full clip and the return to Idle.
  for (int frame = 0; frame < 25; ++frame) {
    Frames(1);
    ASSERT_EQ(copy->transform()->localPosition(), original->transform()->localPosition()) << frame;
    ASSERT_EQ(Alpha(copy), Alpha(original)) << frame;
  }
}

TEST_F(AnimatorTemplateTest, BadCurveIsReportedOnceAndSkipped) {
  // The cases are a misspelt property, a path to a child that does not exist, and a property that
  // Panel has but the popup's root does not.
  struct Case {
    const char* curve;
    const char* fragment;
  } cases[] = {
      {R"({"path": "", "property": "alfa", "from": 0, "to": 1})", "curves[1].property"},
      {R"({"path": "Nope", "property": "alpha", "from": 0, "to": 1})", "curve 1: no child 'Nope'"},
      {R"({"path": "", "property": "alpha", "from": 0, "to": 1})", "'Popup' has no animated property 'alpha'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curve);
    engine::Log::Clear();
    // The cases share one asset path, so a cached template from the previous case would hide the
    // new curve. The log is cleared as well, to count errors per case.
    engine::Resources::ClearCache();
    json curves = SlideAndFade();
    curves[1] = json::parse(c.curve);
    GameObject* popup = Load(Popup(curves));
    ASSERT_NE(popup, nullptr);
    popup->GetComponent<Animator>()->SetTrigger("StartAnimation");
    // Half a second of playing shows that the error is not logged again on later frames.
    Frames(30);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1) << Errors();
    EXPECT_TRUE(engine::Log::Contains(c.fragment, engine::LogLevel::Error)) << Errors();
    EXPECT_EQ(popup->transform()->localPosition().y, 0);  // the good curve still plays
    engine::DestroyImmediate(popup);
  }
}
