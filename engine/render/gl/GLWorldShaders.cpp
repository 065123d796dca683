/*
 * Assembles the GLSL source of the mesh, water and sky programs from shared text blocks. Any
 * #defines come first, then a precision line, then the blocks that main() relies on, ordered so
 * that uniforms and functions are declared above their use. kFog also declares uCameraPos and
 * uFogColor for the blocks after it. Both stages of a program have to be requested with the same
 * light counts or ripple flag, or their in and out variables no longer match. The text has no
 * #version line, which GLSL accepts only at the start, so it must go ahead of the result.
 */
#include "engine/render/gl/GLWorldShaders.h"

namespace engine {
namespace {

// fogFactor gives the share of the surface's own colour that is left: 1 is clear, 0 is fog alone.
// In linear mode with start 100 and end 500, a point 200 away keeps (500 - 200) / 400 = 0.75; the
// 1e-4 guards the division when start and end meet. overcast() reads the end distance in the
// exponential modes too: 2600 or more gives 0, 1750 gives 0.5, and about 1036 or nearer the full
// 0.92.
const char* kFog = R"(
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec4 uFogParams;  // start, end, density, mode (0 off, 1 linear, 2 exp, 3 exp squared)
float fogFactor(float d) {
  if (uFogParams.w < 0.5) return 1.0;
  if (uFogParams.w < 1.5) return clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
  float e = uFogParams.z * d;
  return uFogParams.w < 2.5 ? exp(-e) : exp(-e * e);
}
vec3 applyFog(vec3 c, vec3 world) { return mix(uFogColor, c, fogFactor(distance(world, uCameraPos))); }
// Fog closing in nearer than a clear day's closes the sky too: a squall is grey overhead
// and the sea mirrors grey.
float overcast() { return uFogParams.w > 0.5 ? clamp((2600.0 - uFogParams.y) / 1700.0, 0.0, 0.92) : 0.0; }
)";

// uCameraPos, uAmbient and addLight are declared in kFog and kLighting and used only under
// VERTEX_LIGHTING, so without that define this text compiles on its own. vFront and vBack start
// from the ambient light, which the pixels then must not add again. The loop has its own #if
// because addLight does not exist when LIGHT_COUNT is 0. backSpecular is thrown away: a back face
// gets no highlight from the vertex lights.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
#ifdef VERTEX_LIGHTING
out vec3 vFront;     // ambient and the vertex lights on the front face
out vec3 vBack;      // and on the back, for two-sided materials
out vec3 vSpecular;
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
#ifdef VERTEX_LIGHTING
  vec3 n = normalize(vNormal);
  vec3 toEye = normalize(uCameraPos - vWorld);
  vec3 backSpecular = vec3(0.0);
  vFront = uAmbient;
  vBack = uAmbient;
  vSpecular = vec3(0.0);
#if VERTEX_LIGHTS > 0
  for (int i = 0; i < VERTEX_LIGHTS; ++i) {
    addLight(i, vWorld, n, toEye, vFront, vSpecular);
    addLight(i, vWorld, -n, toEye, vBack, backSpecular);
  }
#endif
#endif
  gl_Position = uViewProj * world;
}
)";

// One light's diffuse and specular share on a surface, for either stage.
const char* kLighting = R"(
uniform vec3 uAmbient;
uniform float _Shininess;
#if LIGHT_COUNT > 0
uniform vec4 uLightPos[LIGHT_COUNT];     // w: 0 directional, 1 point, 2 spot
uniform vec4 uLightDir[LIGHT_COUNT];
uniform vec4 uLightColor[LIGHT_COUNT];
uniform vec4 uLightParams[LIGHT_COUNT];  // range, cosine of the cone's edge, cosine where it is full
void addLight(int i, vec3 world, vec3 n, vec3 toEye, inout vec3 diffuse, inout vec3 specular) {
  vec3 l = -uLightDir[i].xyz;
  float reach = 1.0;
  if (uLightPos[i].w > 0.5) {
    vec3 toLight = uLightPos[i].xyz - world;
    float d = length(toLight);
    l = toLight / max(d, 1e-4);
    float fade = clamp(1.0 - d / uLightParams[i].x, 0.0, 1.0);
    reach = fade * fade;
    if (uLightPos[i].w > 1.5) reach *= smoothstep(uLightParams[i].y, uLightParams[i].z, dot(-l, uLightDir[i].xyz));
  }
  float lambert = max(dot(n, l), 0.0);
  diffuse += uLightColor[i].rgb * lambert * reach;
  if (lambert > 0.0) specular += uLightColor[i].rgb * pow(max(dot(n, normalize(l + toEye)), 0.0), _Shininess) * reach;
}
#endif
)";

// Every light per pixel; or, with VERTEX_LIGHTING, the first VERTEX_LIGHTS (the
// directional ones, even across a flat face) worked out at the vertices, and only the
// lamps, whose pools of light a big face's corners would miss, per pixel. The fog is
// per pixel either way: the corners of a big face can lie far deeper in it.
const char* kLit = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
#ifdef VERTEX_LIGHTING
in vec3 vFront;
in vec3 vBack;
in vec3 vSpecular;
#endif
uniform sampler2D _MainTex;
uniform sampler2D _EmissionMap;
uniform vec4 _Color;
uniform vec4 _SpecColor;
uniform float _Emission;
uniform vec4 _EmisColor;
uniform float _MKGlowTexStrength;
out vec4 fragColor;
void main() {
  vec3 albedo = texture(_MainTex, vUv).rgb * _Color.rgb * vColor.rgb;
#ifdef VERTEX_LIGHTING
  vec3 diffuse = gl_FrontFacing ? vFront : vBack;
  vec3 specular = gl_FrontFacing ? vSpecular : vec3(0.0);
#else
  vec3 diffuse = uAmbient;
  vec3 specular = vec3(0.0);
#endif
#if LIGHT_COUNT > VERTEX_LIGHTS
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec3 toEye = normalize(uCameraPos - vWorld);
  for (int i = VERTEX_LIGHTS; i < LIGHT_COUNT; ++i) addLight(i, vWorld, n, toEye, diffuse, specular);
#endif
  // The glow (lit windows at night) shows where the emission map and the vertex alpha allow.
  vec3 glowMask = texture(_EmissionMap, vUv).rgb * vColor.a;
  vec3 c = albedo * diffuse + _SpecColor.rgb * specular +
           glowMask * (_EmisColor.rgb * _Emission + albedo * _MKGlowTexStrength);
  fragColor = vec4(applyFog(c, vWorld), 1.0);
}
)";

// The factors multiply, so a colour must be set to white where it should have no effect; a GL
// uniform starts out as zero and would turn the result black. Fog changes only the colour and
// leaves the alpha alone.
const char* kUnlit = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _TintColor;
uniform vec4 _EmisColor;
out vec4 fragColor;
void main() {
  vec4 c = texture(_MainTex, vUv) * _Color * _TintColor * _EmisColor * vColor;
  fragColor = vec4(applyFog(c.rgb, vWorld), c.a);
}
)";

// Four trochoidal waves: crests sharpen and troughs widen as real swell does. They
// flatten out with distance, where they would only shimmer.
const char* kWaterVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform float _WaveHeight;
uniform float _WaveLength;
uniform float _WaveSpeed;
#ifdef SIMPLE_WATER
out vec4 vShade;
#else
out vec3 vWorld;
out vec3 vNormal;
out float vCrest;
#endif
const vec4 kWaves[4] = vec4[4](vec4(0.8, 0.6, 23.0, 0.14), vec4(-0.45, 0.9, 13.7, 0.12),
                               vec4(0.25, -1.0, 8.3, 0.10), vec4(-0.9, -0.35, 5.1, 0.08));
void main() {
  vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
  float fade = 1.0 - smoothstep(60.0, 350.0, distance(world.xz, uCameraPos.xz));
  vec3 offset = vec3(0.0);
  vec3 tangent = vec3(1.0, 0.0, 0.0);
  vec3 binormal = vec3(0.0, 0.0, 1.0);
  for (int i = 0; i < 4; ++i) {
    vec2 d = normalize(kWaves[i].xy);
    float k = 6.2831853 / (kWaves[i].z * max(_WaveLength, 0.05));
    float speed = sqrt(9.81 / k) * _WaveSpeed;
    float steep = kWaves[i].w * clamp(_WaveHeight, 0.0, 2.0) * fade;
    float f = k * (dot(d, world.xz) - speed * uTime);
    float a = steep / k;
    float s = sin(f);
    float c = cos(f);
    offset += vec3(d.x * a * c, a * s, d.y * a * c);
    tangent += vec3(-d.x * d.x * steep * s, d.x * steep * c, -d.x * d.y * steep * s);
    binormal += vec3(-d.x * d.y * steep * s, d.y * steep * c, -d.y * d.y * steep * s);
  }
  world += offset;
  vec3 normal = normalize(cross(binormal, tangent));
#ifdef SIMPLE_WATER
  // The graded grid is fine where the camera looks closely: shading its corners is enough.
  vShade = vec4(applyFog(seaColor(world, normal, offset.y), world), 1.0);
#else
  vWorld = world;
  vNormal = normal;
  vCrest = offset.y;
#endif
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// What the sea looks like at a point of its surface, in the fragments or at the grid's corners.
const char* kSeaShading = R"(
uniform vec4 _Color;
uniform vec4 _ShallowColor;
uniform vec4 _HorizonColor;
uniform float _SunGlint;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyTop;
uniform vec3 uAmbient;
uniform float uTime;
uniform float uFar;
// Ripples too small for the grid, for the sparkle close by (left out of the simple sea).
vec3 ripples(vec2 p, float strength) {
  vec2 slope = vec2(0.0);
  vec2 d = vec2(0.83, 0.56);
  float k = 1.3;
  for (int i = 0; i < 5; ++i) {
    slope += d * cos(dot(d, p) * k + uTime * sqrt(9.81 * k)) / k;
    d = vec2(d.x * 0.28 - d.y * 0.96, d.x * 0.96 + d.y * 0.28);  // about 74 degrees round
    k *= 1.37;
  }
  return vec3(slope.x, 0.0, slope.y) * 0.035 * strength;
}
vec3 seaColor(vec3 world, vec3 normal, float crest) {
  float dist = distance(world, uCameraPos);
#ifdef SIMPLE_WATER
  vec3 n = normal;
#else
  vec3 n = normalize(normal + ripples(world.xz, 1.0 - smoothstep(15.0, 120.0, dist)));
#endif
  vec3 toEye = normalize(uCameraPos - world);
  float facing = max(dot(n, toEye), 0.0);
  float grazing = 1.0 - facing;
  float grazing2 = grazing * grazing;
  float fresnel = 0.02 + 0.98 * grazing2 * grazing2 * grazing;
  vec3 reflected = reflect(-toEye, n);
  vec3 r = vec3(reflected.x, abs(reflected.y), reflected.z);
  vec3 sky = mix(mix(_HorizonColor.rgb, uSkyTop, smoothstep(0.0, 0.5, r.y)), uFogColor, overcast());
  // Looking straight down shows the deep water; the crests let light through.
  float shallow = clamp(crest * 0.9 + 0.2, 0.0, 1.0) * (0.3 + 0.7 * facing);
  float daylight = clamp(max(uSunDir.y, 0.0) * 1.5, 0.0, 1.0);
  vec3 body = mix(_Color.rgb, _ShallowColor.rgb, shallow) * (uAmbient + uSunColor * (0.45 * daylight + 0.2));
  vec3 c = mix(body, sky, fresnel);
  // Only a ray reflected upwards can see the sun, and like the sky it reflects by the
  // fresnel share: the glitter lies toward the horizon, not at the viewer's feet.
  float sunLog = log2(max(dot(reflected, uSunDir), 1e-6));
  // Close by, a single wave facet would mirror the whole sun disc as a blot of white.
  float glint = step(0.0, reflected.y) * mix(0.2, 1.0, fresnel) * smoothstep(12.0, 80.0, dist);
  c += uSunColor * _SunGlint * glint * (exp2(sunLog * 900.0) * 6.0 + exp2(sunLog * 60.0) * 0.22);
  // Far off the sea melts into the horizon's colour.
  return mix(c, _HorizonColor.rgb, smoothstep(uFar * 0.12, uFar * 0.85, dist));
}
)";

// seaColor mixes the water's own colour with the mirrored sky by the fresnel share: 0.02 seen from
// straight above, about 0.05 at facing 0.5, and 1 edge-on. uSunDir must have unit length, since
// the glint raises a dot product to the 900th power, where 1.01 would already give some 7,700. The
// normal is normalized again because interpolation between vertices shortens it.
const char* kWaterFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in float vCrest;
out vec4 fragColor;
void main() { fragColor = vec4(applyFog(seaColor(vWorld, normalize(vNormal), vCrest), vWorld), 1.0); }
)";

// Partner of the water vertex stage under SIMPLE_WATER, where vShade already holds the fogged sea
// colour.
const char* kShadedFragment = R"(
in vec4 vShade;
out vec4 fragColor;
void main() { fragColor = vShade; }
)";

// One triangle that covers the screen at the far end of the depth range; the view ray
// is linear across the screen, so the vertices work it out and the pixels interpolate it.
const char* kSkyVertex = R"(
uniform mat4 uInvViewProj;
uniform vec3 uSunDir;
uniform float _SunSize;
uniform float uSkyBottom;  // screen height under which no sky can show
out vec3 vRay;
flat out vec2 vSunEdge;  // cosines of the sun disc's outer and inner edge
void main() {
  // One triangle over the screen above uSkyBottom.
  vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, (gl_VertexID & 2) != 0 ? 2.0 - uSkyBottom : uSkyBottom);
  vec4 nearPoint = uInvViewProj * vec4(corner, -1.0, 1.0);
  vec4 farPoint = uInvViewProj * vec4(corner, 1.0, 1.0);
  vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  float radius = max(_SunSize, 0.0) * 0.5;
  vSunEdge = vec2(cos(radius), cos(radius * 0.8));
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The height of the view ray is bent by _SkyExponent: with 2, a ray at d.y 0.25 counts as 0.5, so
// higher exponents bring the top colour further down. Sun and stars are added to the finished
// gradient before overcast() greys the sum, so that thick weather hides them too; its strength
// drops to 0.65 of the full value from d.y 0.8 upwards. The exp2(log2(x) * 200.0) is x to the
// 200th power, with 1e-6 keeping log2 away from zero.
const char* kSkyFragment = R"(
in vec3 vRay;
flat in vec2 vSunEdge;
uniform vec3 uSunDir;
uniform vec4 _SkyTopColor;
uniform vec4 _SkyMidColor;
uniform vec4 _SkyEquatorColor;
uniform vec4 _GroundColor;
uniform vec4 _SunTint;
uniform float _SkyExponent;
uniform vec4 _StarColor;
uniform float _StarRotation;
out vec4 fragColor;
float hash(vec2 p) {
  p = fract(p * vec2(123.34, 456.21));
  p += dot(p, p + 45.32);
  return fract(p.x * p.y);
}
// One star in about one cell in thirty of a grid round the sky, each its own brightness.
float stars(vec3 d) {
  float s = sin(_StarRotation), k = cos(_StarRotation);
  vec3 p = vec3(d.x * k - d.z * s, d.y, d.x * s + d.z * k) * 160.0;
  vec3 cell = floor(p);
  float pick = hash(cell.xy + cell.z * 17.13);
  vec3 centre = cell + 0.5 + (vec3(hash(cell.yz), hash(cell.zx), pick) - 0.5) * 0.5;
  float point = 1.0 - smoothstep(0.08, 0.3, length(p - centre));
  return point * step(0.967, pick) * (0.35 + 0.65 * fract(pick * 61.0));
}
void main() {
  vec3 d = normalize(vRay);
  float up = pow(clamp(d.y, 0.0, 1.0), 1.0 / max(_SkyExponent, 0.05));
  vec3 c = mix(_SkyEquatorColor.rgb, _SkyMidColor.rgb, smoothstep(0.0, 0.3, up));
  c = mix(c, _SkyTopColor.rgb, smoothstep(0.25, 1.0, up));
  c = mix(c, _GroundColor.rgb, smoothstep(0.0, 0.12, -d.y));
  float cosSun = max(dot(d, uSunDir), 0.0);
  float disc = smoothstep(vSunEdge.x, vSunEdge.y, cosSun);
  float c2 = cosSun * cosSun, c4 = c2 * c2, c12 = c4 * c4 * c4;
  float halo = c12 * 0.22 + exp2(log2(max(cosSun, 1e-6)) * 200.0) * 0.35;
  c += _SunTint.rgb * (halo + disc * 1.6) * smoothstep(-0.04, 0.02, d.y);
#ifdef STARS
  c += _StarColor.rgb * _StarColor.a * stars(d) * smoothstep(0.02, 0.2, d.y);
#endif
  c = mix(c, uFogColor, overcast() * (1.0 - 0.35 * smoothstep(0.0, 0.8, d.y)));
  c += (hash(gl_FragCoord.xy) - 0.5) / 255.0;  // dither away the banding of slow gradients
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// The precision line has to come before kFog, because GLSL ES gives floats in a fragment shader no
// default precision.
std::string Fragment(const char* body, bool fog) {
  return std::string("precision highp float;\n") + (fog ? kFog : "") + body;
}

// Vertex stages share uniforms with fragment stages, which must agree on precision.
std::string Vertex(const char* body) { return std::string("precision highp float;\n") + body; }

// Both stages of a lit program agree on the lights and on where each is worked out.
std::string LitDefines(int lights, int vertexLights) {
  std::string defines = "#define LIGHT_COUNT " + std::to_string(lights) + "\n";
  // VERTEX_LIGHTS is needed here too: kLit compares LIGHT_COUNT with it and starts its per-pixel
  // loop from it.
  if (vertexLights < 0) return defines + "#define VERTEX_LIGHTS 0\n";
  // With 3 lights and 1 vertex light, light 0 is worked out at the vertices and lights 1 and 2 per
  // pixel. A count of 0 still differs from a negative one: the vertices then pass on the ambient
  // light alone. vertexLights must not exceed lights, or the vertex loop would index past the
  // light arrays.
  return defines + "#define VERTEX_LIGHTING\n#define VERTEX_LIGHTS " + std::to_string(vertexLights) + "\n";
}

}  // namespace

std::string GLWorldShaders::MeshVertex() { return Vertex(kMeshVertex); }

std::string GLWorldShaders::LitVertex(int lights, int vertexLights) {
  // No light defines are needed here: the fragment stage does the lighting from vWorld and
  // vNormal.
  if (vertexLights < 0) return MeshVertex();
  return LitDefines(lights, vertexLights) + Vertex((std::string(kFog) + kLighting + kMeshVertex).c_str());
}
std::string GLWorldShaders::LitFragment(int lights, int vertexLights) {
  return LitDefines(lights, vertexLights) + Fragment((std::string(kLighting) + kLit).c_str(), true);
}
std::string GLWorldShaders::UnlitFragment() { return Fragment(kUnlit, true); }
std::string GLWorldShaders::WaterVertex(bool ripples) {
  // seaColor calls overcast() from kFog, and the waves take uTime from kSeaShading, hence this
  // order. The last number of each wave is its steepness, from which the height follows: at
  // _WaveHeight and _WaveLength 1 the first has k = 6.283 / 23 = 0.273 and rises 0.14 / 0.273,
  // about 0.51. The steepnesses add up to 0.44, so with _WaveHeight clamped to 2 they reach 0.88,
  // below the 1 at which crests could fold over.
  const std::string body = std::string(kFog) + kSeaShading + kWaterVertex;
  return (ripples ? "" : "#define SIMPLE_WATER\n") + Vertex(body.c_str());
}
std::string GLWorldShaders::WaterFragment(bool ripples) {
  if (!ripples) return Fragment(kShadedFragment, false);
  return Fragment((std::string(kSeaShading) + kWaterFragment).c_str(), true);
}
// Drawn as three vertices whose corners come from gl_VertexID, without a vertex buffer. With
// uSkyBottom 0 they are (-1, 0), (3, 0) and (-1, 2): the slanted edge crosses the screen's top at
// x = 1, so the top right corner is just covered. Depth lands at 1, so a depth test against a
// buffer cleared to 1 has to let equal values pass.
std::string GLWorldShaders::SkyVertex() { return Vertex(kSkyVertex); }
std::string GLWorldShaders::SkyFragment(bool stars) {
  // STARS only adds the stars' term, so with _StarColor.a at 0 both variants give the same
  // picture.
  return (stars ? "#define STARS\n" : "") + Fragment(kSkyFragment, true);
}

}  // namespace engine
