#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/JsonFieldReader.h"
#include "engine/resources/Resources.h"

// Tuning records authored as JSON under assets/ ("Boats/Properties/Tanker_Ship_0").
// A missing or malformed asset, or a field of the wrong type, is logged with the
// asset's path and the place; whatever could not be read keeps its default.
class DataAsset {
 public:
  template <class Record>
  static bool Load(const std::string& path, Record& record) {
    if (path.empty()) {
      engine::Log::Error("Data asset path is empty; using the defaults");
      return false;
    }
    auto json = engine::Resources::LoadJson(path);
    if (!json) return false;
    if (!json->is_object()) {
      engine::Log::Error("Data asset '" + path + "' is not a JSON object; using the defaults");
      return false;
    }
    engine::JsonFieldReader reader(*json, path, [](const std::string& where, const std::string& what) {
      engine::Log::Error(where + ": " + what);
    });
    record.Fields(reader);
    reader.ReportUnreadMembers();
    return true;
  }
};
