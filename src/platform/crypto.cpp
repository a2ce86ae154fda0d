/*
 * Wraps OpenSSL for MD5, two-key Triple DES and strict Base64. Both cipher directions share
 * RunTripleDes, and decoding Base64 first goes through Base64Padding, whose count is needed again
 * to trim the result. Rejected input or an OpenSSL failure gives nullopt from the cipher and the
 * decoder, and an empty digest from MD5.
 */
#include "platform/crypto.h"

#include <openssl/evp.h>

#include <memory>

namespace korvanta {
namespace {

constexpr std::size_t kTripleDesKeyBytes = 16;
constexpr std::size_t kDesBlockBytes = 8;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Two-key Triple DES ECB with PKCS #7 padding; OpenSSL 3 serves it from its default provider.
std::optional<Bytes> RunTripleDes(std::span<const std::uint8_t> key, std::span<const std::uint8_t> input,
                                  bool encrypt) {
    // OpenSSL gets the key as a bare pointer and reads 16 bytes from it, so the length has to be
    // checked here.
    if (key.size() != kTripleDesKeyBytes) {
        return std::nullopt;
    }
    // Padded ciphertext is at least one whole block. Empty input is fine for encryption, where it
    // becomes a single block of padding.
    if (!encrypt && (input.empty() || input.size() % kDesBlockBytes != 0)) {
        return std::nullopt;
    }
    const CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 1) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 8 bytes, so one spare block is enough: 13 bytes become 16, and 16 become
    // 24.
    Bytes output(input.size() + kDesBlockBytes);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int finalWritten = 0;
    // The last block is written here. When decrypting, this is also where bad padding is detected,
    // as a wrong key usually produces; a wrong key can still pass by chance, so success does not
    // prove the key.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// The number of "=" at the end, or -1 when text is not strict standard Base64.
int Base64Padding(std::string_view text) {
    if (text.size() % 4 != 0) {
        return -1;
    }
    int padding = 0;
    // Stops at two, so a third "=" is left for the letter check below, which refuses it. Empty
    // text has padding 0 and decodes to no bytes.
    while (padding < 2 && !text.empty() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    // Checked here because EVP_DecodeBlock itself skips surrounding whitespace, which strict
    // Base64 does not allow.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Letter(text[i])) {
            return -1;
        }
    }
    return padding;
}

}  // namespace

Bytes Crypto::Md5(std::span<const std::uint8_t> data) {
    // Sized for the largest digest OpenSSL has, then cut to the 16 bytes MD5 writes.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_md5(), nullptr) != 1) {
        return {};
    }
    digest.resize(size);
    return digest;
}

Bytes Crypto::Md5(std::string_view data) {
    return Md5(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

std::optional<Bytes> Crypto::TripleDesEcbEncrypt(std::span<const std::uint8_t> key16,
                                                 std::span<const std::uint8_t> plain) {
    return RunTripleDes(key16, plain, true);
}

std::optional<Bytes> Crypto::TripleDesEcbDecrypt(std::span<const std::uint8_t> key16,
                                                 std::span<const std::uint8_t> cipher) {
    return RunTripleDes(key16, cipher, false);
}

std::string Crypto::Base64Encode(std::span<const std::uint8_t> data) {
    // Every started group of 3 bytes gives 4 letters, and EVP_EncodeBlock adds a terminating NUL:
    // 5 bytes need 8 + 1. The resize below drops the NUL, which is not in the returned count.
    std::string text(4 * ((data.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(),
                                        static_cast<int>(data.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    const int padding = Base64Padding(text);
    if (padding < 0) {
        return std::nullopt;
    }
    // Room for 3 bytes per 4 letters, padding included. "TQ==" decodes to 3 bytes, and taking off
    // its padding of 2 leaves the single byte "M".
    Bytes bytes(text.size() / 4 * 3);
    const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) {
        return std::nullopt;
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    bytes.resize(static_cast<std::size_t>(written - padding));
    return bytes;
}

}  // namespace korvanta
