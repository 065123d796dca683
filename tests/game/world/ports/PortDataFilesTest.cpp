/*
 * Feeds the port code small JSON files written in the test and checks what is built or kept, and
 * which errors are logged. The layout tests put the files in place first, then create a manager
 * with Rome alone, choose the quality and update with the ship at Rome. Two frames later they
 * count the children of Rome's building parent. The last test loads the list of places directly,
 * with no manager.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/game/world/ports/PortsFixture.h"

namespace {

// No components are needed, since the tests only count objects and read positions.
constexpr const char* kCrate = R"({"name": "Crate", "components": []})";

// The lists are pasted in as raw text after a comma, so they must be complete members without the
// outer braces.
std::string Layout(const std::string& lists) {
  return R"({"name": "Rome", "portPosition": {"position": {"x": 0, "y": 0, "z": 0}}, )" + lists + "}";
}

// Returns -1 when the parent object does not exist, which keeps "nothing was built" apart from a
// parent with 0 children.
int BuildingsAt(PortsManager& ports, AllPorts place) {
  engine::Transform* buildings = ports.GetPortTransform(place)->Find("Rome_ParentObjects");
  return buildings ? buildings->childCount() : -1;
}

struct LayoutCase {
  const char* what;
  const char* file;  // nullptr: no layout file at all
  int buildings;     // -1: nothing built
  const char* logged;
};

class PortLayoutTest : public PortsFixture, public testing::WithParamInterface<LayoutCase> {};

TEST_P(PortLayoutTest, ReadsTheLayoutOrBuildsNothingAndSaysWhy) {
  const LayoutCase& c = GetParam();
  std::map<std::string, std::string> files{{"Buildings/Crate.json", kCrate}};
  if (c.file) files["PortFiles/Rome.json"] = c.file;
  UseAssets(files);
  PortsManager& ports = Manager({{"Rome", {0, 0, 0}}});
  ports.qualityOverride = QualityLevel::High;
  ports.UpdatePorts({0, 0, 0});
  Frames(2);
  EXPECT_EQ(BuildingsAt(ports, AllPorts::Rome), c.buildings) << c.what;
  // The logged text is dereferenced here, so a case may leave it empty to skip the check but must
  // not pass nullptr.
  if (*c.logged) {
    EXPECT_TRUE(Logged(c.logged, engine::LogLevel::Error)) << c.what;
  }
}

// One good low entry, one good high entry and one high entry with an unknown prefab. High quality
// therefore builds 1 + 1 = 2 and logs the unknown name, while Low builds 1.
const std::string kTwoLevels = Layout(
    R"("lowBuildings": [{"transform": {"position": {"x": 1, "y": 0, "z": 2}}, "prefabName": "Crate"}],
       "highProps": [{"transform": {"position": {"x": 3, "y": 0, "z": 4}}, "prefabName": "Crate"},
                     {"transform": {}, "prefabName": "NoSuchThing"}])");
// One member of the wrong type rejects the whole layout (-1 buildings), and the error gives the
// path to it: list, index and member.
const std::string kWrongType = Layout(R"("lowBuildings": [{"transform": 5, "prefabName": "Crate"}])");

// The cases hold bare pointers from c_str(), so the two layout strings must stay at namespace
// scope to outlive them.
INSTANTIATE_TEST_SUITE_P(
    Files, PortLayoutTest,
    testing::Values(LayoutCase{"good", kTwoLevels.c_str(), 2, "Buildings/NoSuchThing"},
                    LayoutCase{"missing", nullptr, -1, "Rome: the layout 'PortFiles/Rome' could not be read"},
                    LayoutCase{"not JSON", "{\"lowBuildings\": [", -1, "PortFiles/Rome"},
                    LayoutCase{"wrong member type", kWrongType.c_str(), -1, "PortFiles/Rome.lowBuildings[0].transform"}));

TEST_F(PortsFixture, LowQualityBuildsOnlyTheLowLists) {
  UseAssets({{"Buildings/Crate.json", kCrate}, {"PortFiles/Rome.json", kTwoLevels}});
  PortsManager& ports = Manager({{"Rome", {0, 0, 0}}});
  ports.qualityOverride = QualityLevel::Low;
  ports.UpdatePorts({0, 0, 0});
  Frames(2);
  EXPECT_EQ(BuildingsAt(ports, AllPorts::Rome), 1);
  EXPECT_EQ(ports.GetPortTransform(AllPorts::Rome)->Find("Rome_ParentObjects/Crate_Rome_ParentObjects")->localPosition(),
            engine::Vector3(1, 0, 2));
}

// Names match by exact case, so "rome" is refused. The logged index counts entries in the file,
// while the kept list closes up: Bari is entry 2 there but element 0 here.
TEST_F(PortsFixture, AnEntryThatNamesNoPlaceIsSkippedAndNamed) {
  UseAssets({{"PortProperties.json", R"({"portList": [{"portName": "Atlantis"}, {"portName": "rome"},
                                                       {"portName": "Bari", "country": "Italy"}]})"}});
  const PortProperties properties = PortProperties::Load();
  ASSERT_EQ(properties.portList.size(), 1u);
  EXPECT_EQ(properties.portList[0].country, CountryName::Italy);
  EXPECT_TRUE(Logged("portList[0]: 'Atlantis' is no place", engine::LogLevel::Error));
  EXPECT_TRUE(Logged("portList[1]: 'rome' is no place", engine::LogLevel::Error));
}

}  // namespace
