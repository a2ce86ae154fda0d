/*
 * Finds the assets folder and reads texts and templates from it by relative path. LoadTemplate
 * goes through Load, which looks in the caches of accepted and refused templates before it reads a
 * file. Parsing calls back into Load for the templates a file refers to, and m_Loading holds the
 * paths being parsed, so a cycle ends in an error instead of endless recursion.
 */
#include "platform/resources.h"

#include <cstdlib>
#include <filesystem>

#include "platform/component_registry.h"
#include "platform/launch_options.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/template_loader.h"

namespace korvanta {

namespace fs = std::filesystem;

Resources::Resources() : m_Root(FindRoot(LaunchOptions{}, "")), m_Registry(&ComponentRegistry::Instance()) {}

Resources& Resources::Instance() {
    static Resources resources;
    // A static initialiser runs once, so the reset is registered on the first call only; the comma
    // expression just supplies a value to store.
    static const bool registered = (RegisterProcessReset([] { ResetForTests(); }), true);
    (void)registered;
    return resources;
}

std::vector<std::string> Resources::RootCandidates(const LaunchOptions& options, const std::string& executablePath) {
    // A folder named explicitly is the sole candidate, so FindRoot returns it even when it does
    // not exist and tries no other.
    if (!options.assetsDir.empty()) return {options.assetsDir};
    if (const char* env = std::getenv("KORVANTA_ASSETS"); env != nullptr && *env != '\0') return {env};
    std::vector<std::string> candidates;
    std::error_code ec;
    if (!executablePath.empty()) {
        const fs::path dir = fs::absolute(fs::path(executablePath), ec).parent_path();
        for (const fs::path& candidate : {dir / "assets", dir.parent_path() / "assets", dir / KORVANTA_ASSETS_FROM_BIN}) {
            candidates.push_back(candidate.lexically_normal().string());
        }
    }
    candidates.emplace_back("assets");
    return candidates;
}

std::string Resources::FindRoot(const LaunchOptions& options, const std::string& executablePath) {
    const std::vector<std::string> candidates = RootCandidates(options, executablePath);
    std::error_code ec;
    for (const std::string& candidate : candidates) {
        // With the error_code overload, a candidate that cannot be examined counts as no folder
        // instead of throwing.
        if (fs::is_directory(candidate, ec)) return candidate;
    }
    // RootCandidates returns at least one entry on each of its paths, so back() is valid.
    return candidates.back();
}

void Resources::SetRoot(std::string root) {
    m_Root = std::move(root);
    // The caches are keyed by path without the root, so they cannot outlive a change of root.
    // Clearing destroys the templates: pointers LoadTemplate gave out earlier must not be used
    // afterwards.
    m_Templates.clear();
    m_Refused.clear();
}

bool Resources::IsSafePath(std::string_view path) const {
    const fs::path p{std::string(path)};
    if (path.empty() || p.is_absolute()) return false;
    // Compares whole path components: "a/../b" is refused even though it stays inside the root,
    // while "a..b" passes.
    for (const fs::path& part : p) {
        if (part == "..") return false;
    }
    return true;
}

FileText Resources::LoadText(std::string_view path) const {
    if (!IsSafePath(path)) return {false, "not an asset path: \"" + std::string(path) + "\"", ""};
    const std::string base = m_Root + "/" + std::string(path);
    for (const std::string& file : {base, base + ".json", base + ".txt"}) {
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return Files::ReadText(file);
    }
    return {false, "no asset \"" + std::string(path) + "\" in " + m_Root, ""};
}

const ObjectTemplate* Resources::LoadTemplate(std::string_view path) {
    std::string error;
    const ObjectTemplate* tmpl = Load(std::string(path), error);
    m_LastError = error;
    return tmpl;
}

const ObjectTemplate* Resources::Load(const std::string& path, std::string& error) {
    if (const auto it = m_Templates.find(path); it != m_Templates.end()) return it->second.get();
    if (const auto it = m_Refused.find(path); it != m_Refused.end()) {
        error = it->second;
        return nullptr;
    }
    // If A names B and B names A, the second Load of A stops here. Nothing goes into m_Refused at
    // this point, because the outer load of A is still undecided.
    if (m_Loading.contains(path)) {
        error = "template \"" + path + "\" refers to itself";
        return nullptr;
    }
    const std::string file = m_Root + "/" + path + ".json";
    FileText text;
    if (!IsSafePath(path)) {
        text = {false, "not an asset path: \"" + path + "\"", ""};
    } else {
        text = Files::ReadText(file);
    }
    ObjectTemplate::ReadResult read;
    if (text.ok) {
        m_Loading.insert(path);
        read = ObjectTemplate::Read(text.text, file, *m_Registry,
                                    [this](std::string_view other, std::string& otherError) {
                                        return Load(std::string(other), otherError);
                                    });
        m_Loading.erase(path);
    } else {
        read.error = text.message;
    }
    if (!read.value) {
        error = read.error;
        Log::Warn(error);
        m_Refused.emplace(path, error);
        return nullptr;
    }
    // The map owns each template through a unique_ptr, so the returned pointer stays valid while
    // later templates are added.
    return m_Templates.emplace(path, std::move(read.value)).first->second.get();
}

void Resources::ResetForTests() {
    Resources& r = Instance();
    r.SetRoot(FindRoot(LaunchOptions{}, ""));
    r.m_Registry = &ComponentRegistry::Instance();
    r.m_Loading.clear();
    r.m_LastError.clear();
}

}  // namespace korvanta
