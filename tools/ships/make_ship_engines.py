#!/usr/bin/env python3
"""Writes the ships' physical templates assets/Boats/Engines/<BoatName>.json and their
handling assets assets/Boats/Properties/<BoatName>.json.

The engine template is the ship as the physics sees it: a rigid body on the "Boat"
layer that stays level at the waterline, a box hull around the model, the BoatEngine
with its asset paths, and the reference points its forces and the cameras use, placed
from each ship's size (the same fleet table the visuals are built from).

Handling is tuned per ship in HANDLING below and checked with the sea trials bench
(bench/sea_trials.cpp): turning circle, crash stop and 10/10 zig-zag within the IMO
manoeuvring standards, top speed as the catalogue shows it. The engine's RPM range sets
the fuel burn, so it is chosen for a full tank at full ahead to carry the ship the
catalogue's range in world units.
Run from anywhere: python3 tools/ships/make_ship_engines.py"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_ship_visuals as visuals  # noqa: E402  (same fleet table, same rounding)

ROOT = os.path.join(HERE, "..", "..")
ENGINES = os.path.join(ROOT, "assets", "Boats", "Engines")
PROPERTIES = os.path.join(ROOT, "assets", "Boats", "Properties")

# The motion model's constants the power has to overcome (game/ship/BoatEngine).
DRAG_POINTS_COEF = 4 * 0.7  # quadratic drag, applied at the four thrust points
OPEN_WATER_DAMPING = 0.2    # the rigid body's linear damping in open water
DISPLAY_SPEED_FACTOR = 5    # the driving interface shows km/h x 5
IDLE_RPM = 100              # the motion model's idle; a tank burns one unit a minute there
FULL_TANK = 1600

# The fleet's handling runs from the small ships (light on the helm, quick engines,
# short stops) to the flagships (big rudder forces but slow to answer, long stops),
# set by the ship's size: 0 for a 6-unit ship, 1 for an 11-unit one.
SMALLEST, LARGEST = 6.0, 11.0


def class_handling(size):
    rudder = 35 - 10 * size
    return {
        "massPerTonne": 0.1,        # body mass per catalogue tonne
        "rudder": r(rudder),        # degrees at full helm
        "rudderTime": r(rudder / (10 - 4 * size)),  # seconds for the full swing
        "accelTime": r(8 + 10 * size),
        "decreaseTime": r(6 + 14 * size),
        "astern": (5100 - 2000 * size) / 10100,  # full-astern thrust, share of full ahead
        "rudderAt": 0.42,           # propulsion units, fraction of the length from amidships
        "thrusterAt": 0.40,         # side thrusters
        "com": 0.0,                 # centre of mass, fraction of the length forward of amidships
        "thrust": 1.0,              # trial correction of the main thrust
    }


# Yaw damping per ship, found by the sea trials so the tactical diameter runs from
# about 2.8 ship lengths for the smallest ships to 4.4 for the flagships.
HANDLING = {
    "Tanker_Ship_0": {"angularDrag": 1.337},
    "Tanker_Ship_1": {"angularDrag": 1.34},
    "Tanker_Ship_2": {"angularDrag": 1.35},
    "Tanker_Ship_3": {"angularDrag": 1.311},
    "Tanker_Ship_4": {"angularDrag": 1.295},
    "Container_Ship_0": {"angularDrag": 1.31},
    "Container_Ship_1": {"angularDrag": 1.307},
    "Container_Ship_2": {"angularDrag": 1.311},
    "Container_Ship_3": {"angularDrag": 1.314},
    "Container_Ship_4": {"angularDrag": 1.3},
    "Container_Ship_5": {"angularDrag": 1.228},
    "Cruise_Ship_2": {"angularDrag": 1.308},
    "Cruise_Ship_3": {"angularDrag": 1.266},
    "Cruise_Ship_4": {"angularDrag": 1.271},
    "Cruise_Ship_5": {"angularDrag": 1.411},
    "Cruise_Ship_6": {"angularDrag": 1.23},
    "Cruise_Ship_7": {"angularDrag": 1.31},
    "Cruise_Ship_8": {"angularDrag": 1.272},
}


def size_of(ship):
    return min(1.0, max(0.0, (ship["length"] - SMALLEST) / (LARGEST - SMALLEST)))


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def catalogue():
    """Range (world units), top speed (km/h) and weight (t) per ship, from the ship catalogue."""
    rows = re.findall(r"\{(\w+_Ship_\d+), C::\w+, (\d+), (\d+), \d+, \d+, (\d+),",
                      read("game/ship/BoatCharacteristicList.cpp"))
    return {name: {"range": int(reach), "topSpeed": int(speed), "weight": int(weight)}
            for name, reach, speed, weight in rows}


def r(value):
    return round(value, 4)


def point(name, x=0.0, y=0.0, z=0.0):
    return {"name": name, "position": [r(x), r(y), r(z)], "components": []}


def handling(name, ship):
    h = class_handling(size_of(ship))
    h.update(HANDLING[name])
    return h


def engine_power(mass, speed, h):
    """Main thrust per propulsion unit (there are two) that holds `speed` m/s."""
    damping = OPEN_WATER_DAMPING * mass * speed
    return h["thrust"] * (DRAG_POINTS_COEF * speed * speed + damping) / 2


def full_ahead_rpm(speed, reach):
    """Full-ahead RPM at which a full tank lasts `reach` units at `speed` m/s."""
    minutes = reach / speed / 60
    return round(IDLE_RPM * FULL_TANK / minutes - IDLE_RPM)


def properties(name, ship, cat):
    h = handling(name, ship)
    mass = cat["weight"] * h["massPerTonne"]
    speed = cat["topSpeed"] / DISPLAY_SPEED_FACTOR / 3.6
    rpm = full_ahead_rpm(speed, cat["range"])
    reverse = round(h["astern"] * (rpm + IDLE_RPM) - IDLE_RPM)
    return {
        "maxEnginePower": r(engine_power(mass, speed, h)),
        "maxEngineRPM": rpm,
        "maxReverseEngineRPM": reverse,
        "engineStartTime": 5,
        "engineAccelerationTime": h["accelTime"],
        "engineDecreaseTime": h["decreaseTime"],
        "maxRudderRotationAngle": h["rudder"],
        "rudderAngleTime": h["rudderTime"],
    }


def engine(name, ship, cat):
    h = handling(name, ship)
    length, beam = ship["length"], ship["beam"]
    draft, freeboard = ship["draft"], ship["freeboard"]
    half, half_beam = length / 2, beam / 2
    focus = (half * half - half_beam * half_beam) ** 0.5
    height = draft + freeboard
    refs = ["centerOfMass", "rudderFront", "rudderBack", "frontEngine", "backEngine", "watchPoint",
            "frontPoint", "backPoint", "leftPoint", "rightPoint", "frontFocar", "backFocar"]
    children = [
        point("centerOfMass", z=h["com"] * length),
        point("rudderFront", z=h["rudderAt"] * length),
        point("rudderBack", z=-h["rudderAt"] * length),
        point("frontEngine", z=h["thrusterAt"] * length),
        point("backEngine", z=-h["thrusterAt"] * length),
        point("watchPoint", y=freeboard),
        point("frontPoint", z=half),
        point("backPoint", z=-half),
        point("leftPoint", x=-half_beam),
        point("rightPoint", x=half_beam),
        point("frontFocar", z=focus),
        point("backFocar", z=-focus),
    ]
    engine_component = {"type": "BoatEngine", "boatProperties": "Boats/Properties/" + name,
                        "cameraProperties": "Boats/Cameras/" + name}
    engine_component.update({ref: ref for ref in refs})
    return {
        "name": name,
        "layer": "Boat",
        "components": [
            {
                "type": "Rigidbody",
                "mass": r(cat["weight"] * h["massPerTonne"]),
                "drag": OPEN_WATER_DAMPING,
                "angularDrag": h["angularDrag"],
                "useGravity": False,
                "constraints": {"freezePositionY": True, "freezeRotationX": True, "freezeRotationZ": True},
            },
            # The hull from keel to deck edge; its box also gives the body its inertia.
            {"type": "BoxCollider", "center": [0, r(height / 2 - draft), 0],
             "size": [r(beam), r(height), r(length * 0.97)]},
            engine_component,
        ],
        "children": children,
    }


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(content, f, indent=2)
        f.write("\n")


def main():
    ships = visuals.fleet()
    cat = catalogue()
    if set(ships) != set(HANDLING) or set(cat) != set(HANDLING):
        raise SystemExit("the fleet changed; list every ship in HANDLING")
    for name in sorted(ships):
        write(os.path.join(ENGINES, name + ".json"), engine(name, ships[name], cat[name]))
        write(os.path.join(PROPERTIES, name + ".json"), properties(name, ships[name], cat[name]))
    print("wrote", len(ships), "engine templates and handling assets")


if __name__ == "__main__":
    main()
