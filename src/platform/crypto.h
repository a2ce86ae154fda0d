#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace korvanta {

// Standard primitives from OpenSSL, nothing hand-rolled. Nothing here throws.
class Crypto {
public:
    // MD5 digest (RFC 1321), 16 bytes.
    static Bytes Md5(std::span<const std::uint8_t> data);
    static Bytes Md5(std::string_view data);

    // Two-key Triple DES (EDE: bytes 0-7 are K1 and K3, bytes 8-15 K2) in ECB mode with
    // PKCS #7 padding. nullopt when the key is not 16 bytes, and on decryption when the data
    // is not whole 8-byte blocks or its padding does not check.
    static std::optional<Bytes> TripleDesEcbEncrypt(std::span<const std::uint8_t> key16,
                                                    std::span<const std::uint8_t> plain);
    static std::optional<Bytes> TripleDesEcbDecrypt(std::span<const std::uint8_t> key16,
                                                    std::span<const std::uint8_t> cipher);

    // Standard Base64 (RFC 4648: "+", "/", "=" padding, no line breaks).
    static std::string Base64Encode(std::span<const std::uint8_t> data);
    // nullopt for anything that is not exactly that form (other characters, white space,
    // length not a multiple of 4, misplaced padding).
    static std::optional<Bytes> Base64Decode(std::string_view text);
};

}  // namespace korvanta
