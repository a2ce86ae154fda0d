/*
 * Checks MD5, two-key Triple DES in ECB mode and Base64 against known vectors, by round trips and
 * with input that must be refused. The helpers turn hex and plain text into byte vectors and back.
 * Encryption and decoding return optionals, so refusal shows as an empty result.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto.h"

namespace korvanta {
namespace {

std::string Hex(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // The high four bits come first: 0x4D gives "4" and then "d".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    // Reads two digits per byte, so "1a4d" gives 0x1A, 0x4D. An odd digit at the end is dropped,
    // and a pair that does not start with a hex digit makes stoi throw.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

Bytes FromText(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

TEST(CryptoTest, Md5MatchesTheReferenceDigests) {
    EXPECT_EQ(Hex(Crypto::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hex(Crypto::Md5("message digest")), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(CryptoTest, TripleDesWithEqualHalvesIsSingleDes) {
    // The classic single DES vector: key 133457799BBCDFF1, 0123456789ABCDEF -> 85E813540F0AB405.
    // Followed by the full block of PKCS #7 fill bytes.
    const Bytes key = FromHex("133457799bbcdff1133457799bbcdff1");
    // Triple DES encrypts, decrypts and encrypts again. With equal halves the middle step undoes
    // the first, which leaves one DES encryption.
    const auto cipher = Crypto::TripleDesEcbEncrypt(key, FromHex("0123456789abcdef"));
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(Hex(*cipher), "85e813540f0ab405fdf2e174492922f8");
}

TEST(CryptoTest, TripleDesUsesTheFirstHalfAsK1AndK3) {
    // The halves differ here, so using them in the wrong order would give another cipher text.
    const Bytes key = FromHex("0123456789abcdeffedcba9876543210");
    const Bytes plain = FromHex("0123456789abcdef");
    const auto cipher = Crypto::TripleDesEcbEncrypt(key, plain);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(Hex(*cipher), "1a4d672dca6cb3352e24eeb85aef49ae");
    EXPECT_EQ(Crypto::TripleDesEcbDecrypt(key, *cipher), plain);
}

TEST(CryptoTest, TripleDesPadsEveryLengthAndReadsItBack) {
    // An MD5 digest is 16 bytes long, just the size of a two-half key.
    const Bytes key = Crypto::Md5("some key");
    for (const std::string text : {"", "1234567", "12345678", "123456789", "a longer text of several blocks"}) {
        const auto cipher = Crypto::TripleDesEcbEncrypt(key, FromText(text));
        ASSERT_TRUE(cipher.has_value()) << text;
        // Padding always adds 1 to 8 bytes: 7 bytes of text give 8, while 8 bytes give 16 because
        // a full block of fill follows.
        EXPECT_EQ(cipher->size(), (text.size() / 8 + 1) * 8) << text;
        EXPECT_EQ(Crypto::TripleDesEcbDecrypt(key, *cipher), FromText(text)) << text;
    }
}

TEST(CryptoTest, TripleDesRefusesBadKeysAndDamagedCipherText) {
    const Bytes key = Crypto::Md5("right");
    // 17 bytes of text become 24 bytes of cipher text, three blocks.
    const Bytes cipher = *Crypto::TripleDesEcbEncrypt(key, FromText("the player's gold"));

    EXPECT_FALSE(Crypto::TripleDesEcbEncrypt(FromHex("0011"), FromText("x")).has_value());
    // 23 bytes are not a whole number of blocks. Empty input is refused as well, since even an
    // empty text encrypts to one block.
    EXPECT_FALSE(Crypto::TripleDesEcbDecrypt(key, Bytes(cipher.begin(), cipher.end() - 1)).has_value());
    EXPECT_FALSE(Crypto::TripleDesEcbDecrypt(key, {}).has_value());
    // The fill bytes of the last block no longer check.
    Bytes damaged = cipher;
    damaged.back() ^= 0x5A;
    EXPECT_FALSE(Crypto::TripleDesEcbDecrypt(key, damaged).has_value());
    EXPECT_FALSE(Crypto::TripleDesEcbDecrypt(Crypto::Md5("wrong"), cipher).has_value());
}

TEST(CryptoTest, Base64MatchesTheStandardVectorsBothWays) {
    // The lengths cover no, one and two "=" signs. The last pair yields the six-bit values 62 and
    // 63, which are "+" and "/".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::Base64Encode(FromText(plain)), encoded);
        EXPECT_EQ(Crypto::Base64Decode(encoded), FromText(plain)) << encoded;
    }
    Bytes everyByte;
    for (int i = 0; i < 256; ++i) {
        everyByte.push_back(static_cast<std::uint8_t>(i));
    }
    // 256 leaves a remainder of 1 when divided by 3, so this also ends in a padded group.
    EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(everyByte)), everyByte);
}

TEST(CryptoTest, Base64RefusesAnythingButTheStrictForm) {
    // Covers missing padding, white space, "=" before the end, too much padding and the URL
    // alphabet's "-" and "_".
    for (const std::string bad : {"Zg=", "Zg", "Zm9v\n", "Zm 9v", "Zm9v!A==", "Zg==Zg==", "Z===", "====", "-_8="}) {
        EXPECT_FALSE(Crypto::Base64Decode(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace korvanta
