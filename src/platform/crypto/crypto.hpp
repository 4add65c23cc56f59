// The cryptography of the online client and of the servers it speaks to. Both ends must agree on
// every width and mode below, so they are fixed here and nowhere else:
//
// - A random key is 32 bytes from the system's generator.
// - The key exchange is Diffie-Hellman in the 2048-bit MODP group of RFC 3526 (generator 2). The
//   random key is the private exponent; a key-exchange value and the shared secret are 256 bytes,
//   big-endian, padded on the left with zeros. A peer's value outside 2 .. p-2 is refused, since
//   it would make the secret guessable.
// - The shared secret is never used as a key itself. The DES key is the first 8 bytes of
//   SHA-256("des" + secret) and the HMAC key is the whole of SHA-256("mac" + secret).
// - HMAC-64 is HMAC-SHA-256 cut to its first 8 bytes; the hash of a text into a key is SHA-256 of
//   the text cut to its first 8 bytes.
// - DES runs in CBC mode with PKCS#7 padding. A fresh random 8-byte IV goes in front of the
//   cipher bytes, so the same text never encrypts twice alike.
// - Base64 is the standard alphabet with padding; hex is upper-case, two digits to a byte.
//
// All bytes travel as std::string. Decoding and decryption answer nothing for input that is not
// theirs, rather than guessing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lanchuan::crypto {

std::string random_key();

// g^key mod p.
std::string key_exchange_value(std::string_view random_key);
// peer^key mod p; nothing if the peer's value is not a proper member of the group.
std::optional<std::string> shared_secret(std::string_view peer_value, std::string_view random_key);

// What is secret about a login, held so that it cannot be printed by accident.
class SessionKeys {
 public:
  explicit SessionKeys(std::string_view shared_secret);
  SessionKeys(const SessionKeys&) = default;
  SessionKeys& operator=(const SessionKeys&) = default;
  ~SessionKeys();

  std::string hmac64(std::string_view message) const;
  std::string encrypt(std::string_view plain) const;
  // Nothing if the bytes are not a whole, well padded cipher text under this key.
  std::optional<std::string> decrypt(std::string_view cipher) const;

 private:
  std::string des_key_;
  std::string mac_key_;
};

std::string hmac64(std::string_view key, std::string_view message);
std::string hash_key(std::string_view text);

std::string des_encrypt(std::string_view key, std::string_view plain);
std::optional<std::string> des_decrypt(std::string_view key, std::string_view cipher);

std::string base64_encode(std::string_view bytes);
std::optional<std::string> base64_decode(std::string_view text);
std::string hex_encode(std::string_view bytes);
std::optional<std::string> hex_decode(std::string_view text);

}  // namespace lanchuan::crypto
