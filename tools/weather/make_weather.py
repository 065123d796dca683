#!/usr/bin/env python3
"""Writes the weather: the sun with the curves and palettes of a Mediterranean day, the
weather object with its clouds, dome, rain, fog bank and stars, and the sky material.

    python3 tools/weather/make_weather.py [assets-folder]
"""
import json
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")

# ---------------------------------------------------------------- the day, key by hour

def gradient(keys):
    """keys: (hour, (r, g, b[, a])) -> a gradient over hour / 24."""
    out = []
    for hour, c in keys:
        out.append({"time": round(hour / 24, 5), "color": [round(v, 3) for v in (list(c) + [1])[:4]]})
    return {"keys": out}

def curve(keys):
    return {"keys": [[h, v] for h, v in keys]}

def scaled(keys, factor, toward=(0.5, 0.5, 0.5), grey=0.0):
    """A stormier copy: pulled toward grey, then dimmed."""
    out = []
    for h, c in keys:
        mixed = [v * (1 - grey) + g * grey for v, g in zip(c, toward)]
        out.append((h, tuple(v * factor for v in mixed)))
    return out

NIGHT = 0  # hours are the lighting hour (the clock shows one more)
# The sun rises at about 6:15 and sets at about 20:50; it stands highest at 13:30. From
# dusk to dawn the same light is the moon: dim, blue, high in the sky.
LIGHT_CURVE = [(0, 0.72), (1.5, 1.0), (3.5, 0.55), (6.2, 0.0), (7.5, 0.2), (10, 0.62), (13.5, 1.0),
               (17, 0.62), (19.5, 0.2), (20.8, 0.0), (22.5, 0.45), (24, 0.72)]
STARS_ALPHA = [(0, 1), (4.6, 1), (5.9, 0), (20.9, 0), (22.0, 1), (24, 1)]

SUN_LIGHT = [(0, (0.2, 0.24, 0.36)), (4.8, (0.2, 0.24, 0.36)), (5.8, (0.5, 0.34, 0.32)), (6.5, (1.0, 0.6, 0.36)),
             (8, (0.95, 0.82, 0.68)), (12, (0.86, 0.84, 0.78)), (17, (0.9, 0.84, 0.74)), (19.5, (1.0, 0.68, 0.42)),
             (20.6, (0.8, 0.4, 0.28)), (21.4, (0.24, 0.26, 0.38)), (24, (0.2, 0.24, 0.36))]
AMBIENT = [(0, (0.07, 0.09, 0.16)), (4.8, (0.07, 0.09, 0.16)), (6.5, (0.34, 0.3, 0.34)), (9, (0.38, 0.42, 0.5)),
           (12, (0.4, 0.44, 0.52)), (19, (0.38, 0.36, 0.4)), (20.6, (0.3, 0.22, 0.26)), (21.5, (0.08, 0.1, 0.17)),
           (24, (0.07, 0.09, 0.16))]
# The haze at the horizon: the distance fog, the sky's equator and the water's horizon
# share it so that sea, land and sky meet without a seam.
HORIZON = [(0, (0.06, 0.075, 0.13)), (4.8, (0.06, 0.075, 0.13)), (5.8, (0.42, 0.32, 0.36)), (6.5, (0.88, 0.62, 0.48)),
           (8, (0.8, 0.8, 0.84)), (12, (0.76, 0.83, 0.9)), (18, (0.8, 0.82, 0.86)), (19.6, (0.92, 0.7, 0.5)),
           (20.7, (0.66, 0.4, 0.36)), (21.5, (0.1, 0.1, 0.17)), (24, (0.06, 0.075, 0.13))]
SKY_TOP = [(0, (0.01, 0.015, 0.045)), (4.8, (0.01, 0.015, 0.045)), (5.8, (0.08, 0.1, 0.22)), (6.5, (0.18, 0.28, 0.5)),
           (9, (0.12, 0.32, 0.66)), (12, (0.07, 0.26, 0.62)), (18, (0.13, 0.32, 0.62)), (20.2, (0.16, 0.2, 0.42)),
           (21.5, (0.03, 0.04, 0.1)), (24, (0.01, 0.015, 0.045))]
SKY_MID = [(0, (0.025, 0.035, 0.08)), (4.8, (0.025, 0.035, 0.08)), (5.8, (0.26, 0.24, 0.36)), (6.5, (0.6, 0.52, 0.6)),
           (9, (0.36, 0.56, 0.84)), (12, (0.3, 0.52, 0.82)), (18, (0.38, 0.56, 0.8)), (19.8, (0.66, 0.52, 0.58)),
           (20.8, (0.36, 0.26, 0.36)), (21.5, (0.05, 0.06, 0.13)), (24, (0.025, 0.035, 0.08))]
SUN_TINT = [(0, (0.34, 0.37, 0.44)), (5.0, (0.34, 0.37, 0.44)), (5.9, (0.6, 0.32, 0.2)), (6.6, (1.0, 0.56, 0.3)),
            (8.5, (1.0, 0.88, 0.7)), (12, (1.0, 0.95, 0.85)), (18.5, (1.0, 0.8, 0.55)), (20.4, (1.0, 0.46, 0.24)),
            (21.0, (0.6, 0.3, 0.22)), (21.6, (0.34, 0.37, 0.44)), (24, (0.34, 0.37, 0.44))]
SUN_SIZE = [(0, 0.03), (5.5, 0.03), (6.4, 0.085), (8.5, 0.05), (18.5, 0.05), (20.6, 0.085), (21.5, 0.03), (24, 0.03)]
SKY_EXPONENT = [(0, 0.9), (5.5, 0.9), (6.5, 1.0), (9, 1.3), (18, 1.3), (20.6, 1.0), (21.5, 0.9), (24, 0.9)]
CLOUDS = [(0, (0.13, 0.14, 0.2)), (4.8, (0.13, 0.14, 0.2)), (6.0, (0.7, 0.5, 0.5)), (6.8, (1.0, 0.74, 0.6)),
          (9, (0.96, 0.97, 1.0)), (18, (0.96, 0.96, 0.98)), (20, (1.0, 0.72, 0.56)), (20.9, (0.6, 0.4, 0.42)),
          (21.6, (0.15, 0.15, 0.21)), (24, (0.13, 0.14, 0.2))]
STORM_GREY = (0.52, 0.55, 0.6)
STORM_FOG = scaled(HORIZON, 0.8, STORM_GREY, 0.75)
STORM_CLOUDS = scaled(CLOUDS, 0.5, STORM_GREY, 0.6)

def palette(light, ambient, fog, low, clouds, distance):
    return {"nightDayColor": gradient(light), "ambientColor": gradient(ambient), "nightDayFogColor": gradient(fog),
            "fogLowColor": gradient(low), "cloudsColor": gradient(clouds), "fogDistance": distance}

def sun():
    day = {
        "type": "DayTimeLightProperties",
        "lightCurve": curve(LIGHT_CURVE),
        "starsAlphaCurve": curve(STARS_ALPHA),
        "horizonColor": gradient(HORIZON),
        "clearSky": palette(SUN_LIGHT, AMBIENT, HORIZON, scaled(HORIZON, 1.05), CLOUDS, 3200),
        "stormSky": palette(scaled(SUN_LIGHT, 0.55, STORM_GREY, 0.5), scaled(AMBIENT, 0.85, STORM_GREY, 0.4),
                            STORM_FOG, scaled(STORM_FOG, 1.1), STORM_CLOUDS, 900),
        "skyProperties": {
            "skyGradientCurve": curve(SKY_EXPONENT), "sunSizeCurve": curve(SUN_SIZE),
            "sunTintColor": gradient(SUN_TINT), "skyTopColor": gradient(SKY_TOP),
            "skyMiddleColor": gradient(SKY_MID), "skyEquatorColor": gradient(HORIZON),
            "skyGroundColor": gradient(HORIZON)},
    }
    return {"name": "Game_Directional_Light",
            "components": [{"type": "Light", "color": [1, 0.95, 0.86, 1], "intensity": 1}, day]}

# ---------------------------------------------------------------- particles

def particles(**fields):
    material = fields.pop("material", None) or {
        "shader": "Transparent", "textures": [{"name": "_MainTex", "value": "gen:softcircle"}]}
    return dict({"type": "ParticleSystem"}, **fields, material=material)

def puffs(name, y, radius, size, count, alpha):
    """One layer of a cloud: big soft puffs that stand still."""
    return {"name": name, "position": [0, y, 0], "components": [particles(
        emissionRate=count * 4, startLifetime=100000, startSpeed=0, startSize=size, endSizeScale=1,
        startColor=[1, 1, 1, alpha], endColor=[1, 1, 1, alpha], shapeAngle=89, shapeRadius=radius,
        maxParticles=count, prewarm=True)]}

CLOUD_SIZE = {"Light": 0.8, "Medium": 1.0, "Heavy": 1.25}
TRIGGER_NAME = {"Light": "RainCloudLight", "Medium": "RainCloudMedium", "Heavy": "RainCloudHeavy"}

def cloud(kind, level):
    k = CLOUD_SIZE[level]
    rain = kind == "Rain"
    alpha = 0.85 if rain else 0.7
    base = puffs("Base", 0, 520 * k, 150 * k, 26, alpha)
    children = [puffs("Middle", 45 * k, 360 * k, 130 * k, 16, alpha), puffs("Top", 90 * k, 200 * k, 110 * k, 9, alpha)]
    if rain:
        # Under the cloud, down to the sea, the squall the ship sails into.
        children.append({"name": TRIGGER_NAME[level], "tag": "Clouds", "layer": "Clouds", "position": [0, -200, 0],
                         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [420 * k, 160, 420 * k]}]})
        # The curtain of rain hanging from it, seen from afar.
        children.append({"name": "Curtain", "position": [0, -10, 0], "components": [particles(
            emissionRate=30, startLifetime=7, startSpeed=-28, startSize=60 * k, endSizeScale=1.6,
            startColor=[0.55, 0.58, 0.64, 0.3], endColor=[0.55, 0.58, 0.64, 0.0], shapeAngle=2,
            shapeRadius=300 * k, maxParticles=200, fadeIn=0.15, prewarm=True)]})
    return {"name": f"Cloud_{kind}_{level}", "layer": "Clouds", "components": base["components"], "children": children}

def dome():
    # Squashed into a low lens: the background clouds bank up toward the horizon.
    return {"name": "HemisphereClouds", "scale": [1, 0.3, 1], "components": [particles(
        emissionRate=6, startLifetime=120, startSpeed=0.5, startSize=260, endSizeScale=1.3,
        startColor=[1, 1, 1, 0.55], endColor=[1, 1, 1, 0], shapeAngle=84, shapeShell=1900, maxParticles=260,
        fadeIn=0.25, prewarm=True)]}

def ripples():
    """The rain itself: streaks falling round the ship."""
    return {"name": "RainRipples", "children": [{"name": "Drops", "position": [0, 14, 0], "components": [particles(
        emissionRate=1800, startLifetime=0.95, startSpeed=-16, startSize=0.05, endSizeScale=1,
        startColor=[0.78, 0.82, 0.9, 0.55], endColor=[0.78, 0.82, 0.9, 0.4], shapeAngle=6, shapeRadius=70,
        stretch=0.06, nearClip=4, maxParticles=0)]}]}

def splashes():
    return {"name": "RainSplashes", "components": [particles(
        emissionRate=1200, startLifetime=0.35, startSpeed=1.6, startSize=0.12, endSizeScale=1.8,
        startColor=[0.9, 0.93, 1, 0.4], endColor=[0.9, 0.93, 1, 0], shapeAngle=40, shapeRadius=50,
        gravityModifier=0.4, nearClip=4, maxParticles=0)]}

def fog_bank():
    # A haze from a few hundred metres out, in few dense puffs: each puff costs its whole area in fill.
    return {"name": "FogBank", "components": [particles(
        emissionRate=60, startLifetime=100000, startSpeed=0, startSize=140, endSizeScale=1,
        startColor=[1, 1, 1, 0.55], endColor=[1, 1, 1, 0.55], shapeAngle=89, shapeRadius=1400, maxParticles=48,
        nearClip=250, nearFade=200, prewarm=True)]}

def stars():
    return {"name": "StarSky", "components": [{"type": "StarSky", "_TintColor": [0.9, 0.93, 1, 1]}]}

def weather_object():
    pool = [{"weatherType": kind, "precipitationsLevel": level, "cloudPrefab": f"Light/Clouds/Cloud_{kind}_{level}"}
            for kind in ("ClearSky", "Rain") for level in ("Light", "Medium", "Heavy")]
    return {"name": "WeatherObject", "components": [
        {"type": "WeatherManager", "hemisphereClouds": "Light/HemisphereClouds", "rainRipples": "Light/RainRipples",
         "rainSplashes": "Light/RainSplashes", "fogBank": "Light/FogBank", "starSky": "Light/StarSky"},
        {"type": "PoolingManager", "weatherCloudsProperties": pool}]}

def skybox():
    return {"name": "Skybox", "shader": "Skybox"}

def write(path, content):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(content, f, indent=1)
        f.write("\n")

def main():
    write("Light/Game_Directional_Light", sun())
    write("Light/WeatherObject", weather_object())
    for kind in ("ClearSky", "Rain"):
        for level in ("Light", "Medium", "Heavy"):
            write(f"Light/Clouds/Cloud_{kind}_{level}", cloud(kind, level))
    write("Light/HemisphereClouds", dome())
    write("Light/RainRipples", ripples())
    write("Light/RainSplashes", splashes())
    write("Light/FogBank", fog_bank())
    write("Light/StarSky", stars())
    write("Skybox", skybox())

if __name__ == "__main__":
    main()
