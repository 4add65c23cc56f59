/*
 * Checks the encodings, the key exchange and the session cipher by feeding results back through
 * their inverse or the other side's half, then giving them input they must refuse with nullopt.
 */
#include "platform/crypto/crypto.hpp"

#include <gtest/gtest.h>

namespace lanchuan::crypto {
namespace {

using namespace std::string_literals;

TEST(Crypto, EncodingsRoundTripAndRefuseWhatIsNotTheirs) {
  for (const std::string& bytes : {""s, "f"s, "fo"s, "foo"s, "\0\xff\x10 侠"s}) {
    EXPECT_EQ(base64_decode(base64_encode(bytes)), bytes);
    EXPECT_EQ(hex_decode(hex_encode(bytes)), bytes);
  }
  EXPECT_EQ(base64_encode("foob"), "Zm9vYg==");
  EXPECT_EQ(hex_encode("\x01\xab"), "01AB");
  // In order: one pad short, a space inside, three pads, a pad amid the digits, characters outside
  // the alphabet.
  for (const char* text : {"Zm9vYg=", "Zm9v Yg==", "Zm9vY===", "Zm=vYg==", "!!!!"}) {
    EXPECT_EQ(base64_decode(text), std::nullopt) << text;
  }
  for (const char* text : {"0", "0g", "01:ab"}) EXPECT_EQ(hex_decode(text), std::nullopt) << text;
}

TEST(Crypto, BothSidesOfTheKeyExchangeShareASecretThatDegenerateValuesCannotForce) {
  const std::string mine = random_key(), theirs = random_key();
  EXPECT_NE(mine, theirs);
  const std::string my_value = key_exchange_value(mine);
  EXPECT_EQ(my_value.size(), 256u);
  const auto secret = shared_secret(key_exchange_value(theirs), mine);
  ASSERT_TRUE(secret);
  // Each side mixes its own key with the other's public value, so swapping the roles must give the
  // same secret.
  EXPECT_EQ(secret, shared_secret(my_value, theirs));

  std::string highest = std::string(256, '\xff');  // above p
  // A peer that sends 1 would fix the secret whatever our key is, since 1 to any power stays 1.
  for (const std::string& value : {""s, "\x01"s, std::string(256, '\0'), highest}) {
    EXPECT_EQ(shared_secret(value, mine), std::nullopt);
  }
}

TEST(Crypto, SessionKeysEncryptFreshlyAndRefuseWhatTheyDidNotEncrypt) {
  const SessionKeys keys("one secret"), other("another secret");
  // Lengths on both sides of an 8-byte boundary, where padding changes.
  for (const std::string& plain : {""s, "7 bytes"s, "8 bytes!"s, "nine byte"s, "门派 状态"s}) {
    const std::string cipher = keys.encrypt(plain);
    EXPECT_EQ(keys.decrypt(cipher), plain);
    EXPECT_NE(keys.encrypt(plain), cipher) << "the IV must be fresh";
    // Nullopt and wrong bytes both pass here; only recovering the plain text fails.
    EXPECT_NE(other.decrypt(cipher), plain);
  }
  for (const std::string& cipher : {""s, "short"s, std::string(15, 'x'), std::string(16, 'x')}) {
    EXPECT_EQ(keys.decrypt(cipher), std::nullopt) << cipher.size();
  }
  EXPECT_EQ(keys.hmac64("challenge").size(), 8u);
  EXPECT_EQ(keys.hmac64("challenge"), SessionKeys("one secret").hmac64("challenge"));
  EXPECT_NE(keys.hmac64("challenge"), other.hmac64("challenge"));
  EXPECT_EQ(hash_key("text").size(), 8u);
  EXPECT_NE(hash_key("text"), hash_key("text2"));
}

}  // namespace
}  // namespace lanchuan::crypto
