/*
 * Paints sky and sea by casting one view ray per pixel from a single triangle: level and rising
 * rays are shaded as sky, falling ones as a flat water plane with waves in its normals. Draw puts
 * the program in use and then has the three setters fill its uniforms, so the setters must not run
 * before it. What is the same for the whole frame, such as the wave phases, is worked out here
 * once and not per pixel.
 */
#include "engine/render/gl/GLSkyPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/math/Vector.h"

namespace engine {
namespace {

// Sizes the wave table, the arrays in SetWaves and, through WAVE_COUNT, the shader's uniform
// arrays, so all of them change together.
constexpr int kWaveCount = 10;
constexpr double kGravity = 9.81;
constexpr double kTwoPi = 6.283185307179586;
constexpr float kVerticalFov = 42.0f;  // degrees
constexpr float kEyeHeight = 7.0f;     // metres above the water, as from a quay

// The swell, longest first: travel direction (degrees from straight at the viewer),
// wavelength in metres and steepness (the slope the wave gives the surface).
struct Wave {
  float heading, length, steepness;
};
// The order matters: in seaNormal each wave shifts the sampling point for those after it, so the
// long waves bend the short ones and not the other way round.
constexpr std::array<Wave, kWaveCount> kWaves{{{12, 23, 0.05f},
                                              {-31, 13.7f, 0.05f},
                                              {47, 8.9f, 0.045f},
                                              {-8, 5.3f, 0.045f},
                                              {-62, 3.4f, 0.04f},
                                              {71, 2.3f, 0.04f},
                                              {23, 1.5f, 0.035f},
                                              {-41, 0.95f, 0.035f},
                                              {58, 0.61f, 0.03f},
                                              {-17, 0.4f, 0.03f}}};

// The view ray comes from the triangle, not gl_FragCoord: the viewport may sit anywhere
// in the window.
const char* kVertex = R"(out vec2 ndc;
void main() {
  // One triangle that covers the screen.
  vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  ndc = corner;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// A ray falling by `down` meets the water at eyeHeight / down: 0.1 from 7 m up gives 70 m. A wave
// counts in full once it spans 5 pixel footprints and not at all below 1.5. The reflected ray has
// its y made positive so that it always reads the sky, and it skips the sun disc because sea adds
// its own glitter.
const char* kFragment = R"(precision highp float;
in vec2 ndc;
uniform vec2 resolution;
uniform vec3 camForward;
uniform vec3 camUp;
uniform vec2 tanHalf;  // x across the screen, y up it
uniform float eyeHeight;
uniform vec3 sunDir;
uniform vec3 sunColor;
uniform vec3 skyTop;
uniform vec3 skyMid;
uniform vec3 horizonColor;
uniform vec3 seaColor;
uniform vec3 seaGlow;
uniform vec4 waves[WAVE_COUNT];  // direction xz, wave number, slope
uniform float phases[WAVE_COUNT];
uniform float cloudCover;
uniform vec2 cloudOffset;
out vec4 fragColor;

float hash(vec2 p) {
  p = fract(p * vec2(123.34, 456.21));
  p += dot(p, p + 45.32);
  return fract(p.x * p.y);
}

float noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  float bottom = mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x);
  float top = mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x);
  return mix(bottom, top, f.y);
}

float fbm(vec2 p) {
  float value = 0.0;
  float amplitude = 0.5;
  for (int i = 0; i < 5; ++i) {
    value += amplitude * noise(p);
    p = p * 2.03 + vec2(1.7, 9.2);
    amplitude *= 0.5;
  }
  return value;
}

vec3 skyGradient(float elevation) {
  vec3 c = mix(horizonColor, skyMid, smoothstep(0.0, 0.1, elevation));
  return mix(c, skyTop, smoothstep(0.05, 0.38, elevation));
}

vec3 clouds(vec3 c, vec3 d, float toSun) {
  if (cloudCover <= 0.0) return c;
  // A flat layer far above: towards the horizon the clouds crowd together and thin out.
  vec2 uv = d.xz / (d.y + 0.04) * 0.9 + cloudOffset;
  float n = fbm(uv);
  float threshold = mix(0.62, 0.32, cloudCover);
  float density = smoothstep(threshold, threshold + 0.2, n) * smoothstep(0.0, 0.05, d.y);
  // Lit from the sun's side: a cloud is brighter where it thins towards the sun.
  float lit = clamp(0.55 + (n - fbm(uv + sunDir.xz * 0.06)) * 6.0, 0.0, 1.0);
  vec3 shade = mix(vec3(0.66, 0.71, 0.80), vec3(1.0, 0.99, 0.97), lit);
  shade += sunColor * pow(toSun, 12.0) * 0.35;
  return mix(c, shade, density * 0.92);
}

vec3 sky(vec3 d, bool withSunDisc) {
  float toSun = max(dot(d, sunDir), 0.0);
  vec3 c = skyGradient(max(d.y, 0.0));
  c += sunColor * (0.16 * pow(toSun, 16.0) + 0.35 * pow(toSun, 300.0));
  c = clouds(c, d, toSun);
  if (withSunDisc) c += sunColor * smoothstep(0.99978, 0.9999, toSun) * 1.5;
  return c;
}

// Waves shaped exp(sin) - 1: sharp crests and wide troughs, as wind waves have. Each
// wave drags the next a little, which breaks up the regular pattern of plain sines.
vec3 seaNormal(vec2 p, float footprint, out float height) {
  vec2 slope = vec2(0.0);
  height = 0.0;
  for (int i = 0; i < WAVE_COUNT; ++i) {
    vec4 w = waves[i];
    float keep = smoothstep(1.5, 5.0, 6.2831853 / w.z / footprint);
    float phase = dot(w.xy, p) * w.z + phases[i];
    float shape = exp(sin(phase) - 1.0);
    float rise = shape * cos(phase);
    slope += w.xy * (w.w * keep * rise);
    height += w.w * keep * shape;
    p -= w.xy * rise * w.w * 3.0;
  }
  return normalize(vec3(-slope.x, 1.0, -slope.y));
}

vec3 sea(vec3 d) {
  float down = max(-d.y, 1e-4);
  float dist = eyeHeight / down;
  // Waves shorter than a few pixels would only shimmer: let them fade with distance.
  float footprint = dist * (2.0 * tanHalf.y / resolution.y) / sqrt(down);
  float height;
  vec3 n = seaNormal(d.xz * dist, footprint, height);
  vec3 r = reflect(d, n);
  r.y = abs(r.y);
  float facing = max(dot(n, -d), 0.0);
  float fresnel = 0.02 + 0.98 * pow(1.0 - facing, 5.0);
  vec3 body = seaColor + seaGlow * smoothstep(0.05, 0.6, height) * (0.4 + 0.6 * facing);
  vec3 c = mix(body, sky(r, false) * 0.9, fresnel);
  float toSun = max(dot(r, sunDir), 0.0);
  c += sunColor * (pow(toSun, 1500.0) * 10.0 + pow(toSun, 90.0) * 0.3);
  float haze = 1.0 - exp(-dist * 0.0012);
  return mix(c, mix(horizonColor, skyMid, 0.25) * 0.94, haze * 0.85);
}

void main() {
  vec3 camRight = normalize(cross(camUp, camForward));
  vec3 d = normalize(camForward + camRight * ndc.x * tanHalf.x + camUp * ndc.y * tanHalf.y);
  vec3 c = d.y >= 0.0 ? sky(d, true) : sea(d);
  c *= 1.0 - 0.1 * dot(ndc * 0.7, ndc * 0.7);
  c += (hash(gl_FragCoord.xy) - 0.5) / 255.0;  // dither away the banding of slow gradients
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

float Radians(float degrees) { return degrees * float(kTwoPi / 360.0); }

void SetColor(GLint location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }

// The define has to stand ahead of the source, since GLSL array sizes must be known when it
// compiles.
std::string FragmentSource() { return "#define WAVE_COUNT " + std::to_string(kWaveCount) + "\n" + kFragment; }

}  // namespace

// The string from FragmentSource is a temporary, so its pointer is good only while program_ is
// being constructed.
GLSkyPass::GLSkyPass(GLDialect dialect)
    : program_("sky backdrop", dialect, kVertex, FragmentSource().c_str()) {
  // The triangle has no vertex attributes, but a core profile still refuses to draw without a
  // vertex array bound, so an empty one is kept.
  glGenVertexArrays(1, &vao_);
}

GLSkyPass::~GLSkyPass() { glDeleteVertexArrays(1, &vao_); }

void GLSkyPass::SetCamera(const SkyBackdrop& sky, int width, int height) {
  // Half of the 42 degrees is 21, whose tangent is about 0.384: the height of the view's upper
  // edge at distance 1.
  const float tanHalf = std::tan(Radians(kVerticalFov / 2));
  // Tilt the view down just enough to put the horizon where the backdrop asks.
  const float horizonNdc = 2 * std::clamp(sky.horizon, 0.05f, 0.95f) - 1;
  // A horizon of 0.6 is 0.2 above the centre in device coordinates; 0.2 * 0.384 = 0.077, a tilt of
  // about 4.4 degrees down. At 0.5 the view is level. The clamp keeps the horizon on the screen.
  const float pitch = std::atan(horizonNdc * tanHalf);
  glUniform2f(program_.Uniform("resolution"), float(width), float(height));
  glUniform3f(program_.Uniform("camForward"), 0, -std::sin(pitch), std::cos(pitch));
  glUniform3f(program_.Uniform("camUp"), 0, std::cos(pitch), std::sin(pitch));
  // The vertical angle is fixed and the horizontal one follows the shape of the area: 1920x1080
  // gives 0.384 * 1.78 = 0.68 across, so a wider area shows more at the sides.
  glUniform2f(program_.Uniform("tanHalf"), tanHalf * float(width) / float(height), tanHalf);
  glUniform1f(program_.Uniform("eyeHeight"), kEyeHeight);
  // Azimuth 0 puts the sun straight ahead along +z, and positive angles move it to the right. The
  // vector comes out at unit length, which the shader's dot products count on.
  const float azimuth = Radians(sky.sunAzimuth), elevation = Radians(sky.sunElevation);
  glUniform3f(program_.Uniform("sunDir"), std::cos(elevation) * std::sin(azimuth), std::sin(elevation),
              std::cos(elevation) * std::cos(azimuth));
}

void GLSkyPass::SetColors(const SkyBackdrop& sky) {
  SetColor(program_.Uniform("sunColor"), sky.sunColor);
  SetColor(program_.Uniform("skyTop"), sky.skyTopColor);
  SetColor(program_.Uniform("skyMid"), sky.skyMidColor);
  SetColor(program_.Uniform("horizonColor"), sky.horizonColor);
  SetColor(program_.Uniform("seaColor"), sky.seaColor);
  SetColor(program_.Uniform("seaGlow"), sky.seaGlowColor);
  glUniform1f(program_.Uniform("cloudCover"), std::clamp(sky.cloudCover, 0.0f, 1.0f));
}

// Phases are wound on in double precision: a float clock would make the waves stutter
// after an hour of play.
void GLSkyPass::SetWaves(const SkyBackdrop& sky, double time) {
  std::array<Vector4, kWaveCount> waves;
  std::array<float, kWaveCount> phases;
  // A negative speed counts as 0, which holds the sea still.
  const double t = time * std::max(0.0f, sky.waveSpeed);
  for (int i = 0; i < kWaveCount; ++i) {
    const Wave& w = kWaves[size_t(i)];
    // Radians of phase per metre: the 23 m wave gets about 0.273.
    const double k = kTwoPi / w.length;
    const float heading = Radians(w.heading);
    // Towards the viewer, who looks along +z.
    waves[size_t(i)] = {std::sin(heading), -std::cos(heading), float(k),
                        w.steepness * std::clamp(sky.waveHeight, 0.0f, 2.0f)};
    // In deep water a wave turns at sqrt(g * k) radians a second, so long waves outrun short ones:
    // 23 m gives about 1.64, a period of 3.8 s. The minus sign moves the crests along the heading,
    // and 1.7 * i keeps the waves from starting in step. Dropping whole turns changes nothing, as
    // the shader only takes sines and cosines of the phase.
    phases[size_t(i)] = float(std::fmod(-std::sqrt(kGravity * k) * t + 1.7 * i, kTwoPi));
  }
  // All the waves are read from the address of the first one's x, so Vector4 must stay four packed
  // floats.
  glUniform4fv(program_.Uniform("waves"), kWaveCount, &waves[0].x);
  glUniform1fv(program_.Uniform("phases"), kWaveCount, phases.data());
  // The wrap keeps the offset below 1000, which takes 250,000 seconds to reach, so the float sent
  // to the shader still resolves small steps.
  const double drift = std::fmod(time * 0.004, 1000.0);
  glUniform2f(program_.Uniform("cloudOffset"), float(drift), float(drift * 0.35));
}

void GLSkyPass::Draw(const SkyBackdrop& sky, int width, int height, double time) {
  // The height is a divisor in SetCamera and in the shader, so an empty area has to be turned away
  // here.
  if (!valid() || width <= 0 || height <= 0) return;
  program_.Use();
  SetCamera(sky, width, height);
  SetColors(sky);
  SetWaves(sky, time);
  glBindVertexArray(vao_);
  // gl_VertexID alone yields the corners (-1,-1), (3,-1) and (-1,3); the part inside the -1 to 1
  // square fills the viewport without a diagonal seam.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine
