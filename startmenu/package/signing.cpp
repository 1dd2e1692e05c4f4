/*
 * Hashes data, makes and checks detached signatures and converts keys to and from hex text, using
 * libsodium for the cryptography. Functions that call into libsodium run Initialise first, or rely
 * on the Sha256 constructor having done so; the key text functions need no set-up. A hash is built
 * by constructing Sha256, adding the data in order in as many pieces as wanted, and finishing
 * once.
 */
#include "startmenu/package/signing.h"

#include <sodium.h>

#include <cstring>
#include <stdexcept>

namespace kelvor::startmenu {
namespace {

// The hash state lives in a plain 128-byte array in the class, so the build must stop if
// libsodium's state outgrows it.
static_assert(sizeof(crypto_hash_sha256_state) <= 128);
// The key and signature arrays have fixed sizes that libsodium reads and writes through bare
// pointers.
static_assert(crypto_sign_PUBLICKEYBYTES == 32 && crypto_sign_SECRETKEYBYTES == 64);
static_assert(crypto_sign_BYTES == 64);

void Initialise() {
  // sodium_init returns 1 when the library is already set up, so only a negative result is a
  // failure. The static keeps the result, so after a failure each later call throws too.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("libsodium cannot be initialised");
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::strchr(" \t\r\n", text.front())) text.remove_prefix(1);
  while (!text.empty() && std::strchr(" \t\r\n", text.back())) text.remove_suffix(1);
  return text;
}

template <size_t N>
std::optional<std::array<uint8_t, N>> ParseHexKey(std::string_view text) {
  // FromHex wants exactly 2 * N digits, so a 32-byte key needs 64 once the blanks around it are
  // gone.
  const auto bytes = FromHex(Trimmed(text), N);
  if (!bytes) return std::nullopt;
  std::array<uint8_t, N> key{};
  std::copy(bytes->begin(), bytes->end(), key.begin());
  return key;
}

crypto_hash_sha256_state* State(std::array<uint8_t, 128>& bytes) {
  return reinterpret_cast<crypto_hash_sha256_state*>(bytes.data());
}

}  // namespace

Sha256::Sha256() {
  Initialise();
  crypto_hash_sha256_init(State(state_));
}

void Sha256::Add(std::span<const uint8_t> bytes) {
  crypto_hash_sha256_update(State(state_), bytes.data(), bytes.size());
}

// Ends the hash; another message needs a new object.
Sha256Digest Sha256::Finish() {
  Sha256Digest digest{};
  crypto_hash_sha256_final(State(state_), digest.data());
  return digest;
}

Sha256Digest Sha256Of(std::span<const uint8_t> bytes) {
  Sha256 hash;
  hash.Add(bytes);
  return hash.Finish();
}

KeyPair GenerateKeyPair() {
  Initialise();
  KeyPair pair{};
  crypto_sign_keypair(pair.publicKey.data(), pair.secretKey.data());
  return pair;
}

std::optional<PublicKey> ParsePublicKey(std::string_view text) {
  return ParseHexKey<32>(text);
}
std::optional<SecretKey> ParseSecretKey(std::string_view text) {
  return ParseHexKey<64>(text);
}

std::string FormatKey(std::span<const uint8_t> key) {
  return ToHex(key.data(), key.size()) + "\n";
}

std::string SignMessage(std::span<const uint8_t> message, const SecretKey& key) {
  Initialise();
  std::array<uint8_t, 64> signature{};
  // The null pointer declines the signature's length, which is fixed at 64 bytes.
  crypto_sign_detached(signature.data(), nullptr, message.data(), message.size(), key.data());
  return ToHex(signature.data(), signature.size()) + "\n";
}

bool VerifySignature(std::span<const uint8_t> message, std::string_view signatureText,
                     const PublicKey& key) {
  Initialise();
  const auto signature = FromHex(Trimmed(signatureText), 64);
  // Text that is not 128 hex digits gives the same false as a signature that does not match.
  if (!signature) return false;
  return crypto_sign_verify_detached(signature->data(), message.data(), message.size(),
                                     key.data()) == 0;
}

}  // namespace kelvor::startmenu
