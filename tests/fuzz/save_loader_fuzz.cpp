// Any bytes through the load path of both save files, scrambled and plain. Whatever
// loads must come out of the save checks for good, and save and load back unchanged.
#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/core/save/SaveSystem.h"

namespace {

template <class R>
R SavedAndLoaded(const R& record, bool encrypted) {
  std::string message;
  const std::optional<SaveSystem::Bytes> bytes = SaveSystem::Encode(record, encrypted, message);
  if (!bytes) std::abort();
  const std::optional<R> loaded = SaveSystem::Decode<R>(*bytes, encrypted, message);
  if (!loaded) std::abort();
  return *loaded;
}

// Settings with fresh values are written as absent ones are, and read back absent.
void AsWritten(SavedGameProperties& game) {
  if (game.settings == SettingsProperties{}) game.settings.reset();
}
void AsWritten(SavedPlayerProperties&) {}

template <class R>
void Check(const uint8_t* data, size_t size, bool encrypted) {
  std::string message;
  std::optional<R> record = SaveSystem::Decode<R>(SaveSystem::Bytes(data, data + size), encrypted, message);
  if (!record) return;
  SaveValidator::Validate(*record);
  if (SaveValidator::Validate(*record)) std::abort();
  AsWritten(*record);
  if (!(SavedAndLoaded(*record, encrypted) == *record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const bool encrypted : {true, false}) {
    Check<SavedGameProperties>(data, size, encrypted);
    Check<SavedPlayerProperties>(data, size, encrypted);
  }
  engine::Log::Clear();
  return 0;
}
