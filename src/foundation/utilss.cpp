/*
 * Helpers that keep no state of their own, for time texts, level arithmetic, angles, pointer tests
 * and the save cipher. The time, angle and cipher helpers answer input they cannot use with a zero
 * or an empty string. Decryption undoes the steps of encryption in reverse order, with the key
 * derived the same way in both.
 */
#include "foundation/utilss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "platform/crypto.h"
#include "platform/input.h"
#include "platform/text_encoding.h"
#include "platform/ui_events.h"
#include "foundation/wave_rules.h"

namespace korvanta {

namespace {

std::string TwoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string Utilss::GetTimeStringFromSecond(double time) {
    // Casting a double outside the range of the integer is undefined, hence the upper bound; NaN
    // fails both comparisons and also counts as 0.
    const std::int64_t t = time > 0.0 && time < 9e18 ? static_cast<std::int64_t>(time) : 0;
    return TwoDigits(t / 3600) + ":" + TwoDigits(t / 60 % 60) + ":" + TwoDigits(t % 60);
}

int Utilss::GetWorldByLevel(int level) {
    return WaveRules::WorldOf(level);
}

int Utilss::GetNextMilestone(int level) {
    return WaveRules::NextBossWave(level);
}

int Utilss::GetNextMilestone2(int level) {
    // Level 11 gives 11 + 9 - 0 = 20, and level 20 gives 20 + 9 - 9 = 20, so a milestone is its
    // own answer.
    return level + 9 - (level - 1) % 10;
}

int Utilss::SaturatingAdd(int value, int amount) {
    int sum = 0;
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    // A sum can only overflow in the direction of amount, so its sign picks the bound.
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

Color Utilss::GetColor(float r, float g, float b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

Vec2 Utilss::RotateVector(Vec2 v, float angle) {
    return v.Rotated(-angle);
}

float Utilss::AngleBetweenVectors(Vec2 first, Vec2 second) {
    const float lengths = first.Length() * second.Length();
    if (lengths <= 0.0f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    const float cosine = std::clamp(Vec2::Dot(first, second) / lengths, -1.0f, 1.0f);
    const float a = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    const float crossZ = first.x * second.y - first.y * second.x;
    // For first (1, 0) and second (0, 1) crossZ is 1 and a is 90, so the result is 270.
    return crossZ > 0.0f ? 360.0f - a : a;
}

bool Utilss::IsPointerOverUI() {
    const UIEvents& ui = UIEvents::Instance();
    if (ui.IsPointerOverUI()) return true;
    const Input& input = Input::Instance();
    if (input.TouchCount() == 0) return false;
    const Touch& first = input.GetTouch(0);
    return first.phase == TouchPhase::Began && ui.IsPointerOverUI(first.position);
}

Bytes Utilss::GetBytes(std::string_view str) {
    return TextEncoding::Utf8ToUtf16Le(str);
}

std::string Utilss::GetString(std::span<const std::uint8_t> bytes) {
    // Clearing the lowest bit of the size rounds it down to whole code units: 5 bytes are read as
    // 4.
    return TextEncoding::Utf16LeToUtf8(bytes.first(bytes.size() & ~std::size_t{1})).value_or("");
}

std::string Utilss::EnCryptMD5(std::string_view strEnCrypt, std::string_view key) {
    const Bytes cipherKey = Crypto::Md5(key);
    const std::span plain(reinterpret_cast<const std::uint8_t*>(strEnCrypt.data()), strEnCrypt.size());
    const auto cipher = Crypto::TripleDesEcbEncrypt(cipherKey, plain);
    return cipher ? Crypto::Base64Encode(*cipher) : "";
}

std::string Utilss::DeCryptMD5(std::string_view strDecypt, std::string_view key) {
    const auto cipher = Crypto::Base64Decode(strDecypt);
    if (!cipher) return "";
    const auto plain = Crypto::TripleDesEcbDecrypt(Crypto::Md5(key), *cipher);
    if (!plain) return "";
    std::string text(plain->begin(), plain->end());
    // A wrong key can by chance leave valid padding, so the text check is a second filter. An
    // empty result may also be a genuinely empty text.
    return TextEncoding::IsValidUtf8(text) ? text : "";
}

}  // namespace korvanta
