#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/enums/SaveResult.h"
#include "game/core/save/LoadOutcome.h"
#include "game/core/save/SaveJson.h"
#include "game/core/save/SaveValidator.h"
#include "game/core/save/Utf16.h"

// The save layer: saved records as file bytes and back, and whole-file saves and loads
// that report through a callback before they return.
//
// File bytes: the record's JSON text (SaveJson) as UTF-16 LE without a byte-order
// mark; when `encrypted`, byte i of n is scrambled by adding
// (i + kScrambleA) * i + n - kScrambleB, modulo 256.
//
// A save replaces its file atomically and first keeps the file it replaces as
// "<path>.bak", if that file still loads. A load whose file is missing or damaged
// falls back to the ".bak"; a damaged file is moved to "<path>.corrupt" so that no
// later save overwrites it.
class SaveSystem {
 public:
  // Fixed for good: every existing save file depends on them.
  static constexpr uint64_t kScrambleA = 7;
  static constexpr uint64_t kScrambleB = 13;

  using Bytes = std::vector<uint8_t>;
  using SaveCallback = std::function<void(SaveResult result, const std::string& message)>;
  // `data` is null unless the result is Success, and valid only during the call.
  template <class R>
  using LoadCallback = std::function<void(const R* data, SaveResult result, const std::string& message)>;

  template <class R>
  static void Save(const R& dataToSave, const std::string& path, const SaveCallback& onComplete, bool encrypted);

  // `fromResources` reads the packaged resource named `path` instead (it has no backup).
  // A loaded record has been through SaveValidator.
  template <class R>
  static LoadOutcome Load(const std::string& path, const LoadCallback<R>& onComplete, bool encrypted,
                          bool fromResources);

  // A record as file bytes and back, without the disk (the cloud copy uses the same
  // bytes). On failure the reason is appended to `message`, worded as Save and Load do.
  template <class R>
  static std::optional<Bytes> Encode(const R& record, bool encrypted, std::string& message);
  template <class R>
  static std::optional<R> Decode(Bytes bytes, bool encrypted, std::string& message);

  static void Scramble(Bytes& bytes);
  static void Unscramble(Bytes& bytes);

  static std::string BackupPath(const std::string& path) { return path + ".bak"; }
  static std::string CorruptPath(const std::string& path) { return path + ".corrupt"; }

 private:
  // Decodes file bytes into the caller's record; false, with the reason appended to
  // the message, when they do not decode.
  using Decoder = std::function<bool(Bytes bytes, std::string& message)>;

  static void WriteFile(const std::string& path, const Bytes& bytes, const Decoder& decodes, std::string& message);
  static void KeepPreviousFile(const std::string& path, const Decoder& decodes);
  static LoadSource ReadFile(const std::string& path, bool fromResources, const Decoder& decode,
                             std::string& message);
  static bool TryRead(const std::string& path, bool fromResources, const Decoder& decode, std::string& message);
  static void MoveAside(const std::string& path, const std::string& reason);
};

template <class R>
void SaveSystem::Save(const R& dataToSave, const std::string& path, const SaveCallback& onComplete, bool encrypted) {
  std::string message;
  if (const std::optional<Bytes> bytes = Encode(dataToSave, encrypted, message)) {
    const Decoder decodes = [encrypted](Bytes old, std::string& reason) {
      return Decode<R>(std::move(old), encrypted, reason).has_value();
    };
    WriteFile(path, *bytes, decodes, message);
  }
  if (onComplete) onComplete(message.empty() ? SaveResult::Success : SaveResult::Error, message);
}

template <class R>
LoadOutcome SaveSystem::Load(const std::string& path, const LoadCallback<R>& onComplete, bool encrypted,
                             bool fromResources) {
  std::optional<R> record;
  const Decoder decode = [&record, encrypted](Bytes bytes, std::string& reason) {
    record = Decode<R>(std::move(bytes), encrypted, reason);
    return record.has_value();
  };
  std::string message;
  LoadOutcome outcome{ReadFile(path, fromResources, decode, message)};
  if (record) outcome.repaired = SaveValidator::Validate(*record);
  if (onComplete) onComplete(record ? &*record : nullptr, record ? SaveResult::Success : SaveResult::Error, message);
  return outcome;
}

template <class R>
std::optional<SaveSystem::Bytes> SaveSystem::Encode(const R& record, bool encrypted, std::string& message) {
  std::string error;
  const std::optional<std::string> text = SaveJson::ToJson(record, error);
  if (!text) {
    message += "Serialization Error: " + error;
    return std::nullopt;
  }
  Bytes bytes = Utf16::EncodeLittleEndian(*text);
  if (encrypted) Scramble(bytes);
  return bytes;
}

template <class R>
std::optional<R> SaveSystem::Decode(Bytes bytes, bool encrypted, std::string& message) {
  if (encrypted) Unscramble(bytes);
  std::string error;
  std::optional<R> record;
  if (const std::optional<std::string> text = Utf16::DecodeLittleEndian(bytes, error))
    record = SaveJson::FromJson<R>(*text, error);
  if (!record) message += "Deserialization Error: " + error;
  return record;
}
