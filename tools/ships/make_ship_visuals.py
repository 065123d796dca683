#!/usr/bin/env python3
"""Writes the ships' visual templates assets/Boats/Graphics/<BoatName>.json: the mesh
parts with each ship's house colours (taken from the ShipParade scene), a hull word on
each side, an ensign staff with the flag at the stern, the light groups and the
waterline marker. Sizes follow the fleet tables in game/ship, so the words sit on the
hull and the flag on the stern of every ship.
Run from anywhere: python3 tools/ships/make_ship_visuals.py"""

import json
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")
OUT = os.path.join(ASSETS, "Boats", "Graphics")


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def catalogue_lengths():
    """Real length in metres per ship, from the ship catalogue."""
    rows = re.findall(r"\{(\w+_Ship_\d+), C::\w+, (?:[\d.]+, ){3}(\d+),", read("game/ship/BoatCharacteristicList.cpp"))
    return {name: int(metres) for name, metres in rows}


def fleet():
    """Each ship's size in game units, worked out as the mesh generator does."""
    lengths = catalogue_lengths()
    rows = re.findall(r"\{(\w+_Ship_\d+),\s+Style::(\w+),\s+([\d.]+)f,\s+(\d+),\s+(\d+),\s+[\d.]+f,\s+([\d.]+)f",
                      read("game/ship/graphics/ShipDesigns.cpp"))
    ships = {}
    for name, style, length_to_beam, freeboard_m, draft_m, bow_start in rows:
        metres = lengths[name]
        length = 6 + (metres - 100) * 5.0 / 210.0
        metre = length / metres
        ships[name] = {
            "style": style,
            "length": length,
            "beam": length / float(length_to_beam),
            "freeboard": int(freeboard_m) * metre,
            "draft": int(draft_m) * metre,
            "bowStart": float(bow_start),
        }
    if len(ships) != 18 or set(ships) != set(lengths):
        raise SystemExit("the fleet tables in game/ship changed shape; update the patterns above")
    return ships


def parade_parts():
    """The mesh parts of every ship as the ShipParade scene paints them."""
    with open(os.path.join(ASSETS, "Scenes", "ShipParade.json"), encoding="utf-8") as f:
        scene = json.load(f)
    return {o["name"]: o["children"] for o in scene["objects"] if "_Ship_" in o["name"]}


def r(value):
    return round(value, 4)


def node(name, components=None, children=None, position=None, rotation=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if position:
        n["position"] = [r(v) for v in position]
    if rotation:
        n["rotation"] = rotation
    n["components"] = components or []
    if children:
        n["children"] = children
    return n


def lit(name, color):
    return {"name": name, "shader": "Lit", "colors": [{"name": "_Color", "value": color}]}


def hull_words(ship):
    """A word on each side, just aft of where the bow starts to narrow."""
    z = (min(ship["bowStart"] - 0.02, 0.7) - 0.5) * ship["length"]
    y = ship["freeboard"] * 0.5
    x = ship["beam"] * 0.5 + 0.02
    size = ship["freeboard"] * 0.42
    word = {"type": "TextMesh", "text": "TARVIK", "color": [1, 1, 1, 1], "font": "Bold", "fontSize": 64,
            "characterSize": r(size)}
    # Each word reads left to right along its own +Z, seen from its side of the ship.
    return [
        node("HullWordStarboard", [word], position=(x, y, z), rotation=[0, -90, 0]),
        node("HullWordPort", [word], position=(-x, y, z), rotation=[0, 90, 0]),
    ]


def ensign(ship):
    """A staff just inside the transom with the flag flying aft of it."""
    height = max(0.4, ship["freeboard"] * 1.5)
    flag_length = 0.045 * ship["length"]
    flag_height = flag_length / 1.6  # the flag pictures are 256 x 160
    flag = node("Flag", [
        {"type": "MeshFilter", "mesh": f"gen:box?x=0.006&y={r(flag_height)}&z={r(flag_length)}"},
        {"type": "MeshRenderer", "materials": [{
            "name": "Flag", "shader": "Unlit",
            "textures": [{"name": "_MainTex", "value": "FlagsTextures/Tarvik"}]}]},
    ], position=(0, height * 0.5 - flag_height * 0.5, -flag_length * 0.5 - 0.015))
    return node("FlagStaff", [
        {"type": "MeshFilter", "mesh": f"gen:cylinder?radius=0.014&height={r(height)}&segments=8"},
        {"type": "MeshRenderer", "materials": [lit("Staff", [0.95, 0.95, 0.93, 1])]},
    ], [flag], position=(0, ship["freeboard"] + height * 0.5, -ship["length"] * 0.5 + 0.12))


def lights(ship):
    """Empty holders where the lights go: navigation lights and two sets of deck lights."""
    half_beam, half_length, top = ship["beam"] * 0.5, ship["length"] * 0.5, ship["freeboard"]
    common = [
        ("MastheadLight", (0, top + ship["length"] * 0.12, half_length * 0.4)),
        ("StarboardLight", (half_beam, top + 0.25, -half_length * 0.6)),
        ("PortLight", (-half_beam, top + 0.25, -half_length * 0.6)),
        ("SternLight", (0, top + 0.05, -half_length + 0.05)),
    ]
    groups = common + [("DeckLightsLow", (0, top + 0.1, 0)), ("DeckLightsHigh", (0, top + 0.1, 0))]
    return node("Lights", [], [node(n, position=p, active=False) for n, p in groups]), [n for n, _ in common]


def visual(name, ship, parts):
    part_names = [p["name"] for p in parts]
    light_holder, common = lights(ship)
    graphic = node("Graphic", [], parts + hull_words(ship) + [ensign(ship), light_holder])
    marker = node("instinatiatePosition", position=(0, 0, 0))
    boat_visual = {
        "type": "BoatVisual",
        "bodyColor": ["Graphic/Body"],
        # The staff is painted like the superstructure.
        "bodyColorComponents": [{"type": "Material2", "components": ["Graphic/FlagStaff"]}],
        "bodyTextComponents": [{"textPosition": "Body",
                                "texts": ["Graphic/HullWordStarboard", "Graphic/HullWordPort"]}],
        "flagRenderer": ["Graphic/FlagStaff/Flag"],
        "lightsCommon": [f"Graphic/Lights/{n}" for n in common],
        "lightsLow": ["Graphic/Lights/DeckLightsLow"],
        "lightsHigh": ["Graphic/Lights/DeckLightsHigh"],
        "interiorMaterials": ["Graphic/Windows"],
        "glowMinIntensity": 0,
        "glowMaxIntensity": 1,
        "boatGraphic": "Graphic",
        "instinatiatePosition": "instinatiatePosition",
    }
    if "Cargo" in part_names:
        boat_visual["cargoObject"] = "Graphic/Cargo"
    root = node(name, [boat_visual], [graphic, marker])
    root["layer"] = "Boat"
    return root


def main():
    ships = fleet()
    parts = parade_parts()
    os.makedirs(OUT, exist_ok=True)
    for name in sorted(ships):
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(visual(name, ships[name], parts[name]), f, indent=1)
            f.write("\n")
    print(f"wrote {len(ships)} ship visuals to {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
