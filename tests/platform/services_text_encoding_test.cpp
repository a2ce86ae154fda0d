#include <gtest/gtest.h>

#include <string>

#include "platform/text_encoding.h"

namespace korvanta {
namespace {

TEST(TextEncodingTest, Utf8ToUtf16LeAndBack) {
    const std::pair<std::string, Bytes> cases[] = {
        {"", {}},
        {"Ab", {0x41, 0x00, 0x62, 0x00}},
        {"\xC3\xA9", {0xE9, 0x00}},                       // é
        {"\xE2\x82\xAC", {0xAC, 0x20}},                   // €
        {"\xEF\xBF\xBF", {0xFF, 0xFF}},                   // U+FFFF, last of the BMP
        {"\xF0\x9D\x84\x9E", {0x34, 0xD8, 0x1E, 0xDD}},   // U+1D11E, a surrogate pair
        {"\xF4\x8F\xBF\xBF", {0xFF, 0xDB, 0xFF, 0xDF}},   // U+10FFFF
    };
    for (const auto& [utf8, utf16] : cases) {
        EXPECT_EQ(TextEncoding::Utf8ToUtf16Le(utf8), utf16) << utf8;
        EXPECT_EQ(TextEncoding::Utf16LeToUtf8(utf16), utf8) << utf8;
        EXPECT_TRUE(TextEncoding::IsValidUtf8(utf8)) << utf8;
    }
}

TEST(TextEncodingTest, InvalidUtf8BecomesReplacementCharacters) {
    const Bytes fffd = {0xFD, 0xFF};
    const auto around = [&](int count) {
        Bytes bytes = {'a', 0};
        for (int i = 0; i < count; ++i) {
            bytes.insert(bytes.end(), fffd.begin(), fffd.end());
        }
        bytes.insert(bytes.end(), {'b', 0});
        return bytes;
    };
    const std::pair<std::string, int> cases[] = {
        {"a\xFF" "b", 1},              // never a UTF-8 byte
        {"a\x80" "b", 1},              // a lone continuation byte
        {"a\xC0\xAF" "b", 2},          // overlong "/"
        {"a\xED\xA0\x80" "b", 3},      // an encoded surrogate
        {"a\xF4\x90\x80\x80" "b", 4},  // past U+10FFFF
        {"a\xE2\x82" "b", 2},          // cut short
    };
    for (const auto& [utf8, replacements] : cases) {
        EXPECT_EQ(TextEncoding::Utf8ToUtf16Le(utf8), around(replacements)) << replacements;
        EXPECT_FALSE(TextEncoding::IsValidUtf8(utf8));
    }
}

TEST(TextEncodingTest, BrokenUtf16IsRefused) {
    const Bytes cases[] = {
        {0x41},                          // odd byte count
        {0x34, 0xD8},                    // high surrogate at the end
        {0x34, 0xD8, 0x41, 0x00},        // high surrogate without its low half
        {0x1E, 0xDD, 0x41, 0x00},        // low surrogate alone
    };
    for (const Bytes& bytes : cases) {
        EXPECT_FALSE(TextEncoding::Utf16LeToUtf8(bytes).has_value()) << bytes.size();
    }
}

}  // namespace
}  // namespace korvanta
