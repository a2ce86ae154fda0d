// A template or scene file read from any text, with every component type of the game known.
#include "fuzz_setup.h"
#include "game_registry.h"
#include "platform/template_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korvanta::FuzzDataFolder();
    const korvanta::ComponentRegistry& registry = korvanta::FuzzGameRegistry();
    const korvanta::TemplateLookup lookup = [](std::string_view path, std::string& error)
        -> const korvanta::ObjectTemplate* {
        error = "no template " + std::string(path);
        return nullptr;
    };
    (void)korvanta::ObjectTemplate::Read(korvanta::FuzzText(data, size), "Fuzz/Input", registry, lookup);
    return 0;
}
