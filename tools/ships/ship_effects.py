"""What a ship does as it sails, for the visual templates: wake, bow waves, funnel and
damage smoke, sparks, the anchors with their animation, chains and splashes, and for the
cruise ship that can be sunk the debris that floats up. Sizes follow the ship."""

# The cruise ship whose sinking is staged with debris.
SINKING_SHIP = "Cruise_Ship_6"
ANCHOR_DROP = 2.2  # seconds from the hawse to the sea bed


def r(value):
    return round(value, 4)


def gradient(keys):
    return {"keys": [{"time": round(h / 24, 4), "color": list(c) + [1]} for h, c in keys]}


# White water by day, dimmed with the light at night, greyer in a squall.
FOAM_DAY = [(0, (0.3, 0.33, 0.4)), (5, (0.3, 0.33, 0.4)), (6.8, (0.95, 0.82, 0.74)), (9, (1, 1, 1)),
            (18.5, (1, 1, 1)), (20.4, (0.95, 0.74, 0.62)), (21.5, (0.3, 0.33, 0.4)), (24, (0.3, 0.33, 0.4))]
FOAM_STORM = [(h, tuple(v * 0.72 for v in c)) for h, c in FOAM_DAY]
FOAM_COLOUR = {"type": "ParticleColor", "particleColor": gradient(FOAM_DAY),
               "particleStormColor": gradient(FOAM_STORM), "blendingColor": True}


def particles(name, position, material_shader="Transparent", lit_by_day=False, **fields):
    material = {"shader": material_shader, "textures": [{"name": "_MainTex", "value": "gen:softcircle"}]}
    components = [dict({"type": "ParticleSystem"}, **fields, material=material)]
    if lit_by_day:
        components.append(FOAM_COLOUR)
    return {"name": name, "position": [r(v) for v in position], "components": components}


def camera_clearance(ship):
    """Below High quality the wake and funnel smoke are not drawn this near the eye: round the
    chase camera their puffs pile up (most of all while the ship lies stopped) into screens of
    blended haze that a software rasteriser can't afford."""
    return r(ship["beam"] * 6)


def wakes(ship):
    length, beam = ship["length"], ship["beam"]
    stern = -0.5 * length
    foam = dict(startColor=[0.95, 0.97, 1, 0.7], endColor=[0.9, 0.95, 1, 0], simulationSpace="World", shapeAngle=70,
                lit_by_day=True)
    return [
        particles("TrailMain", (0, 0.02, stern), emissionRate=60, startLifetime=5, startSpeed=0.15,
                  startSize=r(beam * 0.5), endSizeScale=2.6, shapeRadius=r(beam * 0.4), maxParticles=300,
                  leanNearClip=camera_clearance(ship), **foam),
        particles("Trail", (0, 0.02, stern + 0.1 * length), emissionRate=30, startLifetime=7, startSpeed=0.3,
                  startSize=r(beam * 0.35), endSizeScale=3.5, shapeRadius=r(beam * 0.9), maxParticles=200,
                  leanNearClip=camera_clearance(ship), **foam),
    ], [particles(f"BowWave{side}", (sign * beam * 0.45, 0.02, 0.42 * length), emissionRate=25, startLifetime=1.6,
                  startSpeed=0.4, startSize=r(beam * 0.25), endSizeScale=2.2, shapeRadius=r(beam * 0.15),
                  maxParticles=60, **foam) for side, sign in (("Port", -1), ("Starboard", 1))]


def smokes(ship, funnel_y, funnel_z):
    beam = ship["beam"]
    funnel = particles("FunnelSmoke", (0, funnel_y, funnel_z), emissionRate=14, startLifetime=4, startSpeed=0.5,
                       startSize=r(beam * 0.18), endSizeScale=4, startColor=[0.42, 0.42, 0.44, 0.5],
                       endColor=[0.6, 0.6, 0.62, 0], simulationSpace="World", shapeAngle=12, maxParticles=60,
                       leanNearClip=camera_clearance(ship), lit_by_day=True)
    damage = particles("DamageSmoke", (0, ship["freeboard"] + 0.05, 0.1 * ship["length"]), emissionRate=20,
                       startLifetime=5, startSpeed=0.6, startSize=r(beam * 0.3), endSizeScale=4.5,
                       startColor=[0.06, 0.06, 0.06, 0.75], endColor=[0.2, 0.2, 0.2, 0], simulationSpace="World",
                       shapeAngle=15, shapeRadius=r(beam * 0.3), maxParticles=120)
    return funnel, damage


def sparks(ship):
    s = particles("Sparks", (0, 0, 0), material_shader="Additive", emissionRate=90, startLifetime=0.5,
                  startSpeed=r(0.35 * ship["beam"] + 0.6), startSize=0.05, endSizeScale=0.3,
                  startColor=[1, 0.8, 0.35, 1], endColor=[1, 0.3, 0.05, 0], gravityModifier=0.35, shapeAngle=60,
                  simulationSpace="World", maxParticles=60)
    s["active"] = False
    return s


def anchors(ship):
    """An anchor hangs in each hawse at the bow; the animation lowers both into the sea,
    tells the moment they meet it, and heaves them up again."""
    length, beam, top = ship["length"], ship["beam"], ship["freeboard"]
    hawse_y, z = top * 0.78, 0.38 * length
    depth = hawse_y + ship["draft"] + 0.6
    splash_at = r(ANCHOR_DROP * hawse_y / depth)  # linear fall: when the head passes the waterline
    head = {"type": "MeshFilter", "mesh": f"gen:box?x={r(beam * 0.06)}&y={r(beam * 0.09)}&z={r(beam * 0.03)}"}
    metal = {"type": "MeshRenderer", "materials": [{"name": "Anchor", "shader": "Lit",
                                                    "colors": [{"name": "_Color", "value": [0.16, 0.16, 0.17, 1]}]}]}
    sides, curves_down, curves_up, splashes = [], [], [], []
    for side, sign in (("Port", -1), ("Starboard", 1)):
        x = sign * (beam * 0.5 + 0.01)
        sides.append({"name": f"{side}Anchor", "position": [r(x), r(hawse_y), r(z)], "components": [],
                      "children": [{"name": "Head", "components": [head, metal]}]})
        curves_down.append({"path": f"{side}Anchor/Head", "property": "localPosition.y",
                            "keys": [[0, 0], [ANCHOR_DROP, r(-depth)]], "ease": "linear"})
        curves_up.append({"path": f"{side}Anchor/Head", "property": "localPosition.y",
                          "keys": [[0, r(-depth)], [ANCHOR_DROP, 0]], "ease": "linear"})
        splash = particles(f"{side}AnchorSplash", (x, 0.03, z), emissionRate=160, startLifetime=0.9,
                           startSpeed=r(0.25 * beam + 0.5), startSize=r(beam * 0.12), endSizeScale=2.2,
                           startColor=[0.95, 0.97, 1, 0.85], endColor=[0.9, 0.95, 1, 0], gravityModifier=0.25,
                           shapeAngle=25, looping=False, duration=0.45, simulationSpace="World", maxParticles=90,
                           lit_by_day=True)
        splash["active"] = False
        splashes.append(splash)
    animator = {"type": "Animator", "defaultState": "Up", "updateMode": "Normal",
                "states": [{"name": "Up"},
                           {"name": "Drop", "duration": ANCHOR_DROP, "next": "Down", "curves": curves_down,
                            "events": [{"time": splash_at, "function": "AnchorTrigger"}]},
                           {"name": "Down"},
                           {"name": "Lift", "duration": ANCHOR_DROP, "next": "Up", "curves": curves_up}],
                "transitions": [{"trigger": "Drop", "to": "Drop"}, {"trigger": "Lift", "to": "Lift"}]}
    rig = {"name": "Anchors", "components": [animator, {"type": "AnchorAnimationTrigger"}], "children": sides}
    chain = lambda name: {"name": name, "components": [{"type": "LineRenderer", "width": r(beam * 0.025),
                                                         "color": [0.2, 0.19, 0.18, 1], "useWorldSpace": True,
                                                         "material": {"shader": "Unlit"}}]}
    return rig, [chain("PortChain"), chain("StarboardChain")], splashes


def debris(ship):
    """Crates, deck chairs, a lifebuoy and a raft, spread round the hull."""
    length, beam = ship["length"], ship["beam"]
    kinds = [("Crate", "gen:box?x=0.12&y=0.08&z=0.12", [0.55, 0.38, 0.2, 1]),
             ("Chair", "gen:box?x=0.16&y=0.03&z=0.07", [0.9, 0.9, 0.86, 1]),
             ("Lifebuoy", "gen:cylinder?radius=0.07&height=0.03&segments=12", [1, 0.4, 0.12, 1]),
             ("Raft", "gen:box?x=0.3&y=0.05&z=0.2", [1, 0.55, 0.1, 1])]
    pieces = []
    for i in range(14):
        name, mesh, color = kinds[i % len(kinds)]
        x = (beam * 0.9 + 0.25 * (i % 3)) * (-1 if i % 2 else 1)
        z = (i / 13 - 0.5) * length * 0.9
        pieces.append({"name": f"{name}{i}", "position": [r(x), -3, r(z)], "rotation": [0, (i * 47) % 360, 0],
                       "components": [{"type": "MeshFilter", "mesh": mesh},
                                      {"type": "MeshRenderer", "materials": [{"name": name, "shader": "Lit",
                                       "colors": [{"name": "_Color", "value": color}]}]},
                                      {"type": "FloatingObject"}]})
    return {"name": "FloatingDebris", "active": False, "components": [{"type": "FloatingObjects"}],
            "children": pieces}


def effects(name, ship, bridge_y):
    """(children of the model, children of the root, BoatVisual fields); the smoke rises
    a little above the bridge, from the after end of the house."""
    trails, bows = wakes(ship)
    aft = (ship["houseAt"] - ship["houseLength"] * 0.5 - 0.5) * ship["length"]
    funnel, damage = smokes(ship, bridge_y + 0.04 * ship["length"], aft + 0.2 * ship["houseLength"] * ship["length"])
    rig, chains, splashes = anchors(ship)
    on_model = [rig, funnel, damage]
    on_root = trails + bows + [sparks(ship)] + chains + splashes
    fields = {
        "smokeParticleSystem": ["Graphic/FunnelSmoke"],
        "smokeDamageParticleSystem": "Graphic/DamageSmoke",
        "trailMainParticleSystem": "TrailMain",
        "trailParticleSystem": "Trail",
        "sideParticles": ["BowWavePort", "BowWaveStarboard"],
        "sparkleParticle": "Sparks",
        "anchorSplashParticle": ["PortAnchorSplash", "StarboardAnchorSplash"],
        "anchorAnimator": "Graphic/Anchors",
        "anchorChainLeft": "PortChain",
        "anchorChainRight": "StarboardChain",
        "anchorPointsLeft": ["Graphic/Anchors/PortAnchor", "Graphic/Anchors/PortAnchor/Head"],
        "anchorPointsRight": ["Graphic/Anchors/StarboardAnchor", "Graphic/Anchors/StarboardAnchor/Head"],
    }
    if name == SINKING_SHIP:
        on_root.append(debris(ship))
        fields["floatingDebris"] = "FloatingDebris"
    return on_model, on_root, fields
