#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "platform/math_types.h"

namespace korvanta {

// Small stateless helpers: time texts, world and milestone arithmetic on level numbers,
// colours and angles, text to bytes, and the cipher of the save file.
class Utilss {
public:
    // hours:minutes:seconds of the whole seconds in time, hours not wrapped at 24 and
    // padded to two digits (3725 -> 01:02:05, 360000 -> 100:00:00). Negative times count as 0.
    static std::string GetTimeStringFromSecond(double time);
    // Levels 1-20 are world 1, 21-40 world 2, ...
    static int GetWorldByLevel(int level);
    // The smallest multiple of 5 (of 10) not below level.
    static int GetNextMilestone(int level);
    static int GetNextMilestone2(int level);
    // value + amount, held at the bounds of int instead of wrapping.
    static int SaturatingAdd(int value, int amount);
    // Channels in 0-255; alpha 1.
    static Color GetColor(float r, float g, float b);
    // v turned clockwise by angle degrees.
    static Vec2 RotateVector(Vec2 v, float angle);
    // In [0, 360): the unsigned angle between the two, or 360 minus it when second lies
    // counter-clockwise of first.
    static float AngleBetweenVectors(Vec2 first, Vec2 second);
    // The pointer is over a UI element, or the first touch has just begun over one.
    static bool IsPointerOverUI();
    // UTF-16 code units, low byte first, no byte-order mark.
    static Bytes GetBytes(std::string_view str);
    // The inverse of GetBytes; a trailing odd byte is ignored, and an unpaired surrogate
    // gives "" (no readable text).
    static std::string GetString(std::span<const std::uint8_t> bytes);

    // The save file's cipher: MD5 of the UTF-8 key as a two-key Triple DES key, ECB mode,
    // PKCS #7 padding, standard Base64. Never throws: every failure (not Base64, wrong key,
    // damaged padding, a result that is not UTF-8 text) gives "".
    static std::string EnCryptMD5(std::string_view strEnCrypt, std::string_view key);
    static std::string DeCryptMD5(std::string_view strDecypt, std::string_view key);
};

}  // namespace korvanta
