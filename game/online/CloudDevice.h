#pragma once
#include <string>

// This device's secret for the cloud sign-in: 256 random bits as hex, made on first
// use and kept in "CloudDevice" in the data folder. Whoever holds the file signs in
// as the same player, so copying it to a new phone carries the cloud save over. A
// file that is damaged is replaced by a fresh secret (a new, empty cloud player).
class CloudDevice {
 public:
  static constexpr const char* fileName = "CloudDevice";
  static std::string Secret();
};
