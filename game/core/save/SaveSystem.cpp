/*
 * Does the disk half of saving and loading on plain bytes, with a decoder callback standing in for
 * the record type. A write first deals with the file it will replace and then writes; a read tries
 * the main file and then the backup. The decoder judges whether bytes are sound in both
 * directions, and in a load it also fills the caller's record. Save takes an empty message to mean
 * success.
 */
#include "game/core/save/SaveSystem.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/resources/ResourcePath.h"

using engine::FileSystem;
using engine::Log;

namespace {

// What byte i of n gets added; unsigned wrap-around keeps it exact modulo 256.
uint8_t ScrambleOffset(uint64_t i, uint64_t n) {
  // For n = 10, byte 2 gains (2 + 7) * 2 + 10 - 13 = 15, while byte 0 gains -3, which wraps to
  // 253.
  return static_cast<uint8_t>((i + SaveSystem::kScrambleA) * i + n - SaveSystem::kScrambleB);
}

}  // namespace

void SaveSystem::Scramble(Bytes& bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(bytes[i] + ScrambleOffset(i, bytes.size()));
}

// The offsets depend on position and total length, so this needs the complete block that Scramble
// produced.
void SaveSystem::Unscramble(Bytes& bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(bytes[i] - ScrambleOffset(i, bytes.size()));
}

void SaveSystem::WriteFile(const std::string& path, const Bytes& bytes, const Decoder& decodes, std::string& message) {
  // Must come before the write, while the old file is still there to copy.
  KeepPreviousFile(path, decodes);
  std::string error;
  if (!FileSystem::WriteAtomic(path, bytes, &error)) message += "File Write Error: " + error;
}

// The file about to be replaced becomes the backup if it still loads; a damaged one
// must not replace a good backup, so it is moved aside instead.
void SaveSystem::KeepPreviousFile(const std::string& path, const Decoder& decodes) {
  if (!FileSystem::Exists(path)) return;
  std::string reason;
  const std::optional<Bytes> previous = FileSystem::ReadAll(path, &reason);
  // The decoder takes its bytes by value, so it gets a copy and previous stays intact for the
  // backup.
  if (!previous || !decodes(*previous, reason)) {
    MoveAside(path, reason);
    return;
  }
  // A failed backup is only logged, so it does not turn the save into an error.
  std::string error;
  if (!FileSystem::WriteAtomic(BackupPath(path), *previous, &error))
    Log::Warning("Could not keep a backup of " + path + ": " + error);
}

LoadSource SaveSystem::ReadFile(const std::string& path, bool fromResources, const Decoder& decode,
                                std::string& message) {
  if (TryRead(path, fromResources, decode, message)) return LoadSource::FromMain;
  if (fromResources) return LoadSource::Fresh;
  if (FileSystem::Exists(path)) MoveAside(path, message);
  const std::string backup = BackupPath(path);
  // Kept apart so that the caller still gets the main file's error when both copies fail.
  std::string backupMessage;
  if (TryRead(backup, false, decode, backupMessage)) {
    Log::Warning("Loaded " + backup + " in place of " + path);
    // The load succeeded, so the main file's error must not reach the callback.
    message.clear();
    return LoadSource::FromBackup;
  }
  if (FileSystem::Exists(backup)) Log::Error("The backup " + backup + " is damaged too: " + backupMessage);
  return LoadSource::Fresh;
}

bool SaveSystem::TryRead(const std::string& path, bool fromResources, const Decoder& decode, std::string& message) {
  const bool exists = fromResources ? engine::ResourcePath::Find(path).has_value() : FileSystem::Exists(path);
  if (!exists) {
    message += "File does not exists " + path;
    return false;
  }
  std::string error;
  std::optional<Bytes> bytes =
      fromResources ? engine::ResourcePath::ReadBytes(path, &error) : FileSystem::ReadAll(path, &error);
  if (!bytes) {
    message += "Decryption Error: " + error;
    return false;
  }
  return decode(std::move(*bytes), message);
}

void SaveSystem::MoveAside(const std::string& path, const std::string& reason) {
  const std::string aside = CorruptPath(path);
  std::string error;
  if (FileSystem::Move(path, aside, &error))
    Log::Error("Save file " + path + " is damaged (" + reason + "); moved it to " + aside);
  else
    Log::Error("Save file " + path + " is damaged (" + reason + ") and could not be moved aside: " + error);
}
