/*
 * Gives template tests one component whose fields cover scalars, vectors, an enum, records, lists
 * and references. Fields binds each member to its template key; Awake then copies what the two
 * references yield, so a test can tell whether they were resolved in time.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "TestCargo.h"
#include "TestHelm.h"
#include "engine/core/GameObject.h"

// A field of every kind a template can set, and what its Awake saw of them.
class TestShip : public engine::Component {
 public:
  // The position in this array is the number stored in weather, so reordering the names changes
  // their values.
  static constexpr std::string_view kWeather[] = {"Calm", "Breeze", "Storm"};

  void Fields(engine::FieldVisitor& v) override {
    v.Field("anchored", anchored);
    v.Field("crew", crew);
    v.Field("speed", speed);
    v.Field("title", title);
    v.Field("offset", offset);
    v.Field("heading", heading);
    v.Field("flag", flag);
    v.EnumField("weather", weather, kWeather);
    v.Field("hold", hold);
    v.Field("manifest", manifest);
    v.Field("soundings", soundings);
    v.Field("mast", mast);
    v.Field("helm", helm);
  }
  void Awake() override {
    mastSeenInAwake = mast ? mast->name() : "";
    // -1 means Awake ran with no helm, while the initial -2 means it never ran.
    courseSeenInAwake = helm ? helm->course : -1;
  }

  bool anchored = false;
  int crew = 0;
  float speed = 0;
  std::string title;
  engine::Vector2 offset{0};
  engine::Vector3 heading{0};
  engine::Color flag;
  int weather = 0;
  TestCargo hold;
  std::vector<TestCargo> manifest;
  std::vector<std::vector<int>> soundings;
  engine::Ref<engine::GameObject> mast;
  engine::Ref<TestHelm> helm;

  std::string mastSeenInAwake = "(no Awake)";
  int courseSeenInAwake = -2;
};
