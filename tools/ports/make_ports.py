#!/usr/bin/env python3
"""Writes assets/PortProperties.json, assets/PortFiles/<Place>.json (one layout per place),
assets/Buildings/*.json and the berth and mission markers, from assets/WorldMap/places.json
and the land raster. Deterministic; run from anywhere:  python3 tools/ports/make_ports.py

Each place's frame has +z pointing out to sea (its seawardYaw) and +x to the right of it. A port is laid
out in a frame turned to follow the drawn coast behind the place: quay, sheds and town on the land,
breakwaters enclosing a basin with the berth, fuel dock and repair slip; the mission, rescue and start
points lie outside its mouth in open water."""
import json
import math
import os
import random
import sys

from coast import Coast
from landmask import LandMask
import templates

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
MIN_CLEARANCE = 22.0  # open water the game asks of the start, rescue and mission points (20)
BERTH_CLEARANCE = 8.0  # inside the basin: room for a ship 8 long and 1.5 wide to turn (the game asks 6)
# A ship comes in along its berth's line with half a unit of water either side of the widest
# hull (1.62): the pier beside it (3 wide) stands clear of that lane.
PIER_OFFSET = 3.4
INNER_POINTS = {"portParking", "portFuel", "portRepair"}
BIG_PORTS = {"Barcelona", "Valencia", "Alexandria", "Istanbul", "Athens", "Rome", "Izmir", "Thessaloniki",
             "Algiers", "Beirut", "TelAviv", "Malaga", "Palermo", "Tunis"}
DOLPHIN_PLACES = {"Palma", "Split", "Kavala", "Crete", "Nice", "Larnaca", "Callisto"}
STYLE = {"Italy": "West", "Spain": "West", "France": "West", "Greece": "Greek", "Oriental": "East", "None": "West"}
HOUSE_TONES, APARTMENT_TONES = templates.HOUSE_TONES, templates.APARTMENT_TONES
TREES = {"West": ("Cypress", "UmbrellaPine", "Palm"), "Greek": ("Cypress", "Olive", "Cypress"),
         "East": ("Palm", "Palm", "Olive")}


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
    return {"position": vec(*p), "rotation": vec(0, round(yaw % 360, 3), 0), "scale": vec(*scale)}


class Harbour:
    """One place's layout, worked out in its harbour frame: the origin on the drawn coastline behind the
    place, +x along the coast, +z out to sea. Everything is written back in the place's own frame."""

    def __init__(self, place, mask, coast):
        self.name, self.frame, self.mask, self.coast = place["name"], Frame(place), mask, coast
        self.lists = {k: [] for k in ("lowBuildings", "mediumBuildings", "highBuildings",
                                      "lowProps", "mediumProps", "highProps")}
        self.turn, self.origin = 0.0, (0.0, 0.0)
        if not place["oilRig"]:  # a rig keeps the place's own frame
            self._fit_coast()

    # Frames ------------------------------------------------------------------------------------
    def _fit_coast(self):
        """Turns the frame so its x axis runs along the coast behind the place, sliding it sideways when
        the shore straight behind is missing (a strait's mouth) or ragged."""
        best = None
        for shift in (0, -15, 15, -30, 30, -45, 45):
            pts = []
            for u in range(shift - 36, shift + 37, 4):
                v = next((v for v in range(40, -70, -1) if self.coast.is_land(*self.frame.world(u, v))), None)
                if v is not None:
                    pts.append((u, v))
            if len(pts) < 8:
                continue
            mu = sum(u for u, _ in pts) / len(pts)
            mv = sum(v for _, v in pts) / len(pts)
            slope = sum((u - mu) * (v - mv) for u, v in pts) / sum((u - mu) ** 2 for u, _ in pts)
            spread = sum((v - mv - slope * (u - mu)) ** 2 for u, v in pts) / len(pts)
            score = len(pts) * 4 - math.sqrt(spread) - abs(shift) * 0.25
            if best is None or score > best[0]:
                best = (score, shift, slope, mv + slope * (shift - mu))
        if best is None:
            self.origin = (0.0, -20.0)
            return
        _, shift, slope, v0 = best
        theta = max(-45.0, min(45.0, math.degrees(math.atan(slope))))
        self.turn = -theta
        self.origin = (float(shift), v0)

    def local(self, hx, hz):
        t = math.radians(-self.turn)
        return (self.origin[0] + hx * math.cos(t) - hz * math.sin(t), self.origin[1] + hx * math.sin(t) + hz * math.cos(t))

    def world(self, hx, hz):
        return self.frame.world(*self.local(hx, hz))

    # Questions about the ground ----------------------------------------------------------------
    def land(self, hx, hz, half=1.0):
        return all(self.coast.is_land(*self.world(hx + dx, hz + dz))
                   for dx in (-half, 0, half) for dz in (-half, 0, half))

    def wet(self, hx, hz, half=0.0):
        return not any(self.coast.is_land(*self.world(hx + dx, hz + dz))
                       for dx in (-half, 0, half) for dz in (-half, 0, half))

    def clear(self, hx, hz, margin):
        """Navigable by the game's land mask, and water on the drawn map too."""
        wx, wz = self.world(hx, hz)
        return (not self.mask.is_land(wx, wz) and self.mask.distance_to_land(wx, wz, margin + 1) >= margin
                and self.wet(hx, hz, 2.5))

    def coast_z(self, hx):
        """Where the land begins along the line x = hx, coming in from the sea."""
        return next((float(z) for z in range(50, -90, -1) if self.coast.is_land(*self.world(hx, z))), -90.0)

    # Writing -----------------------------------------------------------------------------------
    def add(self, level, prefab, p, yaw=0.0, scale=(1, 1, 1)):
        lx, lz = self.local(p[0], p[2])
        self.lists[level].append({"transform": transform((lx, p[1], lz), yaw + self.turn, scale),
                                  "prefabName": prefab})

    def point(self, hx, hz, yaw=0.0):
        return (self.local(hx, hz), yaw + self.turn)

    def along(self, level, prefab, a, b, length=10, overlap=0.0):
        """A straight piece from a to b (its mesh runs along x, `length` long)."""
        dx, dz = b[0] - a[0], b[1] - a[1]
        span = math.hypot(dx, dz) + overlap
        self.add(level, prefab, ((a[0] + b[0]) / 2, 0, (a[1] + b[1]) / 2), math.degrees(math.atan2(-dz, dx)),
                 (span / length, 1, 1))


class Basin:
    """Where the harbour's working pieces go, in the harbour frame."""

    def __init__(self, h):
        self.h = h
        centre = [h.coast_z(x) for x in range(-30, 31, 3)]
        median = sorted(centre)[len(centre) // 2]
        self.front = min(max(centre), median + 6)  # the quay's face
        self.berth = self.out(-4.0, self.front + 7, BERTH_CLEARANCE, (-4, 0, 4), "berth")
        self.fuel = self.out(-18.0, self.front + 6, BERTH_CLEARANCE, (0,), "fuel dock")
        self.repair = self.out(16.0, self.front + 7, BERTH_CLEARANCE, (0,), "repair point")
        self.mouth = max(self.berth[1] + 4, self.fuel[1] + 2, self.repair[1] + 2) + 12
        # Outside the mouth the points head along the place's own bearing to open sea (place frame).
        lx, lz = h.local(1, self.mouth + 12)
        self.mission = self.seaward(lx, lz, "mission point")
        self.sos = self.seaward(self.mission[0] - 2, self.mission[1] + 14, "rescue point")
        self.start = self.seaward(self.mission[0] + 4, self.mission[1] + 22, "start")

    def out(self, x, z, margin, offsets, what):
        """The first spot out from (x, z) with water enough; sideways too where the coast bends across."""
        for dx in (0, -8, 8, -16, 16, -24, 24, -36, 36, -48, 48):
            def test(zz):
                return all(self.h.clear(x + dx, zz + d, margin) for d in offsets)
            found = next((zz for zz in range(int(z), int(z) + 160) if test(zz)), None)
            if found is not None:
                return (x + dx, float(found))
        raise SystemExit("%s: no water for the %s" % (self.h.name, what))

    def seaward(self, lx, lz, what):
        frame, mask = self.h.frame, self.h.mask
        for step in range(200):
            wx, wz = frame.world(lx, lz + step)
            if (not mask.is_land(wx, wz) and mask.distance_to_land(wx, wz, MIN_CLEARANCE + 1) >= MIN_CLEARANCE
                    and not self.h.coast.is_land(wx, wz)):
                return (lx, lz + step)
        raise SystemExit("%s: no open water for the %s" % (self.h.name, what))

    def deck_depth(self, x):
        """How far inland the quay deck reaches at x: over the water up to the quay face, 8 onto land."""
        behind = min(self.h.coast_z(x + d) for d in (-4, 0, 4))
        return max(8.0, min(22.0, self.front - behind + 7))

    def back(self, x):
        """The first free land behind the quay (or behind the shore outside it)."""
        if abs(x) <= 30:
            piece = min(25.0, max(-25.0, 10 * math.floor((x + 30) / 10) - 25))
            return self.front - self.deck_depth(piece) - 1.5
        return self.h.coast_z(x) - 3


def port_points(h, basin):
    (bx, bz), (fx, fz), (rx, rz) = basin.berth, basin.fuel, basin.repair
    (mx, mz), (sx, sz), (tx, tz) = basin.mission, basin.sos, basin.start
    # Berths face the quay, so a ship comes in bow first from the harbour mouth; a new
    # game's ship starts facing the job board's marker, the first thing it sails into.
    return {"portParking": h.point(bx, bz, 180.0), "portFuel": h.point(fx, fz), "portRepair": h.point(rx, rz),
            "portSelectMission": ((mx, mz), 0), "portSos": ((sx, sz), 180),
            "portStart": ((tx, tz), math.degrees(math.atan2(mx - tx, mz - tz)))}


def rig_points(lay):
    # The berth faces away from the start and mission points, so the lane into it opens
    # on the side a ship arrives from at the start of a game.
    return {"portParking": ((13, 0), 180), "portFuel": ((-13, 4), 0), "portRepair": ((-13, -6), 0),
            "portSelectMission": ((0, 20), 0), "portSos": ((0, 40), 180), "portStart": ((10, 46), 200)}


def build_waterfront(h, b, big):
    (bx, bz), (fx, fz), (rx, rz) = b.berth, b.fuel, b.repair
    front = b.front
    for x in range(-25, 26, 10):  # the quay deck, 10 wide pieces following the shore behind it
        depth = b.deck_depth(x)
        if depth >= 22:
            continue  # no shore near enough to build out from
        h.add("lowBuildings", "QuayDeck", (x, 0, front - depth / 2), 0, (1.02, 1, depth / 14))
    h.along("lowBuildings", "Pier", (bx + PIER_OFFSET, front - 1), (bx + PIER_OFFSET, bz + 5))
    h.along("lowBuildings", "FuelDock", (fx, front - 1), (fx, fz - 2.6))
    h.add("lowBuildings", "RefuelPoint", (fx, 0, fz))
    h.add("lowBuildings", "RepairSlip", (rx + 5, 0, front + 2.5), -90)
    h.add("lowBuildings", "RepairPoint", (rx, 0, rz))
    # Two breakwaters curving in to a mouth; red light to port coming in, green to starboard.
    e = b.mouth
    for side, head, light in ((-1, (-12, e + 1), "LighthouseGreen"), (1, (14, e + 6), "Lighthouse")):
        x = 34 * side
        root = max(min(h.coast_z(x) - 3, e - 11), front - 25)
        bend = (x, e - 10 + 4 * (side > 0))
        elbow = (27 * side, e - 2 + 5 * (side > 0))
        arm = [(x, root), bend, elbow, head]
        for a, c in zip(arm, arm[1:]):
            h.along("lowBuildings", "Breakwater", a, c, overlap=2.5)
        h.add("lowBuildings", light, (head[0] - side * 0.8, 1.5, head[1]))
    # Sheds, terminal and tanks on the quay; gantry cranes where the container ships call.
    h.add("lowBuildings", "Terminal", (bx - 2, 1, front - 4.5))
    h.add("lowBuildings", "Warehouse0", (9, 1, front - 5))
    h.add("mediumBuildings", "Warehouse2", (21, 1, front - 5.5))
    h.add("mediumBuildings", "Warehouse1", (-12, 1, front - 6.5))
    if big:
        h.add("mediumBuildings", "Warehouse3", (9, 1, front - 9.5))
        h.add("highBuildings", "Warehouse0", (21, 1, front - 10))
    for i, (x, z) in enumerate(((-24, front - 3.5), (-27.5, front - 3.5), (-26, front - 8))):
        h.add("mediumBuildings", "OilTankLarge" if i == 2 else "OilTank", (x, 1, z))
    cranes = (3.5, 7.5, 11.5) if big else (5.0,)
    for i, x in enumerate(cranes):
        h.add("lowBuildings" if i < 2 else "mediumBuildings", "Crane%d" % (0 if big else 2), (x, 1, front - 1.6))
    # Moored boats.
    h.add("mediumProps", "Tug", (bx + PIER_OFFSET + 3, 0, front + 4.5), 4)
    h.add("mediumProps", "FishingBoat", (rx + 9, 0, front + 3.5), 8)
    h.add("highProps", "FishingBoatGreen", (-29.5, 0, e - 18), -4)
    h.add("highProps", "FishingBoat", (-29.5, 0, e - 23), 3)
    h.add("highProps", "SupplyVessel" if big else "FishingBoatGreen", (27, 0, front + 7), 2)


def landmarks(name, style):
    if name == "Venice":
        return [("Campanile", 6, 2), ("Campanile", -20, 3), ("Campanile", 24, 4)]
    if name == "Istanbul":
        return [("Mosque", 4, 3), ("Minaret", 0.5, 1.5), ("Minaret", 7.5, 1.5), ("Minaret", 0.5, 4.5),
                ("Minaret", 7.5, 4.5), ("Mosque", -24, 5), ("Minaret", -27.5, 4), ("Minaret", -20.5, 4)]
    if style == "East":
        return [("Mosque", -10, 3), ("Minaret", -13.5, 1.5)]
    return [("Campanile", 12, 3)]


def build_town(h, b, place, style, big, rng):
    """Streets of houses and blocks behind the quay, climbing whatever slope the land has."""
    taken = []
    for prefab, x, row in landmarks(place["name"], style):
        z = b.back(x) - 2 - row * 4.4
        spot = next(((x, z - d) for d in range(0, 30, 2) if h.land(x, z - d, 2.2)), None)
        if spot:
            h.add("mediumBuildings", prefab, (spot[0], 0.5, spot[1]), rng.uniform(-8, 8))
            taken.append(spot)
    rows = 9 if big else 6
    tall = 0.3 if big else 0.08
    for col in range(-11, 12):
        x0 = col * 4.2
        if abs(x0 - (b.berth[0] - 2)) < 2:  # the street up from the terminal
            continue
        z0 = b.back(x0) - 2
        for row in range(rows):
            x = x0 + rng.uniform(-0.7, 0.7)
            z = z0 - row * 4.4 + rng.uniform(-0.7, 0.7)
            if rng.random() < 0.07 or any(abs(x - tx) < 4 and abs(z - tz) < 4 for tx, tz in taken):
                continue
            if not h.land(x, z, 1.6):
                continue
            apartment = rng.random() < tall * (1.4 if row < 3 else 0.7)
            prefab = ("Apartment%s%d" % (style, rng.randrange(APARTMENT_TONES)) if apartment
                      else "House%s%d" % (style, rng.randrange(HOUSE_TONES)))
            level = ("lowBuildings" if row < 2 and abs(col) < 5 else
                     "mediumBuildings" if row < 5 and abs(col) < 9 else "highBuildings")
            yaw = (rng.choice((0, 0, 0, 90, 180)) + rng.uniform(-5, 5))
            h.add(level, prefab, (x, 0.5, z), yaw)
            if rng.random() < 0.22 and h.land(x + 2.2, z + 1.6, 0.5):
                h.add("highProps" if row > 1 else "mediumProps", rng.choice(TREES[style]), (x + 2.2, 0.5, z + 1.6),
                      rng.uniform(0, 360))


def build_port(h, place, rng):
    style = STYLE[place["country"]]
    big = place["name"] in BIG_PORTS
    basin = Basin(h)
    build_waterfront(h, basin, big)
    if place["name"] in DOLPHIN_PLACES:
        h.add("highProps", "Dolphins", (30, 0, basin.mouth + 22), 30)
    build_town(h, basin, place, style, big, rng)
    return basin


def build_rig(lay, place, pts):
    lay.add("lowBuildings", "RigPlatform", (0, 0, 0))
    lay.add("lowBuildings", "Derrick", (2.5, 6.6, 2.5))
    lay.add("lowBuildings", "FlareStack", (-4.5, 6.6, 4.5), -45)
    lay.add("mediumBuildings", "Helideck", (-6.5, 6.8, -6.5))
    lay.add("mediumBuildings", "RigCrane", (5, 6.6, -5), 90)
    (px, pz), _ = pts["portParking"]
    lay.along("lowBuildings", "Pier", (px - PIER_OFFSET, -6), (px - PIER_OFFSET, 6))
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


def clear_enough(frame, mask, key, lx, lz):
    margin = BERTH_CLEARANCE if key in INNER_POINTS else MIN_CLEARANCE
    wx, wz = frame.world(lx, lz)
    return not mask.is_land(wx, wz) and mask.distance_to_land(wx, wz, margin + 1) >= margin


def main():
    places = json.load(open(os.path.join(ASSETS, "WorldMap", "places.json")))["places"]
    polygons = json.load(open(os.path.join(ASSETS, "WorldMap", "land.json")))["polygons"]
    mask = LandMask(os.path.join(ASSETS, "WorldMap", "landmask.png"))
    port_list = []
    for place in places:
        frame = Frame(place)
        coast = Coast(polygons, frame.x, frame.z)
        lay = Harbour(place, mask, coast)
        rng = random.Random(place["name"])
        if place["oilRig"]:
            pts = rig_points(lay)
            build_rig(lay, place, pts)
        else:
            pts = port_points(lay, build_port(lay, place, rng))
        for key, ((lx, lz), _) in pts.items():
            if not clear_enough(frame, mask, key, lx, lz):
                raise SystemExit("%s: %s is not in clear water" % (place["name"], key))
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
