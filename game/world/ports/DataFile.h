#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/JsonFieldReader.h"
#include "engine/resources/Resources.h"

// Reads a JSON resource into a record with Fields(FieldVisitor&). Every fault is
// logged with the file and the place in it; false when the file is missing or
// malformed or any member was unreadable (those members keep their values).
class DataFile {
 public:
  template <class R>
  static bool Read(const std::string& path, R& record) {
    const auto json = engine::Resources::LoadJson(path);
    if (!json) return false;
    if (!json->is_object()) {
      engine::Log::Error("'" + path + "': expected an object at the top");
      return false;
    }
    bool clean = true;
    engine::JsonFieldReader reader(*json, path, [&clean](const std::string& where, const std::string& what) {
      engine::Log::Error("'" + where + "': " + what);
      clean = false;
    });
    record.Fields(reader);
    return clean;
  }
};
