#pragma once
#include <string>
#include <string_view>

// Random secrets and their hashes for the cloud service (OpenSSL). A failing random
// source throws rather than hand out a guessable secret.
namespace Secrets {

// `bytes` random bytes as lowercase hex.
std::string RandomHex(size_t bytes);
// SHA-256 of `text` as lowercase hex.
std::string Sha256Hex(std::string_view text);
// Equal length and bytes, in time that does not depend on where they differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace Secrets
