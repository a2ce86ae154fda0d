#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace korvanta {

class ComponentRegistry;
class ObjectTemplate;
struct LaunchOptions;

// The game's assets by path: texts ("config/Gun" is assets/config/Gun.json) and templates
// ("Level/Level_1", "UI/…", "Enemy/…", "UI/Tutorial/UITutorial_…", "Scene/<Name>").
// Templates are read once and shared; a template that is refused is logged once and stays
// refused until ResetForTests.
class Resources {
public:
    static Resources& Instance();

    // The assets folder: --assets, else $KORVANTA_ASSETS, else an "assets" folder next to the
    // executable (or one level up, or where an installed game keeps them: ../share/korvanta/assets),
    // else ./assets. The first of RootCandidates that is a folder, else the last of them.
    static std::string FindRoot(const LaunchOptions& options, const std::string& executablePath);
    // The folders FindRoot looks at, in order.
    static std::vector<std::string> RootCandidates(const LaunchOptions& options, const std::string& executablePath);

    void SetRoot(std::string root);
    const std::string& Root() const { return m_Root; }
    // The registry templates are read with (default: ComponentRegistry::Instance()).
    void SetRegistry(const ComponentRegistry& registry) { m_Registry = &registry; }

    // A text asset: the path as given if it names a file, else with ".json", else ".txt".
    FileText LoadText(std::string_view path) const;
    // A template by path without ".json"; nullptr (and one log line) when it is missing or
    // refused. The same pointer comes back on every call.
    const ObjectTemplate* LoadTemplate(std::string_view path);
    // The message of the last refused LoadTemplate, "" when that one succeeded.
    const std::string& LastError() const { return m_LastError; }

    // Forgets the cached templates; the root goes back to $KORVANTA_ASSETS or ./assets the registry to the shared one.
    static void ResetForTests();

private:
    Resources();
    const ObjectTemplate* Load(const std::string& path, std::string& error);
    bool IsSafePath(std::string_view path) const;

    std::string m_Root;
    const ComponentRegistry* m_Registry;
    std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> m_Templates;
    std::map<std::string, std::string, std::less<>> m_Refused;
    std::set<std::string, std::less<>> m_Loading;
    std::string m_LastError;
};

}  // namespace korvanta
