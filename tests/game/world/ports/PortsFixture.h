#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/world/ports/PortsManager.h"
#include "support/GameFixture.h"

// A manager over places built in code: each place at the origin of its own frame, with
// its berth and rescue points where the case puts them.
class PortsFixture : public GameFixture {
 protected:
  struct Place {
    std::string name;
    engine::Vector3 position;
    engine::Vector3 berth{0, 0, 0};
    engine::Vector3 sos{0, 0, 0};
    bool oilRig = false;
  };

  static PortProperties Properties(const std::vector<Place>& places) {
    PortProperties properties;
    for (const Place& p : places) {
      PortSettings s;
      s.portName = p.name;
      s.portPosition.position = p.position;
      s.portParking.position = p.berth;
      s.portSos.position = p.sos;
      s.oilRig = p.oilRig;
      properties.portList.push_back(s);
    }
    return properties;
  }

  PortsManager& Manager(const std::vector<Place>& places) {
    engine::GameObject* map = engine::GameObject::Create("WorldMap");
    PortsManager* ports = engine::GameObject::Create("Voyage")->AddComponent<PortsManager>();
    ports->Initialize(map->transform(), Properties(places));
    return *ports;
  }
};
