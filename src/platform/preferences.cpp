/*
 * Holds the preferences in a map guarded by m_Mutex and mirrors it to one JSON file. The
 * constructor fills the map through Load; after that, reads are answered from memory, while Store
 * and DeleteKey change the map and have WriteFile rewrite the whole file before they release the
 * lock. Shared() creates its instance on first use under a separate lock, which ResetForTests also
 * takes to drop it.
 */
#include "platform/preferences.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json_depth.h"
#include "platform/json_writer.h"
#include "platform/log.h"
#include "platform/process_state.h"

namespace korvanta {
namespace {

std::mutex g_SharedMutex;
std::unique_ptr<Preferences> g_Shared;

// Unsigned is tested first because is_number_integer is true for unsigned values too, and a huge
// one could turn negative as int64. 2147483647 is accepted and 2147483648 is not; 3.0 is a
// floating-point number and gives nothing.
std::optional<int> AsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= INT32_MAX ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= INT32_MIN && number <= INT32_MAX ? std::optional<int>(static_cast<int>(number))
                                                          : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

Preferences::Preferences(std::string filePath) : m_FilePath(std::move(filePath)) {
    Load();
}

Preferences& Preferences::Shared() {
    // The static makes the registration happen once per process, however many times the instance
    // is dropped and made again.
    static const bool registered = (RegisterProcessReset([] { Preferences::ResetForTests(); }), true);
    (void)registered;
    std::lock_guard lock(g_SharedMutex);
    if (!g_Shared) {
        g_Shared = std::make_unique<Preferences>(DataFolder::Path() + kFileName);
    }
    return *g_Shared;
}

void Preferences::ResetForTests() {
    std::lock_guard lock(g_SharedMutex);
    // Destroys the instance, so a reference obtained from Shared() earlier must not be used
    // afterwards.
    g_Shared.reset();
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(m_Mutex);
    const auto found = m_Values.find(key);
    if (found == m_Values.end() || !std::holds_alternative<int>(found->second)) {
        return defaultValue;
    }
    return std::get<int>(found->second);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(m_Mutex);
    const auto found = m_Values.find(key);
    if (found == m_Values.end() || !std::holds_alternative<std::string>(found->second)) {
        return std::string(defaultValue);
    }
    return std::get<std::string>(found->second);
}

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(m_Mutex);
    return m_Values.find(key) != m_Values.end();
}

void Preferences::SetInt(std::string_view key, int value) {
    Store(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(m_Mutex);
    const auto found = m_Values.find(key);
    if (found == m_Values.end()) {
        return;
    }
    m_Values.erase(found);
    WriteFile();
}

void Preferences::Store(std::string_view key, Value value) {
    std::lock_guard lock(m_Mutex);
    const auto found = m_Values.find(key);
    if (found != m_Values.end()) {
        // Variants holding different kinds compare unequal, so replacing the number 5 with the
        // text "5" counts as a change and is written.
        if (found->second == value) {
            return;
        }
        found->second = std::move(value);
    } else {
        m_Values.emplace(std::string(key), std::move(value));
    }
    WriteFile();
}

// The caller must hold m_Mutex: this walks m_Values and sets m_WriteFailed without locking, and a
// std::mutex must not be locked again by the thread that owns it.
void Preferences::WriteFile() const {
    JsonWriter document = JsonWriter::Object();
    for (const auto& [key, value] : m_Values) {
        if (std::holds_alternative<int>(value)) {
            document.Set(key, std::get<int>(value));
        } else {
            document.Set(key, std::get<std::string>(value));
        }
    }
    const FileResult written = Files::ReplaceAtomically(m_FilePath, document.ToText());
    // Warns only when a failure does not follow another one: fail, fail, success, fail gives two
    // warnings.
    if (!written.ok && !m_WriteFailed) {
        Log::Warn("Preferences not saved: " + written.message);
    }
    m_WriteFailed = !written.ok;
}

bool Preferences::LastWriteFailed() const {
    std::lock_guard lock(m_Mutex);
    return m_WriteFailed;
}

void Preferences::Load() {
    const FileText read = Files::ReadText(m_FilePath, Files::kSaveReadLimit);
    if (!read.ok) {
        // A file that does not exist yet is a normal first start and gives no warning.
        if (Files::Exists(m_FilePath)) {
            Log::Warn("Preferences unreadable, starting empty: " + read.message);
        }
        return;
    }
    // Depth is checked on the raw text before parsing. Text that is too deep becomes a null
    // document, and a failed parse yields a discarded value instead of throwing, so both end in
    // the branch for non-objects.
    const bool tooDeep = !JsonDepth::IsWithinLimit(read.text);
    const nlohmann::json document =
        tooDeep ? nlohmann::json() : nlohmann::json::parse(read.text, nullptr, false);
    if (!document.is_object()) {
        // Keep the damaged file for a look later; the next change writes a fresh one.
        std::rename(m_FilePath.c_str(), (m_FilePath + ".damaged").c_str());
        Log::Warn("Preferences damaged, starting empty: " + m_FilePath + " is " +
                   (tooDeep ? JsonDepth::TooDeepMessage() : "not a JSON object"));
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (const std::optional<int> number = AsInt(value)) {
            m_Values.emplace(key, *number);
        } else if (value.is_string()) {
            m_Values.emplace(key, value.get<std::string>());
        } else {
            // An ignored key does not enter m_Values, so the next WriteFile leaves it out of the
            // file.
            Log::Warn("Preferences: ignored key \"" + key + "\" in " + m_FilePath + ": not an int or a text");
        }
    }
}

}  // namespace korvanta
