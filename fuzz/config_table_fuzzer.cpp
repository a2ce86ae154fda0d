// One configuration table read from any text, the other tables as shipped. The table is
// chosen at build time (KORVANTA_FUZZ_TABLE, e.g. "Gun").
#include <fstream>
#include <sstream>

#include "config/game_data.h"
#include "fuzz_setup.h"
#include "platform/data_folder.h"
#include "platform/process_state.h"

namespace {

std::vector<korvanta::DataText> ShippedTexts() {
    std::vector<korvanta::DataText> texts;
    for (const std::string& name : korvanta::GameData::DataTextNames()) {
        std::ifstream in(std::string(KORVANTA_FUZZ_ASSETS) + "/config/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        texts.push_back({name, text.str()});
    }
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korvanta::FuzzDataFolder();
    static const std::vector<korvanta::DataText> shipped = ShippedTexts();
    std::vector<korvanta::DataText> texts = shipped;
    for (korvanta::DataText& text : texts) {
        if (text.name == KORVANTA_FUZZ_TABLE) text.text = korvanta::FuzzText(data, size);
    }
    // The reset forgets the data folder too: the log goes back to the scratch one.
    korvanta::ResetAllProcessState();
    korvanta::DataFolder::Set(korvanta::FuzzDataFolder());
    korvanta::Log::SetQuiet(true);
    korvanta::GameData& gameData = korvanta::GameData::Instance();
    gameData.SetDataTexts(std::move(texts));
    gameData.Load();
    (void)gameData.EmptyTableReport();
    (void)gameData.MissingEnemyReport();
    (void)gameData.MissingGunReport();
    (void)gameData.RefusedRecordCount();
    return 0;
}
