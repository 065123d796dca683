/*
 * Returns the device's sign-in secret from its file, or makes and stores a new one when the file
 * cannot be read or its text has the wrong form.
 */
#include "game/online/CloudDevice.h"

#include <filesystem>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"

namespace {

// Capital hex digits count as damage, since NewSecret writes lower case.
bool LooksLikeSecret(const std::string& text) {
  return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string NewSecret() {
  std::random_device source("/dev/urandom");
  std::string secret;
  // Each digit takes the low 4 bits of one draw, so 64 digits hold 256 bits.
  for (int i = 0; i < 64; ++i) secret += "0123456789abcdef"[source() & 15];
  return secret;
}

}  // namespace

std::string CloudDevice::Secret() {
  const std::string path = engine::Application::persistentDataPath() + "/" + fileName;
  if (const std::optional<std::string> kept = engine::FileSystem::ReadText(path)) {
    if (LooksLikeSecret(*kept)) return *kept;
    engine::Log::Warning("CloudDevice is damaged; this device signs in as a new cloud player");
  }
  const std::string secret = NewSecret();
  std::string error;
  if (!engine::FileSystem::WriteAtomic(path, secret, &error)) {
    engine::Log::Error("CloudDevice: " + error);
    // The secret serves this call, but as it was not stored the next call makes a different one.
    return secret;
  }
  // Whoever reads it can play as this player: for this user's eyes only.
  std::error_code ignored;
  // The overload with an error code does not throw, so a failure here still lets the secret be
  // returned.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               ignored);
  return secret;
}
