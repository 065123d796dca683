"""The building templates under assets/Buildings/ and the two marker templates."""

HOUSE_TONES = 5
APARTMENT_TONES = 2


# Dark buildings share one material, so the voyage lights every window at dusk at once.
SHARED_BUILDINGS = {"file": "Materials/Buildings"}


def lit(emission=0.0):
    if emission == 0.0:
        return SHARED_BUILDINGS
    return {"shader": "Lit", "colors": [{"name": "_Color", "value": [1, 1, 1, 1]}],
            "floats": [{"name": "_Emission", "value": emission}, {"name": "_MKGlowTexStrength", "value": 0},
                       {"name": "_Shininess", "value": 10}]}


def mesh(key, emission=0.0):
    return [{"type": "MeshFilter", "mesh": "gen:building?" + key}, {"type": "MeshRenderer", "materials": [lit(emission)]}]


def on_land(key, footprint, min_height=1.0):
    return {"layer": "Harbor", "components": mesh(key) + [
        {"type": "GroundAnchor", "footprint": list(footprint), "minHeight": min_height}]}


def in_water(key, size, center):
    return {"layer": "Harbor", "components": mesh(key) + [
        {"type": "BoxCollider", "center": list(center), "size": list(size)}]}


def afloat(key, components=()):
    return {"layer": "Harbor", "components": mesh(key) + list(components)}


RING_GLOW = ([1, 0.45, 0.05, 1], [0.1, 0.5, 1, 1], [0.1, 1, 0.3, 1])  # refuel, repair, job board


def ring(tone, emission, extra=()):
    """A marker ring whose lamps glow in its own colour (white glow reads as wave foam)."""
    material = {"shader": "Lit", "colors": [{"name": "_Color", "value": [1, 1, 1, 1]},
                                            {"name": "_EmisColor", "value": RING_GLOW[tone]}],
                "floats": [{"name": "_Emission", "value": emission}, {"name": "_MKGlowTexStrength", "value": 0},
                           {"name": "_Shininess", "value": 10}]}
    return [{"type": "MeshFilter", "mesh": "gen:building?kind=ring&r=2&tone=%d" % tone},
            {"type": "MeshRenderer", "materials": [material]}] + list(extra)


def service_point(kind, tone):
    return {"layer": "Harbor", "components": ring(tone, 0.8) + [{"type": "ServicePoint", "pointType": kind}]}


def flare():
    return {"layer": "Harbor", "components": mesh("kind=flareboom&l=9"), "children": [{
        "name": "Flame", "position": [0, 4.6, 9],
        "components": [{"type": "ParticleSystem", "emissionRate": 22, "startLifetime": 0.8, "startSpeed": 2.6,
                        "startSize": 1.5, "endSizeScale": 0.35, "startColor": [1, 0.62, 0.2, 0.5],
                        "endColor": [0.85, 0.18, 0.03, 0], "shapeAngle": 12, "maxParticles": 40,
                        "material": {"shader": "Additive", "textures": [{"name": "_MainTex", "value": "gen:softcircle"}],
                                     "colors": [{"name": "_TintColor", "value": [1, 0.8, 0.6, 1]}]}},
                       {"type": "Light", "lightType": "Point", "color": [1, 0.6, 0.25, 1], "intensity": 1.5,
                        "range": 25}]}]}


def dolphins():
    pods = [(-1.2, 0.0, 0.0), (0.6, 0.9, 0.25), (1.4, -0.8, 0.5)]
    children, curves = [], []
    for i, (x, z, delay) in enumerate(pods):
        name = "Dolphin%d" % i
        children.append({"name": name, "position": [x, -1.5, z], "components": mesh("kind=dolphin")})
        t0, t1, t2 = delay, delay + 0.7, delay + 1.4
        curves += [
            {"path": name, "property": "localPosition.y", "keys": [[0, -1.5], [t0, -1.0], [t1, 0.9], [t2, -1.0], [2.2, -1.5]]},
            {"path": name, "property": "localPosition.z", "keys": [[0, z - 1.5], [t2, z + 1.5], [2.2, z + 1.8]]},
            {"path": name, "property": "localEulerAngles.x", "keys": [[0, -35], [t0, -35], [t2, 40], [2.2, 40]]},
        ]
    return {"layer": "Harbor", "components": [
        {"type": "Animator", "defaultState": "Idle", "updateMode": "Normal",
         "states": [{"name": "Idle"}, {"name": "Jump", "duration": 2.2, "next": "Idle", "curves": curves}]},
        {"type": "SeaAnimalsController"}], "children": children}


def vessel(kind, length, tone):
    return afloat("kind=%s&l=%g&tone=%d" % (kind, length, tone), [{"type": "BotController"}])


def all_templates():
    t = {
        "QuayDeck": in_water("kind=quay&l=10&w=14", [10, 4, 14], [0, -0.5, 0]),
        "Pier": in_water("kind=quay&l=10&w=3", [10, 4, 3], [0, -0.5, 0]),
        "FuelDock": in_water("kind=fueldock&l=10&w=2.5", [10, 4, 2.5], [0, -0.5, 0]),
        "RepairSlip": in_water("kind=slip&l=8&w=3.5", [8, 3, 3.5], [0, -0.5, 0]),
        "Breakwater": in_water("kind=breakwater&l=10&w=3", [10, 5, 4], [0, -1, 0]),
        "Lighthouse": afloat("kind=lighthouse&h=2.4&style=red"),
        "LighthouseGreen": afloat("kind=lighthouse&h=2.2&style=green"),
        "Terminal": on_land("kind=terminal&l=6&w=2.4&h=1.6", (6, 2.4)),
        "OilTank": on_land("kind=tank&r=1.2&h=1.4", (2.4, 2.4)),
        "OilTankLarge": on_land("kind=tank&r=1.8&h=1.8", (3.6, 3.6)),
        "Campanile": on_land("kind=campanile&h=6", (1, 1), 0.5),
        "Mosque": on_land("kind=mosque&l=4", (4, 4), 0.5),
        "Minaret": on_land("kind=minaret&h=5", (0.6, 0.6), 0.5),
        # Ships go round the legs, not between them.
        "RigPlatform": in_water("kind=platform&size=12&deck=5", [10.7, 4, 10.7], [0, 0, 0]),
        "Derrick": afloat("kind=derrick&h=7"),
        "FlareStack": flare(),
        "Helideck": afloat("kind=helideck&size=4"),
        "Tug": vessel("tug", 3, 1),
        "SupplyVessel": vessel("supply", 6, 1),
        "FishingBoat": vessel("fishing", 2.4, 0),
        "FishingBoatGreen": vessel("fishing", 2.6, 2),
        "Dolphins": dolphins(),
        "RefuelPoint": service_point("Refuel", 0),
        "RepairPoint": service_point("Repair", 1),
    }
    for i, (l, w, h) in enumerate([(5, 2.5, 1.4), (4, 2.2, 1.2), (6, 3, 1.6), (4.5, 2.4, 1.3)]):
        t["Warehouse%d" % i] = on_land("kind=warehouse&l=%g&w=%g&h=%g&tone=%d" % (l, w, h, i), (l, w))
    for i in range(3):
        t["Crane%d" % i] = afloat("kind=crane&h=3.6&span=1.6&tone=%d" % i)
    sizes = [(1.6, 1.3, 1.0), (1.9, 1.5, 1.3), (1.4, 1.2, 0.9), (2.2, 1.4, 1.5), (1.7, 1.6, 1.1)]
    for style in ("West", "Greek", "East"):
        for i, (l, w, h) in enumerate(sizes[:HOUSE_TONES]):
            t["House%s%d" % (style, i)] = on_land("kind=house&l=%g&w=%g&h=%g&style=%s&tone=%d" % (
                l, w, h, style.lower(), i), (l, w), 0.5)
        for i in range(APARTMENT_TONES):
            t["Apartment%s%d" % (style, i)] = on_land("kind=apartment&l=2.6&w=1.8&h=%g&style=%s&tone=%d" % (
                3 - i * 0.6, style.lower(), i * 2 + 1), (2.6, 1.8), 0.5)
    for name, key in (("Cypress", "kind=cypress&h=1.8"), ("UmbrellaPine", "kind=umbrellapine&h=1.6"),
                      ("Palm", "kind=palm&h=2.2"), ("Olive", "kind=olive&h=0.9")):
        t[name] = {"layer": "Harbor", "components": mesh(key) + [
            {"type": "GroundAnchor", "footprint": [0.4, 0.4], "minHeight": 0.5}]}
    t["RigCrane"] = afloat("kind=crane&h=2.6&span=1&tone=2")
    return t


def parking_spot():
    """The berth marker, built for a ship 8 long and 1.5 wide. Its trigger volumes run
    along z (the floor points the way in); the drawing runs along x under a holder
    turned a quarter round, so the two holders scale crosswise. The outline is a little
    larger than the ship; the walls lie just outside it."""
    length, beam, wall = 10.0, 2.4, 0.5

    def volume(name, center, size, kind="ColliderHit"):
        return {"name": name, "layer": "Parking", "position": list(center), "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": list(size)}, {"type": kind}]}

    def drawn(name, part, material):
        return {"name": name, "layer": "Parking", "components": [
            {"type": "MeshFilter", "mesh": "gen:berth?part=" + part}, {"type": "MeshRenderer", "materials": [material]}]}

    off_x, off_z = (beam + wall) / 2, (length + wall) / 2
    walls = [("WallPort", (-off_x, 0, 0), (wall, 1, length + 2 * wall)),
             ("WallStarboard", (off_x, 0, 0), (wall, 1, length + 2 * wall)),
             ("WallBow", (0, 0, off_z), (beam, 1, wall)),
             ("WallStern", (0, 0, -off_z), (beam, 1, wall))]
    colliders = {"name": "Colliders", "layer": "Parking", "children": [
        volume("Floor", (0, 0, 0), (beam, 1, length))] + [volume(*w) for w in walls]}
    glow = {"shader": "Additive", "colors": [{"name": "_TintColor", "value": [0.85, 0.92, 1, 1]}]}
    graphics = {"name": "Graphics", "layer": "Parking", "rotation": [0, -90, 0], "children": [
        drawn("Paint", "paint", lit(0.6)), drawn("Posts", "posts", lit(2.5)), drawn("Glow", "glow", glow)]}
    return {"name": "ParkingSpot", "layer": "Parking", "components": [
        {"type": "ParkingScript", "floor": "Colliders/Floor", "walls": ["Colliders/" + w[0] for w in walls],
         "collidersHolder": "Colliders", "graphicHolder": "Graphics",
         "defaultBoatWidth": 8, "defaultBoatHeight": 1.5},
        {"type": "BerthLights", "glow": "Graphics/Glow", "lamps": "Graphics/Posts"}],
        "children": [colliders, graphics]}


def select_mission_point():
    # The job board's ring is the one a player looks for on arrival: brighter, and breathing.
    return {"name": "SelectMissionPoint", "layer": "Harbor", "components": ring(2, 1.2, [
        {"type": "MarkerGlow", "low": 0.7, "high": 1.8, "pulseSeconds": 1.4},
        {"type": "ServicePoint", "pointType": "SelectMission", "sphereRadius": 2}])}
