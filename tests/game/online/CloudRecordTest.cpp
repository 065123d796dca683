/*
 * Covers the text form in which a player record travels to the cloud, from the Base64 layer up to
 * the record and the address it may be sent to. A record becomes the same bytes as the local
 * player file, then Base64 text, and decoding goes back the same way. Decoding is strict: a value
 * that would need any repair is refused with a reason.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/save/SaveJson.h"
#include "game/core/save/SaveSystem.h"
#include "game/online/Base64.h"
#include "game/online/CloudClient.h"
#include "game/online/CloudRecord.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  // The lengths cover zero, one and two padding signs; the last pair has bytes beyond ASCII and
  // gives the '/' sign.
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
      {"\xff\xfe?", "//4/"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
    EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
  }
}

TEST(Base64, RefusesWhatIsNotStrictBase64) {
  // Covers missing or surplus padding, a foreign character, text after the padding, padding in the
  // middle and white space, including a final line break.
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "Z=g=", "Zm 9v", "Zm9v\n"})
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

// A valid record; the refusal test spoils one field of it at a time, so a refusal can only come
// from that field.
SavedPlayerProperties PlayedRecord() {
  SavedPlayerProperties record;
  record.totalCoins = 123456;
  record.totalXp = 9876;
  record.jobsDone = 7;
  record.owenedBoats = {MyBoat{}};
  record.owenedBoats[0].name = BoatName::Container_Ship_0;
  record.selectedBoat = "Container_Ship_0";
  record.destinationPort = "Bari";
  return record;
}

// A failed conversion gives "?" and the error, so the message shows up in the comparison.
std::string JsonOf(const SavedPlayerProperties& record) {
  std::string error;
  return SaveJson::ToJson(record, error).value_or("?" + error);
}

TEST(CloudRecord, IsBase64OfThePlayerFileBytesAndReadsBackFieldByField) {
  const SavedPlayerProperties record = PlayedRecord();
  std::string message;
  const std::optional<std::string> value = CloudRecord::Encode(record, message);
  ASSERT_TRUE(value) << message;
  const std::optional<SaveSystem::Bytes> fileBytes = SaveSystem::Encode(record, true, message);
  // This holds only while encoding the same record twice gives the same bytes.
  EXPECT_EQ(Base64::Decode(*value), fileBytes);
  const std::optional<SavedPlayerProperties> back = CloudRecord::Decode(*value, message);
  ASSERT_TRUE(back) << message << "\n" << engine::Log::Lines().back().text;
  EXPECT_EQ(JsonOf(*back), JsonOf(record));
}

TEST(CloudRecord, RefusesAValueThatDoesNotDecodeOrNeedsRepair) {
  SavedPlayerProperties unknownShip = PlayedRecord();
  unknownShip.owenedBoats[0].name = static_cast<BoatName>(999);
  SavedPlayerProperties overfull = PlayedRecord();
  overfull.owenedBoats[0].fuel = 1e6f;
  std::string message;
  // The spoilt records go through the normal encoder, so their outer form is right and only the
  // content can be refused.
  auto encoded = [&](const SavedPlayerProperties& r) { return CloudRecord::Encode(r, message).value_or(""); };
  std::string unscrambled = Base64::Encode(Bytes("{\"totalCoins\": 5}"));
  // "AAAA" is valid Base64 for three bytes, so it passes the first layer and fails at the next
  // one.
  const std::pair<const char*, std::string> cases[] = {
      {"not Base64", "%%%%"},
      {"an odd number of bytes", "AAAA"},
      {"JSON that was never scrambled", unscrambled},
      {"an unknown ship", encoded(unknownShip)},
      {"fuel past a full tank", encoded(overfull)},
  };
  for (const auto& [what, value] : cases) {
    std::string reason;
    EXPECT_FALSE(CloudRecord::Decode(value, reason)) << what;
    EXPECT_FALSE(reason.empty()) << what;
  }
}

// The host has to match as a whole: a loopback name that only begins a longer host name, or stands
// as the user part before an @, does not count.
TEST(CloudAddress, PlainHttpOnlyToThisMachine) {
  const std::pair<const char*, bool> cases[] = {
      {"https://cloud.example", true},      {"https://cloud.example:8443/base", true},
      {"http://127.0.0.1:8750", true},      {"http://localhost/", true},
      {"http://[::1]:8750", true},          {"http://cloud.example", false},
      {"http://127.0.0.1.evil.example", false}, {"http://localhost@evil.example", false},
      {"http://localhost.evil.example:80", false}, {"ftp://127.0.0.1", false},
      {"", false},
  };
  for (const auto& [url, allowed] : cases) {
    std::string why;
    EXPECT_EQ(CloudClient::AllowedAddress(url, why), allowed) << url;
    // The reason is filled in exactly when the address is refused.
    EXPECT_EQ(why.empty(), allowed) << url;
  }
}

}  // namespace
