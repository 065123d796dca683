#!/usr/bin/env python3
"""Writes the ships' visual templates assets/Boats/Graphics/<BoatName>.json: the mesh
parts with each ship's house colours (taken from the ShipParade scene), a hull word on
each side, an ensign staff with the flag at the stern, the light groups and the
waterline marker, and the voyage cameras with each ship's camera data
assets/Boats/Cameras/<BoatName>.json. Sizes follow the fleet tables in game/ship, so the
words sit on the hull, the flag on the stern and the bridge camera in the wheelhouse of
every ship.
Run from anywhere: python3 tools/ships/make_ship_visuals.py"""

import json
import math
import os
import re

import ship_effects

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")
OUT = os.path.join(ASSETS, "Boats", "Graphics")
CAMERAS_OUT = os.path.join(ASSETS, "Boats", "Cameras")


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
    rows = re.findall(r"\{(\w+_Ship_\d+),\s+Style::(\w+),\s+([\d.]+)f,\s+(\d+),\s+(\d+),\s+[\d.]+f,\s+([\d.]+)f,"
                      r"\s+([\d.]+)f,\s+([\d.]+)f,\s+(\d+),", read("game/ship/graphics/ShipDesigns.cpp"))
    ships = {}
    for name, style, length_to_beam, freeboard_m, draft_m, bow_start, house_at, house_length, decks in rows:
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
            "houseAt": float(house_at),
            "houseLength": float(house_length),
            "decks": int(decks),
            "metre": metre,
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


# Heights of one superstructure tier in metres of the real ship, as the outfitters build them.
DECK_METRES = {"Tanker": 3.0, "Container": 3.3, "Cruise": 3.0, "Liner": 2.8}


def camera_properties(ship):
    """The orbit keeps the whole ship in view astern and abeam at the middle zoom; the
    nearest zoom stays clear of the hull and the farthest shows it small on the sea."""
    length, beam, top = ship["length"], ship["beam"], ship["freeboard"]
    return {
        "distanceSemiaxaMare": r(0.15 * length),
        "heightSemiaxaMare": r(0.42 * length),
        "distanceSemiaxaMica": r(0.4 * length - beam * 0.5),
        "heightSemiaxaMica": r(0.2 * length + top),
        "maxZoomIn": 0,
        "maxZoomOut": r(1.0 * length),
        "maxRotationsOnX": r(0.5 * length),
        "upLimit": -6,
        "downLimit": 30,
        "leftLimit": -55,
        "rightLimit": 55,
        "upLimitDeck": -25,
        "downLimitDeck": 35,
    }


def wheelhouse(ship):
    """Where the officer of the watch stands: just behind the bridge windows, at eye height."""
    length, style, decks = ship["length"], ship["style"], ship["decks"]
    deck = DECK_METRES[style] * ship["metre"]
    aft = (ship["houseAt"] - ship["houseLength"] * 0.5 - 0.5) * length
    fore = (ship["houseAt"] + ship["houseLength"] * 0.5 - 0.5) * length
    if style == "Cruise":
        tier = max(0, decks - 3)
        return ship["freeboard"] - 0.3 * deck + (tier + 0.6) * deck, fore - (fore - aft) * 0.012 * tier
    if style == "Liner":
        return ship["freeboard"] + (decks - 0.4) * deck, fore - (fore - aft) * 0.02 * (decks - 1)
    return ship["freeboard"] + (decks - 0.4) * deck, fore


def camera(fov, near, rotation=None, position=None):
    """The lens itself: tagged as the main camera, since only one of a ship's cameras is on."""
    n = node("Camera", [{"type": "Camera", "fieldOfView": fov, "nearClipPlane": near, "farClipPlane": 2500}],
             position=position, rotation=rotation)
    n["tag"] = "MainCamera"
    return n


def camera_rig(name, kind, lens, position=None, rotation=None, gimbal="Gimbal"):
    """A camera template: the script on the root, a gimbal it turns, the lens inside."""
    script = {"type": kind, "myCamera": f"{name}/{gimbal}/Camera", "rotateAroundTransform": f"{name}/{gimbal}"}
    return node(name, [script], [node(gimbal, children=[lens])], position=position, rotation=rotation, active=False)


def look(from_point, to_point):
    """Euler angles (pitch, yaw, 0) that turn forward from one point towards another."""
    dx, dy, dz = (t - f for f, t in zip(from_point, to_point))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return [r(pitch), r(yaw), 0]


def drop_camera(ship):
    """Waits off the port bow, low over the sea, close enough that the ship passes near."""
    length = ship["length"]
    rig = camera_rig("DropCamera", "DropCamera", camera(50, 0.3))
    rig["components"][0].update({"sideDistance": r(0.4 * length), "aheadDistance": r(2.0 * length),
                                 "height": r(0.1 * length + ship["freeboard"] + 0.4),
                                 "replaceDistance": r(2.6 * length)})
    return rig


def cameras(ship):
    """The voyage cameras in the order the camera button steps through them, and the
    anchor camera that watches the bow while the anchor goes down."""
    length, half_beam, top = ship["length"], ship["beam"] * 0.5, ship["freeboard"]
    bridge_y, bridge_z = wheelhouse(ship)
    bow = (0, top * 1.25 + 0.12, 0.4 * length)
    quarter = (half_beam + 0.1 * length, top + 0.05 * length, -0.3 * length)
    rigs = [
        (camera_rig("ExteriorCamera", "ExteriorCamera", camera(55, 0.2, rotation=[12, 0, 0]), gimbal="Orbit"), False),
        (camera_rig("DeckCamera", "ExteriorDeckCamera", camera(60, 0.05), position=bow, rotation=[0, 180, 0]), True),
        (camera_rig("HullCamera", "ExteriorFixedCamera", camera(55, 0.05),
                    position=quarter, rotation=look(quarter, (half_beam * 0.3, top, 0.3 * length))), True),
        (camera_rig("BridgeCamera", "InteriorCamera", camera(60, 0.03, rotation=[8, 0, 0]), position=(0, bridge_y, bridge_z + 0.01)), True),
        (drop_camera(ship), False),
    ]
    boat_cameras = [{"parentObject": "." if on_ship else None, "camera": rig["name"]} for rig, on_ship in rigs]
    anchor_at = (half_beam + 0.09 * length, top + 0.07 * length, 0.3 * length)
    anchor = camera(50, 0.05, rotation=look(anchor_at, (half_beam, top * 0.5, 0.42 * length)), position=anchor_at)
    anchor["name"] = "AnchorCamera"
    anchor["active"] = False
    return [rig for rig, _ in rigs] + [anchor], boat_cameras


def visual(name, ship, parts):
    part_names = [p["name"] for p in parts]
    light_holder, common = lights(ship)
    on_model, on_root, effect_fields = ship_effects.effects(name, ship, wheelhouse(ship)[0])
    graphic = node("Graphic", [], parts + hull_words(ship) + [ensign(ship), light_holder] + on_model)
    marker = node("instinatiatePosition", position=(0, 0, 0))
    camera_nodes, boat_cameras = cameras(ship)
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
        "anchorCamera": "AnchorCamera",
        "boatCameras": boat_cameras,
    }
    boat_visual.update(effect_fields)
    if "Cargo" in part_names:
        boat_visual["cargoObject"] = "Graphic/Cargo"
    root = node(name, [boat_visual], [graphic, marker] + camera_nodes + on_root)
    root["layer"] = "Boat"
    return root


def main():
    ships = fleet()
    parts = parade_parts()
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(CAMERAS_OUT, exist_ok=True)
    for name in sorted(ships):
        write(os.path.join(OUT, name + ".json"), visual(name, ships[name], parts[name]))
        write(os.path.join(CAMERAS_OUT, name + ".json"), camera_properties(ships[name]))
    print(f"wrote {len(ships)} ship visuals to {os.path.relpath(OUT, ROOT)} "
          f"and their camera data to {os.path.relpath(CAMERAS_OUT, ROOT)}")


def write(path, content):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(content, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
