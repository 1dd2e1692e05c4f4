#pragma once
// SHA-256 of file contents and Ed25519 signatures of package file lists (libsodium). Keys are
// kept as hex text: a public key file holds 64 hex digits, a secret key file 128, a signature
// file 128; blanks and line ends around them are ignored.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "startmenu/package/manifest.h"

namespace kelvor::startmenu {

using PublicKey = std::array<uint8_t, 32>;
using SecretKey = std::array<uint8_t, 64>;

class Sha256 {
 public:
  Sha256();
  void Add(std::span<const uint8_t> bytes);
  Sha256Digest Finish();

 private:
  alignas(64) std::array<uint8_t, 128> state_{};
};

Sha256Digest Sha256Of(std::span<const uint8_t> bytes);

struct KeyPair {
  PublicKey publicKey;
  SecretKey secretKey;
};
KeyPair GenerateKeyPair();

std::optional<PublicKey> ParsePublicKey(std::string_view text);
std::optional<SecretKey> ParseSecretKey(std::string_view text);
std::string FormatKey(std::span<const uint8_t> key);  // hex and a line end

// The signature file's text for a message.
std::string SignMessage(std::span<const uint8_t> message, const SecretKey& key);

// True when the signature text holds a valid signature of the message by the key.
bool VerifySignature(std::span<const uint8_t> message, std::string_view signatureText,
                     const PublicKey& key);

}  // namespace kelvor::startmenu
