/*
 * Loads the reminder texts from JSON and checks each of them. Load fetches the asset and hands its
 * content to Read, which fills a local object and moves it to the caller only when every field has
 * passed. On failure the caller's texts therefore keep their old values and error holds the
 * message.
 */
#include "services/reminder_texts.h"

#include "platform/json_text.h"
#include "platform/resources.h"

namespace korvanta {
namespace {

bool ReadText(const JsonText& node, std::string& text) {
    // An empty string is refused just like a number, and the callers report both as "must be a
    // text".
    if (!node.IsString() || node.Value().empty()) return false;
    text = node.Value();
    return true;
}

}  // namespace

bool ReminderTexts::Load(ReminderTexts& texts, std::string& error) {
    const FileText file = Resources::Instance().LoadText(kPath);
    if (!file.ok) {
        error = file.message;
        return false;
    }
    return Read(file.text, texts, error);
}

bool ReminderTexts::Read(std::string_view json, ReminderTexts& texts, std::string& error) {
    // kPath has neither folder nor extension, so both are added to name the file in messages.
    const std::string where = "assets/" + std::string(kPath) + ".json: ";
    const JsonParse parse = JsonText::Parse(json);
    if (!parse.ok) return (error = where + parse.message, false);
    const JsonText& root = parse.root;
    ReminderTexts read;
    if (!ReadText(root["title"], read.title)) return (error = where + "title must be a text", false);
    if (!ReadText(root["fullGold"], read.fullGold)) return (error = where + "fullGold must be a text", false);
    const JsonText daily = root["daily"];
    if (!daily.IsArray() || daily.Count() == 0) return (error = where + "daily must be a list of texts", false);
    for (std::size_t i = 0; i < daily.Count(); ++i) {
        std::string text;
        // Entries are counted from 1 in the message: a bad entry at index 1 is reported as "daily
        // 2".
        if (!ReadText(daily.At(i), text))
            return (error = where + "daily " + std::to_string(i + 1) + " must be a text", false);
        read.daily.push_back(std::move(text));
    }
    texts = std::move(read);
    return true;
}

}  // namespace korvanta
