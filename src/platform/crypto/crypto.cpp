/*
 * Wraps OpenSSL for a login and the messages after it. A random key yields the value for the peer;
 * the peer's value and that same random key yield the shared secret, from which SessionKeys
 * derives its keys. The free functions do the work and share only the group prime and the DES
 * cipher, each made at first use. Refused input gives an empty optional, while a failed setup
 * throws.
 */
#include "platform/crypto/crypto.hpp"

#include <memory>
#include <mutex>
#include <stdexcept>

#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

namespace lanchuan::crypto {
namespace {

constexpr std::size_t key_size = 32;
constexpr std::size_t group_size = 256;
constexpr std::size_t des_block = 8;
constexpr std::size_t short_size = 8;

const unsigned char* bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

struct FreeNumber {
  // Wipes the number before freeing it, since private exponents are held this way too.
  void operator()(BIGNUM* number) const { BN_clear_free(number); }
};
using Number = std::unique_ptr<BIGNUM, FreeNumber>;
struct FreeNumberContext {
  void operator()(BN_CTX* context) const { BN_CTX_free(context); }
};
struct FreeCipherContext {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

Number number(std::string_view big_endian) {
  Number made(BN_bin2bn(bytes(big_endian), static_cast<int>(big_endian.size()), nullptr));
  if (!made) throw std::bad_alloc();
  return made;
}

// Made once and shared by all callers, who must neither change nor free it.
const BIGNUM* group_prime() {
  static const BIGNUM* const prime = BN_get_rfc3526_prime_2048(nullptr);
  if (!prime) throw std::bad_alloc();
  return prime;
}

// base^exponent mod p, as a group member of full width.
std::string power(const BIGNUM& base, std::string_view exponent) {
  const Number secret = number(exponent);
  // Makes BN_mod_exp take its constant-time path, so that its timing does not give away bits of
  // the private exponent.
  BN_set_flags(secret.get(), BN_FLG_CONSTTIME);
  const Number result(BN_new());
  const std::unique_ptr<BN_CTX, FreeNumberContext> context(BN_CTX_new());
  if (!result || !context ||
      !BN_mod_exp(result.get(), &base, secret.get(), group_prime(), context.get())) {
    throw std::runtime_error("the key exchange could not be computed");
  }
  std::string out(group_size, '\0');
  // Pads even a small result to the full 256 bytes. Both ends hash these bytes, so a dropped
  // leading zero would give them different keys.
  if (BN_bn2binpad(result.get(), bytes(out), static_cast<int>(out.size())) < 0) {
    throw std::runtime_error("the key exchange could not be computed");
  }
  return out;
}

std::string digest(std::string_view data) {
  std::string out(EVP_MAX_MD_SIZE, '\0');
  unsigned int length = 0;
  if (!EVP_Digest(data.data(), data.size(), bytes(out), &length, EVP_sha256(), nullptr)) {
    throw std::runtime_error("SHA-256 failed");
  }
  out.resize(length);
  return out;
}

// Single DES lives in OpenSSL's legacy provider. It is loaded into a library context of our own,
// so that the rest of the process keeps the library's usual choice of algorithms.
const EVP_CIPHER& des_cbc() {
  // Runs once; a failure is remembered too, so later calls throw without another attempt. The
  // context and cipher live as long as the process.
  static const EVP_CIPHER* const cipher = [] {
    OSSL_LIB_CTX* const context = OSSL_LIB_CTX_new();
    if (!context || !OSSL_PROVIDER_load(context, "default") ||
        !OSSL_PROVIDER_load(context, "legacy")) {
      return static_cast<EVP_CIPHER*>(nullptr);
    }
    return EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
  }();
  if (!cipher) {
    throw std::runtime_error(
        "DES is not available: OpenSSL's legacy provider could not be loaded, and the game "
        "server speaks no other cipher");
  }
  return *cipher;
}

// The caller supplies an 8-byte IV. An empty optional comes only from decryption, as when the
// padding does not fit; a failed encryption throws.
std::optional<std::string> run_des(std::string_view key, std::string_view iv,
                                   std::string_view input, bool encrypting) {
  if (key.size() != des_block) throw std::invalid_argument("a DES key is 8 bytes");
  const std::unique_ptr<EVP_CIPHER_CTX, FreeCipherContext> context(EVP_CIPHER_CTX_new());
  if (!context) throw std::bad_alloc();
  if (!EVP_CipherInit_ex2(context.get(), &des_cbc(), bytes(key), bytes(iv), encrypting ? 1 : 0,
                          nullptr)) {
    throw std::runtime_error("DES could not be set up");
  }
  // Padding adds 1 to 8 bytes: 5 bytes become 8, and 8 become 16.
  std::string out(input.size() + des_block, '\0');
  int written = 0;
  int last = 0;
  if (!EVP_CipherUpdate(context.get(), bytes(out), &written, bytes(input),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), bytes(out) + written, &last)) {
    if (encrypting) throw std::runtime_error("DES encryption failed");
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

bool is_base64_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

}  // namespace

std::string random_key() {
  std::string key(key_size, '\0');
  // RAND_bytes answers 1 on success and 0 or a negative number on failure, so a plain truth test
  // would not do.
  if (RAND_bytes(bytes(key), static_cast<int>(key.size())) != 1) {
    throw std::runtime_error("the system's random generator failed");
  }
  return key;
}

std::string key_exchange_value(std::string_view random_key) {
  const Number generator(BN_new());
  if (!generator || !BN_set_word(generator.get(), 2)) throw std::bad_alloc();
  return power(*generator, random_key);
}

std::optional<std::string> shared_secret(std::string_view peer_value, std::string_view random_key) {
  const Number peer = number(peer_value);
  const Number highest(BN_dup(group_prime()));
  if (!highest || !BN_sub_word(highest.get(), 1)) throw std::bad_alloc();
  // With a peer's value of 1 the secret would be 1 whatever the key, and with p-1 it could only be
  // 1 or p-1.
  if (BN_cmp(peer.get(), BN_value_one()) <= 0 || BN_cmp(peer.get(), highest.get()) >= 0) {
    return std::nullopt;
  }
  return power(*peer, random_key);
}

SessionKeys::SessionKeys(std::string_view shared_secret)
    : des_key_(digest(std::string("des").append(shared_secret)).substr(0, des_block)),
      mac_key_(digest(std::string("mac").append(shared_secret))) {}

SessionKeys::~SessionKeys() {
  // An ordinary overwrite just before the memory is released could be optimised away; this call is
  // not.
  OPENSSL_cleanse(des_key_.data(), des_key_.size());
  OPENSSL_cleanse(mac_key_.data(), mac_key_.size());
}

std::string SessionKeys::hmac64(std::string_view message) const {
  // The namespace is needed, because within the class the member hides the free function of the
  // same name.
  return crypto::hmac64(mac_key_, message);
}
std::string SessionKeys::encrypt(std::string_view plain) const {
  return des_encrypt(des_key_, plain);
}
std::optional<std::string> SessionKeys::decrypt(std::string_view cipher) const {
  return des_decrypt(des_key_, cipher);
}

std::string hmac64(std::string_view key, std::string_view message) {
  std::string out(EVP_MAX_MD_SIZE, '\0');
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytes(message), message.size(),
            bytes(out), &length)) {
    throw std::runtime_error("HMAC failed");
  }
  out.resize(short_size);
  return out;
}

std::string hash_key(std::string_view text) { return digest(text).substr(0, short_size); }

std::string des_encrypt(std::string_view key, std::string_view plain) {
  std::string iv(des_block, '\0');
  if (RAND_bytes(bytes(iv), static_cast<int>(iv.size())) != 1) {
    throw std::runtime_error("the system's random generator failed");
  }
  // There is a result to dereference, because run_des throws when encryption fails. A text of 5
  // bytes comes out as 16: the IV and one padded block.
  return iv + *run_des(key, iv, plain, true);
}

std::optional<std::string> des_decrypt(std::string_view key, std::string_view cipher) {
  // The IV and at least one block of padding.
  if (cipher.size() < 2 * des_block || cipher.size() % des_block != 0) return std::nullopt;
  return run_des(key, cipher.substr(0, des_block), cipher.substr(des_block), false);
}

std::string base64_encode(std::string_view data) {
  // Four letters for every three bytes begun, and a place for the terminating zero that OpenSSL
  // writes: 4 bytes need 9, of which 8 are kept.
  std::string out((data.size() + 2) / 3 * 4 + 1, '\0');
  const int written = EVP_EncodeBlock(bytes(out), bytes(data), static_cast<int>(data.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
  // OpenSSL's decoder forgives blanks and stray padding; a message of ours has neither.
  if (text.size() % 4 != 0) return std::nullopt;
  // At most two signs count as padding; a third is left to the letter check, which refuses it.
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (!is_base64_letter(text[i])) return std::nullopt;
  }
  std::string out(text.size() / 4 * 3, '\0');
  const int written = EVP_DecodeBlock(bytes(out), bytes(text), static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // OpenSSL decodes padding as zero bytes: "QQ==" gives 3 bytes, and taking off 2 leaves the
  // single byte "A".
  out.resize(static_cast<std::size_t>(written) - padding);
  return out;
}

std::string hex_encode(std::string_view data) {
  std::string out(data.size() * 2 + 1, '\0');
  std::size_t written = 0;
  if (!OPENSSL_buf2hexstr_ex(out.data(), out.size(), &written, bytes(data), data.size(), '\0')) {
    throw std::runtime_error("hex encoding failed");
  }
  // The count includes the terminating zero: 2 bytes give 5, of which 4 are digits.
  out.resize(written - 1);
  return out;
}

std::optional<std::string> hex_decode(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  // The decoder wants a zero-terminated string, which a view need not be.
  const std::string terminated(text);
  std::string out(text.size() / 2, '\0');
  std::size_t written = 0;
  if (!OPENSSL_hexstr2buf_ex(bytes(out), out.size(), &written, terminated.c_str(), '\0')) {
    return std::nullopt;
  }
  out.resize(written);
  return out;
}

}  // namespace lanchuan::crypto
