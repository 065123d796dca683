#!/usr/bin/env python3
"""Writes assets/PortProperties.json, assets/PortFiles/<Place>.json (one layout per place),
assets/Buildings/*.json and the berth and mission markers, from assets/WorldMap/places.json
and the land raster. Deterministic; run from anywhere:  python3 tools/ports/make_ports.py

Each place's frame has +z pointing out to sea (its seawardYaw) and +x to the right of it.
Points are pushed out to sea until they are MIN_CLEARANCE from land."""
import json
import math
import os
import random
import sys

from landmask import LandMask
import templates

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
MIN_CLEARANCE = 26.0  # the game asks 20; the margin covers the raster's cell size
BIG_PORTS = {"Barcelona", "Valencia", "Alexandria", "Istanbul", "Athens", "Rome", "Izmir", "Thessaloniki",
             "Algiers", "Beirut", "TelAviv", "Malaga", "Palermo", "Tunis"}
DOLPHIN_PLACES = {"Palma", "Split", "Kavala", "Crete", "Nice", "Larnaca", "Callisto"}
STYLE = {"Italy": "West", "Spain": "West", "France": "West", "Greece": "Greek", "Oriental": "East", "None": "West"}


class Frame:
    def __init__(self, place):
        self.x, _, self.z = place["position"]
        self.yaw = place["seawardYaw"]
        a = math.radians(self.yaw)
        self.fwd = (math.sin(a), math.cos(a))
        self.right = (math.cos(a), -math.sin(a))

    def world(self, lx, lz):
        return (self.x + lx * self.right[0] + lz * self.fwd[0], self.z + lx * self.right[1] + lz * self.fwd[1])


def vec(x, y, z):
    return {"x": round(x, 3), "y": round(y, 3), "z": round(z, 3)}


def transform(p=(0, 0, 0), yaw=0.0, scale=(1, 1, 1)):
    return {"position": vec(*p), "rotation": vec(0, yaw % 360, 0), "scale": vec(*scale)}


class Layout:
    def __init__(self, name, frame, mask):
        self.name, self.frame, self.mask = name, frame, mask
        self.lists = {k: [] for k in ("lowBuildings", "mediumBuildings", "highBuildings",
                                      "lowProps", "mediumProps", "highProps")}

    def add(self, level, prefab, p, yaw=0.0, scale=(1, 1, 1)):
        self.lists[level].append({"transform": transform(p, yaw, scale), "prefabName": prefab})

    def land(self, lx, lz, half=1.0):
        wx, wz = self.frame.world(lx, lz)
        return all(self.mask.is_land(*self.frame.world(lx + dx, lz + dz))
                   for dx in (-half, half) for dz in (-half, half)) and self.mask.is_land(wx, wz)

    def water(self, lx, lz):
        return not self.mask.is_land(*self.frame.world(lx, lz))

    def clear(self, lx, lz):
        wx, wz = self.frame.world(lx, lz)
        return self.water(lx, lz) and self.mask.distance_to_land(wx, wz, MIN_CLEARANCE + 1) >= MIN_CLEARANCE

    def seaward_until_clear(self, lx, lz):
        for _ in range(200):
            if self.clear(lx, lz):
                return lz
            lz += 2
        raise SystemExit("%s: no clear water for a point at x=%g" % (self.name, lx))

    def shore(self, lx):
        """How far behind the place (along -z) the land starts on the line x = lx."""
        for d in range(0, 120):
            if not self.water(lx, -d):
                return float(d)
        return 60.0

    def pier(self, level, lx, z0, z1, prefab="Pier"):
        """A pier along z from z0 to z1 (its mesh runs along x, 10 long)."""
        self.add(level, prefab, (lx, 0, (z0 + z1) / 2), 90, ((z1 - z0) / 10, 1, 1))


def port_points(lay):
    bz = lay.seaward_until_clear(-3.5, 4)
    for dz in (-4, 4):  # the whole berth in clear water
        bz = max(bz, lay.seaward_until_clear(-3.5, bz + dz) - dz)
    fz = lay.seaward_until_clear(-17, bz - 3)
    rz = lay.seaward_until_clear(15, bz - 3)
    mz = lay.seaward_until_clear(-8, bz + 14)
    sz = lay.seaward_until_clear(0, bz + 34)
    tz = lay.seaward_until_clear(5, bz + 44)
    return {"portParking": ((-3.5, bz), 0), "portFuel": ((-17, fz), 0), "portRepair": ((15, rz), 0),
            "portSelectMission": ((-8, mz), 0), "portSos": ((0, sz), 180),
            "portStart": ((5, tz), math.degrees(math.atan2(-3.5 - 5, bz - tz)))}


def rig_points(lay):
    return {"portParking": ((13, 0), 0), "portFuel": ((-13, 4), 0), "portRepair": ((-13, -6), 0),
            "portSelectMission": ((0, 20), 0), "portSos": ((0, 40), 180), "portStart": ((10, 46), 200)}


def build_port(lay, place, pts, rng):
    style = STYLE[place["country"]]
    big = place["name"] in BIG_PORTS
    (bx, bz), _ = pts["portParking"]
    (fx, fz), _ = pts["portFuel"]
    (rx, rz), _ = pts["portRepair"]
    s = min(lay.shore(x) for x in (-20, -10, 0, 10, 20))
    back = -s - 1  # the quay front
    # Waterfront: deck along the shore, the berth's pier, fuel dock and repair slip.
    lay.add("lowBuildings", "QuayDeck", (0, 0, back - 6), 0, (9, 1, 1))
    lay.pier("lowBuildings", bx + 2.4, back - 2, bz + 6)
    lay.pier("lowBuildings", fx, back - 2, fz - 2.6, "FuelDock")
    lay.add("lowBuildings", "RefuelPoint", (fx, 0, fz))
    lay.pier("lowBuildings", rx + 2.6, back - 2, rz + 1)
    lay.add("lowBuildings", "RepairSlip", (rx, 0, back + 2.5), -90)
    lay.add("lowBuildings", "RepairPoint", (rx, 0, rz))
    # Breakwaters with lights at their heads; the right one on medium detail.
    for level, x, light in (("lowBuildings", -32, "Lighthouse"), ("mediumBuildings", 30, "LighthouseGreen")):
        head = max(bz + 16, -back * 0 + 14)
        lay.pier(level, x, back - 2, head, "Breakwater")
        lay.add(level, light, (x, 1.5, head - 1))
    # Port buildings on the quay deck.
    lay.add("lowBuildings", "Terminal", (8, 1, back - 7))
    lay.add("lowBuildings", "Warehouse0", (-8, 1, back - 7))
    lay.add("mediumBuildings", "Warehouse2", (22, 1, back - 7))
    lay.add("mediumBuildings", "Warehouse1", (-22, 1, back - 9))
    for x in (bx + 5.5, bx + 9.5) + ((bx + 13.5, 24.0) if big else ()):
        lay.add("lowBuildings" if x < bx + 10 else "highProps", "Crane%d" % (0 if big else 2), (x, 1, back - 1.2), 180)
    if big:
        lay.add("mediumBuildings", "Warehouse3", (28, 1, back - 11))
        lay.add("highBuildings", "Warehouse0", (-30, 1, back - 11))
    for i, (x, z) in enumerate(((-26, back - 3.5), (-22.5, back - 3.5), (-29, back - 7))):
        lay.add("mediumBuildings", "OilTankLarge" if i == 2 else "OilTank", (x, 1, z))
    # Moored boats and, at a few places, dolphins out in the bay.
    lay.add("mediumProps", "Tug", (bx + 5.5, 0, bz - 3))
    lay.add("mediumProps", "FishingBoat", (rx + 5, 0, back + 4), 10)
    lay.add("highProps", "SupplyVessel" if big else "FishingBoatGreen", (fx + 3.2, 0, fz - 8))
    if place["name"] in DOLPHIN_PLACES:
        lay.add("highProps", "Dolphins", (24, 0, bz + 30), 30)
    build_town(lay, place, style, back, rng)


def landmarks(name, style):
    if name == "Venice":
        return [("Campanile", 0, -6), ("Campanile", -14, -10), ("Campanile", 16, -14)]
    if name == "Istanbul":
        return [("Mosque", 0, -8), ("Minaret", -3, -5), ("Minaret", 3, -5), ("Minaret", -3, -11),
                ("Minaret", 3, -11), ("Mosque", 22, -18), ("Minaret", 19, -15), ("Minaret", 25, -15)]
    if style == "East":
        return [("Mosque", -10, -10), ("Minaret", -6.5, -7.5)]
    return [("Campanile", 10, -12)]


def build_town(lay, place, style, back, rng):
    top = back - 15
    taken = []
    for prefab, x, dz in landmarks(place["name"], style):
        if lay.land(x, top + dz, 1.5):
            lay.add("mediumBuildings", prefab, (x, 0.5, top + dz), rng.uniform(-10, 10))
            taken.append((x, top + dz))
    rows = 6 if place["name"] in BIG_PORTS else 4
    for row in range(rows):
        for col in range(-9, 10):
            x = col * 4.2 + rng.uniform(-0.8, 0.8)
            z = top - row * 4.4 + rng.uniform(-0.8, 0.8)
            if any(abs(x - tx) < 3.5 and abs(z - tz) < 3.5 for tx, tz in taken) or not lay.land(x, z, 1.4):
                continue
            tall = row >= 1 and rng.random() < (0.35 if place["name"] in BIG_PORTS else 0.12)
            prefab = "Apartment" + style if tall else "House%s%d" % (style, rng.randrange(3))
            level = "lowBuildings" if row == 0 and abs(col) < 3 else "mediumBuildings" if row < 3 else "highBuildings"
            lay.add(level, prefab, (x, 0.5, z), rng.choice((0, 90, 180, 270)) + rng.uniform(-6, 6))


def build_rig(lay, place, pts):
    lay.add("lowBuildings", "RigPlatform", (0, 0, 0))
    lay.add("lowBuildings", "Derrick", (2.5, 6.6, 2.5))
    lay.add("lowBuildings", "FlareStack", (-4.5, 6.6, 4.5), -45)
    lay.add("mediumBuildings", "Helideck", (-6.5, 6.8, -6.5))
    lay.add("mediumBuildings", "RigCrane", (5, 6.6, -5), 90)
    (px, pz), _ = pts["portParking"]
    lay.pier("lowBuildings", px - 2.4, -6, 6)
    (fx, fz), _ = pts["portFuel"]
    (rx, rz), _ = pts["portRepair"]
    lay.add("lowBuildings", "RefuelPoint", (fx, 0, fz))
    lay.add("lowBuildings", "RepairPoint", (rx, 0, rz))
    lay.add("mediumProps", "SupplyVessel", (px + 4.5, 0, -10), 5)
    if place["name"] in DOLPHIN_PLACES:
        lay.add("highProps", "Dolphins", (20, 0, 30), 60)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    places = json.load(open(os.path.join(ASSETS, "WorldMap", "places.json")))["places"]
    mask = LandMask(os.path.join(ASSETS, "WorldMap", "landmask.png"))
    port_list = []
    for place in places:
        frame = Frame(place)
        lay = Layout(place["name"], frame, mask)
        pts = rig_points(lay) if place["oilRig"] else port_points(lay)
        for key, ((lx, lz), _) in pts.items():
            if not lay.clear(lx, lz):
                raise SystemExit("%s: %s is not in clear water" % (place["name"], key))
        rng = random.Random(place["name"])
        (build_rig if place["oilRig"] else lambda l, p, q: build_port(l, p, q, rng))(lay, place, pts)
        position = transform((frame.x, 0, frame.z), frame.yaw)
        settings = {"portName": place["name"], "portPosition": position}
        for key, ((lx, lz), yaw) in pts.items():
            settings[key] = transform((lx, 0, lz), yaw)
        settings["oilRig"] = place["oilRig"]
        settings["country"] = place["country"]
        port_list.append(settings)
        write(os.path.join(ASSETS, "PortFiles", place["name"] + ".json"),
              dict({"name": place["name"], "portPosition": position}, **lay.lists))
    write(os.path.join(ASSETS, "PortProperties.json"), {"portList": port_list})
    for name, body in templates.all_templates().items():
        write(os.path.join(ASSETS, "Buildings", name + ".json"), dict({"name": name}, **body))
    write(os.path.join(ASSETS, "ParkingSpaces", "ParkingSpot.json"), templates.parking_spot())
    write(os.path.join(ASSETS, "Utils", "SelectMissionPoint.json"), templates.select_mission_point())
    print("wrote %d places" % len(port_list))


if __name__ == "__main__":
    sys.exit(main())
