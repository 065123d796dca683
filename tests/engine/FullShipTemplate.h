#pragma once
#include <string_view>

// A ship whose TestShip sets a field of every kind, with references into its own tree.
inline constexpr std::string_view kFullShipTemplate = R"({
  "name": "Ship", "tag": "Player", "layer": "Boat",
  "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": {"x": 2, "y": 2, "z": 2},
  "components": [{"type": "TestShip", "anchored": true, "crew": 12, "speed": 4.5, "title": "Aurora",
    "offset": [0.5, -1], "heading": {"x": 0, "y": 0, "z": 1}, "flag": "#FF800080", "weather": "Storm",
    "hold": {"good": "salt", "amount": 3},
    "manifest": [{"good": "oil", "amount": 1}, {"good": "wine"}],
    "soundings": [[1, 2], [3]],
    "mast": "Deck/Mast", "helm": "Deck/Wheel"}],
  "children": [{"name": "Deck", "children": [
    {"name": "Mast"},
    {"name": "Wheel", "components": [{"type": "TestHelm", "course": 270}]}]}]})";
