#pragma once
// The clock, percentiles and memory readings the benchmarks share.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

using Clock = std::chrono::steady_clock;

inline double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// A memory line of /proc/self/status in kB: "VmRSS" resident now, "VmHWM" the peak.
inline long StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return 0;
}

// ReadPixels waits for the GPU; its own copy is timed alone and taken off each frame.
inline double ReadbackMs() {
  std::vector<double> copies;
  for (int i = 0; i < 10; ++i) {
    const auto t = Clock::now();
    engine::Renderer::ReadPixels();
    copies.push_back(MsSince(t));
  }
  return Percentile(copies, 0.5);
}
