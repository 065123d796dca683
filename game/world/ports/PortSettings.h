#pragma once
#include <string>

#include "game/core/EnumField.h"
#include "game/core/enums/CountryName.h"
#include "game/world/ports/TransformRecord.h"

// One place of the sea as authored: its position on the world map and its six points,
// each relative to the place.
struct PortSettings {
  std::string portName;
  SerializableTransform portPosition;
  SerializableTransform portParking;
  SerializableTransform portFuel;
  SerializableTransform portRepair;
  SerializableTransform portSelectMission;
  SerializableTransform portSos;
  SerializableTransform portStart;
  bool oilRig = false;
  CountryName country = CountryName::None;

  void Fields(engine::FieldVisitor& v) {
    v.Field("portName", portName);
    TransformRecord::Field(v, "portPosition", portPosition);
    TransformRecord::Field(v, "portParking", portParking);
    TransformRecord::Field(v, "portFuel", portFuel);
    TransformRecord::Field(v, "portRepair", portRepair);
    TransformRecord::Field(v, "portSelectMission", portSelectMission);
    TransformRecord::Field(v, "portSos", portSos);
    TransformRecord::Field(v, "portStart", portStart);
    v.Field("oilRig", oilRig);
    EnumField(v, "country", country);
  }
};
