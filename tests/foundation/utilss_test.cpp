/*
 * Checks a set of independent static helpers: time texts, level arithmetic, colours and angles,
 * UTF-16 conversion and the cipher used for saved text. Most tests are tables of inputs and
 * expected results, with edge values on both sides of each boundary. The cipher is tested three
 * ways: by round trip, against fixed texts made by another tool, and with damaged input, which
 * must give empty text.
 */
#include "foundation/utilss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/crypto.h"

namespace korvanta {
namespace {

TEST(Utilss, TimeTexts) {
    // Fractions are cut off, not rounded, so 59.9 stays at 59 seconds. Hours run on past 24 and
    // may take three digits, and a negative time reads as zero.
    const std::vector<std::pair<double, const char*>> cases = {
        {0, "00:00:00"},        {59.9, "00:00:59"},     {3725, "01:02:05"}, {36000, "10:00:00"},
        {45296, "12:34:56"},    {90000, "25:00:00"},    {360000, "100:00:00"}, {-5, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Utilss::GetTimeStringFromSecond(seconds), text) << seconds;
}

TEST(Utilss, WorldsAndMilestones) {
    struct Case {
        int level, world, milestone, milestone2;
    };
    // A world spans 20 levels, so 20 is still world 1 and 21 opens world 2. Milestones round up to
    // a multiple of 5 or 10, and a level already on one returns itself: 6 gives 10 and 10, 11
    // gives 15 and 20.
    const std::vector<Case> cases = {
        {1, 1, 5, 10}, {5, 1, 5, 10}, {6, 1, 10, 10}, {10, 1, 10, 10}, {11, 1, 15, 20},
        {20, 1, 20, 20}, {21, 2, 25, 30}, {40, 2, 40, 40}, {41, 3, 45, 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utilss::GetWorldByLevel(c.level), c.world) << c.level;
        EXPECT_EQ(Utilss::GetNextMilestone(c.level), c.milestone) << c.level;
        EXPECT_EQ(Utilss::GetNextMilestone2(c.level), c.milestone2) << c.level;
    }
}

TEST(Utilss, ColoursAndAngles) {
    EXPECT_EQ(Utilss::GetColor(255, 0, 51), (Color{1.0f, 0.0f, 0.2f, 1.0f}));
    // A positive angle turns clockwise: up becomes right.
    const Vec2 turned = Utilss::RotateVector({0, 1}, 90);
    EXPECT_NEAR(turned.x, 1, 1e-5);
    EXPECT_NEAR(turned.y, 0, 1e-5);
    // The angle is measured clockwise from the first vector over the full circle, so a quarter
    // turn to the left counts as 270 and not as -90.
    EXPECT_NEAR(Utilss::AngleBetweenVectors({1, 0}, {0, 1}), 270, 1e-3);
    EXPECT_NEAR(Utilss::AngleBetweenVectors({1, 0}, {0, -1}), 90, 1e-3);
    EXPECT_NEAR(Utilss::AngleBetweenVectors({1, 0}, {-1, 0}), 180, 1e-3);
    EXPECT_NEAR(Utilss::AngleBetweenVectors({2, 3}, {2, 3}), 0, 1e-2);
    // A zero vector has no direction, and the result is exactly 0 instead of a NaN from dividing
    // by its length.
    EXPECT_EQ(Utilss::AngleBetweenVectors({0, 0}, {1, 0}), 0);
}

TEST(Utilss, TextBytesAreUtf16LittleEndian) {
    EXPECT_EQ(Utilss::GetBytes("Aé"), (Bytes{0x41, 0x00, 0xE9, 0x00}));
    // The fifth byte is half of a UTF-16 unit and is dropped.
    EXPECT_EQ(Utilss::GetString(Bytes{0x41, 0x00, 0xE9, 0x00, 0x42}), "Aé");
    // The emoji lies outside the 16-bit range, so it takes a surrogate pair, which must be joined
    // again on the way back.
    const std::string text = "Korvanta — 金币 🎁";
    EXPECT_EQ(Utilss::GetString(Utilss::GetBytes(text)), text);
}

TEST(Utilss, TheSaveCipherRoundTripsAnyText) {
    const std::string key = "korvanta-key";
    for (const std::string& text : std::vector<std::string>{"", "a", "12345678", "{\"gold\":\"1.5K\",\"wave\":12}",
                                                            "Привет, 世界 ✓ 🎮", std::string(1000, 'x')}) {
        const std::string cipher = Utilss::EnCryptMD5(text, key);
        EXPECT_EQ(cipher.size() % 4, 0u);
        EXPECT_EQ(Utilss::DeCryptMD5(cipher, key), text);
    }
    // PKCS #7 pads even empty text with a whole 8-byte block, and 8 bytes make 12 base64
    // characters.
    EXPECT_EQ(Utilss::EnCryptMD5("", key).size(), 12u);
}

TEST(Utilss, TheSaveCipherReadsAndWritesWhatOtherProgramsDo) {
    // Made with the openssl command line: MD5 of the UTF-8 key, "openssl enc -des-ede -K
    // <md5> -nosalt" (two-key Triple DES, ECB, PKCS #7), then base64.
    struct Case {
        const char* plain;
        const char* cipher;
    };
    const std::vector<Case> cases = {
        {"gold 1.5K", "8ZrycWqoX0id7CYtIcDnxA=="},
        {"", "ptQDUx1IdrA="},
        {"Привет, 世界", "y5jl2hSI1DvOoNQXMBEFkzKBMZgSnILn"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utilss::EnCryptMD5(c.plain, "ключ"), c.cipher) << c.plain;
        EXPECT_EQ(Utilss::DeCryptMD5(c.cipher, "ключ"), c.plain) << c.cipher;
    }
}

TEST(Utilss, MalformedCipherTextGivesEmptyText) {
    const std::string key = "korvanta-key";
    const std::string good = Utilss::EnCryptMD5("some profile text", key);
    std::string damagedPadding = Crypto::Base64Encode([&] {
        Bytes bytes = *Crypto::Base64Decode(good);
        // Changing the last cipher byte garbles the whole last block when it is decrypted, and the
        // padding with it.
        bytes.back() ^= 0x5A;
        return bytes;
    }());
    int wrongKeyReads = 0;
    for (int i = 0; i < 50; ++i) {
        if (!Utilss::DeCryptMD5(good, "other key " + std::to_string(i)).empty()) ++wrongKeyReads;
    }
    // A wrong key is noticed only through bad padding, and random bytes end in a valid pad about
    // once in 256 tries. A few keys may therefore yield garbage text, so the check allows two of
    // the 50 instead of none.
    EXPECT_LE(wrongKeyReads, 2);
    // "QUJD" is valid base64 but holds three bytes, which is not a whole cipher block. Dropping
    // the first character of a good text breaks the base64 length instead.
    for (const std::string& bad : {std::string("not base64!"), std::string("QUJD"), std::string(""), good.substr(1),
                                   damagedPadding}) {
        EXPECT_EQ(Utilss::DeCryptMD5(bad, key), "") << bad;
    }
}

}  // namespace
}  // namespace korvanta
