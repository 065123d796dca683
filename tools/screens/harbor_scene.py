"""Writes the harbor: the showcase the title screen and the harbor screens stand on
(Scenes/Harbor.json), the same showcase as a template the voyage keeps hidden until the
player opens the harbor (Harbor/HarborRoot.json), and each ship's showcase camera
(HarborCamera/<BoatName>_HarborCamera.json), framed from the fleet table."""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "ships"))
sys.path.insert(0, HERE)
import make_ship_visuals as visuals  # noqa: E402  (the fleet table the ships are built from)
from ui import write  # noqa: E402

# The quay runs along the ship's starboard side; the default framing looks from port,
# so the harbor stands behind the ship.
QUAY_X = 6.5


def r(value):
    return round(value, 3)


def building(assets, name, position, rotation=(0, 0, 0)):
    """A building template inlined: scenes hold no references to templates."""
    with open(os.path.join(assets, "Buildings", name + ".json")) as f:
        tree = json.load(f)
    # Nothing to stand on here: the showcase has no terrain.
    tree["components"] = [c for c in tree["components"] if c["type"] != "GroundAnchor"]
    tree["position"] = list(position)
    tree["rotation"] = list(rotation)
    return tree


def group(name, children):
    return {"name": name, "children": children}


def scenery(assets):
    low = group("LowQuality", [
        building(assets, "QuayDeck", (QUAY_X + 2, -0.2, 0), (0, 90, 0)),
        building(assets, "Pier", (QUAY_X, 0, 0), (0, 90, 0)),
        building(assets, "Pier", (QUAY_X, 0, 10), (0, 90, 0)),
        building(assets, "Pier", (QUAY_X, 0, -10), (0, 90, 0)),
    ])
    medium = group("MediumQuality", [
        building(assets, "Crane0", (QUAY_X + 1.5, 0.5, 4), (0, -90, 0)),
        building(assets, "Crane1", (QUAY_X + 1.5, 0.5, -5), (0, -90, 0)),
        building(assets, "Warehouse0", (QUAY_X + 5, 0.5, 6), (0, 90, 0)),
        building(assets, "Warehouse1", (QUAY_X + 5, 0.5, -4), (0, 90, 0)),
        building(assets, "Breakwater", (-14, 0, 22), (0, 60, 0)),
    ])
    high = group("HighQuality", [
        building(assets, "Lighthouse", (-20, 0.4, 26)),
        building(assets, "Warehouse2", (QUAY_X + 9, 0.5, 14), (0, 90, 0)),
        building(assets, "Warehouse3", (QUAY_X + 9, 0.5, -12), (0, 90, 0)),
        building(assets, "Crane2", (QUAY_X + 1.5, 0.5, 13), (0, -90, 0)),
        building(assets, "HouseWest0", (QUAY_X + 14, 0.5, 2)),
        building(assets, "HouseWest1", (QUAY_X + 15, 0.5, -6)),
        building(assets, "Palm", (QUAY_X + 3.5, 0.5, -14)),
        building(assets, "Cypress", (QUAY_X + 12, 0.5, 9)),
        building(assets, "Tug", (-6, 0, -14), (0, 30, 0)),
    ])
    return [low, medium, high]


def harbor_root(assets):
    camera = {"name": "HarborCamera", "position": [-12, 4, 10], "components": [
        {"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.2, "farClipPlane": 1500, "depth": 5,
         "clearFlags": "Skybox"}]}
    spot = {"name": "SpotLight", "position": [QUAY_X, 6, 0], "rotation": [90, 0, 0], "active": False,
            "components": [{"type": "Light", "lightType": "Point", "range": 30, "intensity": 1.2,
                            "color": [1, 0.85, 0.6, 1]}]}
    return {
        "name": "HarborRoot",
        "components": [{
            "type": "HarborManager",
            "lowQualityObjects": ["LowQuality"],
            "mediumQualityObjects": ["MediumQuality"],
            "highQualityObjects": ["HighQuality"],
            "instantiateBoatPoint": "BoatPoint",
            "cameraHarbor": "HarborCamera",
            "spotLight": "SpotLight",
        }],
        "children": [{"name": "BoatPoint"}, camera, spot, *scenery(assets)],
    }


def environment():
    sky = [("_SkyTopColor", [0.16, 0.36, 0.68, 1]), ("_SkyMidColor", [0.42, 0.62, 0.86, 1]),
           ("_SkyEquatorColor", [0.78, 0.84, 0.9, 1]), ("_GroundColor", [0.74, 0.8, 0.86, 1]),
           ("_SunTint", [1, 0.9, 0.75, 1])]
    return [
        {"name": "Sun", "rotation": [40, 50, 0],
         "components": [{"type": "Light", "color": [1, 0.93, 0.82, 1], "intensity": 0.95}]},
        {"name": "Environment", "components": [{
            "type": "SceneRenderSettings", "fog": True, "fogMode": "Linear", "fogColor": [0.74, 0.8, 0.86, 1],
            "fogStartDistance": 60, "fogEndDistance": 700, "ambientLight": [0.36, 0.4, 0.48, 1],
            "skybox": {"shader": "Skybox", "floats": [{"name": "_SunSize", "value": 0.05},
                                                      {"name": "_SkyExponent", "value": 1.3}],
                       "colors": [{"name": n, "value": v} for n, v in sky]}}]},
    ]


def camera_asset(ship):
    """Framed for the hull's size: the default view shows the whole ship from the port
    bow, the word view looks at the forward hull words, the flag view at the ensign."""
    length, beam, top = ship["length"], ship["beam"], ship["freeboard"]
    return {
        "distanceSemiaxaMare": r(0.9 * length),
        "heightSemiaxaMare": r(0.4 * length),
        "distanceSemiaxaMica": r(1.1 * length - beam * 0.5),
        "heightSemiaxaMica": r(0.25 * length),
        "maxZoomIn": 0,
        "maxZoomOut": r(0.4 * length),
        "maxRotationsOnX": r(0.3 * length),
        "lookAtPointHeight": r(top + 0.05 * length),
        "defaultAngle": 220,
        "frontAngleLimit": 250,
        "backAngleLimit": 100,
        "textAngle": 195,
        "textHeight": r(top + 0.08 * length),
        "textDistance": r(0.35 * length),
        "textLookAtPointHeight": r(top * 0.5),
        "flagAngle": 125,
        "flagHeight": r(top + 0.12 * length),
        "flagDistance": r(-0.1 * length),
        "flagLookAtPointHeight": r(top + 0.06 * length),
        "backFocarZ": r(-0.5 * length),
    }


def harbor_scene(assets, layers):
    return {"objects": [*environment(), harbor_root(assets), *layers]}


def write_all(assets, layers):
    write(os.path.join(assets, "Scenes", "Harbor.json"), harbor_scene(assets, layers))
    write(os.path.join(assets, "Harbor", "HarborRoot.json"), harbor_root(assets))
    for name, ship in visuals.fleet().items():
        write(os.path.join(assets, "HarborCamera", name + "_HarborCamera.json"), camera_asset(ship))
