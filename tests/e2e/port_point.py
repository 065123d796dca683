#!/usr/bin/env python3
"""World position of a port's reference point, as the voyage places it.

    port_point.py PLACE POINT [BACK [AHEAD_OF]]

POINT is a PortProperties.json key (portFuel, portRepair, portSos, portParking, ...).
Prints "x z heading" with the heading in degrees. With BACK, the position is moved
BACK units against the direction from POINT to the point AHEAD_OF (default: the
point's own heading), and the heading looks along it: a short straight run from
there sails through POINT (and on to AHEAD_OF).
"""
import json
import math
import os
import sys

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def places():
    with open(os.path.join(ASSETS, "PortProperties.json")) as f:
        return json.load(f)["portList"]


def place(name):
    for settings in places():
        if settings["portName"] == name:
            return settings
    sys.exit(f"no place {name} in PortProperties.json")


def world(settings, point):
    """+90 degrees about Y turns forward (z) into right (x)."""
    origin = settings["portPosition"]
    yaw = math.radians(origin["rotation"]["y"])
    local = settings[point]["position"]
    x = origin["position"]["x"] + local["x"] * math.cos(yaw) + local["z"] * math.sin(yaw)
    z = origin["position"]["z"] - local["x"] * math.sin(yaw) + local["z"] * math.cos(yaw)
    heading = (origin["rotation"]["y"] + settings[point]["rotation"]["y"]) % 360
    return x, z, heading


def main(args):
    settings = place(args[0])
    x, z, heading = world(settings, args[1])
    if len(args) > 2:
        if len(args) > 3:
            ax, az, _ = world(settings, args[3])
            heading = math.degrees(math.atan2(ax - x, az - z)) % 360
        back = float(args[2])
        x -= back * math.sin(math.radians(heading))
        z -= back * math.cos(math.radians(heading))
    print(f"{x:.3f} {z:.3f} {heading:.3f}")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1:])
