/*
 * Turns a load notice into one sentence and puts it in the popup's text. Setup asks MessageFor,
 * which picks a template sentence by the notice's kind and fills in the save time.
 */
#include "ui/popup_save_lost.h"

#include "platform/component_registry.h"
#include "platform/text.h"

namespace korvanta {

namespace {

constexpr std::string_view kTimeMark = "{time}";

}  // namespace

void PopupSaveLost::OnCreated() {
    m_ID = UIID::POPUP_SAVE_LOST;
    UICanvas::OnCreated();
}

std::string PopupSaveLost::MessageFor(const ProfileManager::LoadNotice& notice) const {
    using Kind = ProfileManager::LoadNotice::Kind;
    if (notice.kind == Kind::NEW_GAME) return m_NewGame;
    // Any other kind gives an empty sentence, so Setup blanks the text.
    if (notice.kind != Kind::COPY_LOADED) return "";
    std::string text = m_CopyLoaded;
    // Replaces the first mark only: "Saved {time}." with the time "10:30" becomes "Saved 10:30.".
    // A sentence without the mark stays as it is.
    if (const std::size_t at = text.find(kTimeMark); at != std::string::npos) {
        text.replace(at, kTimeMark.size(), notice.copySavedAt.empty() ? m_UnknownTime : notice.copySavedAt);
    }
    return text;
}

void PopupSaveLost::Setup(const ProfileManager::LoadNotice& notice) {
    if (m_TextMessage) m_TextMessage->SetText(MessageFor(notice));
}

void PopupSaveLost::Describe(ComponentTypeBuilder<PopupSaveLost>& type) {
    type.Inherit<UICanvas>()
        .Field("m_TextMessage", &PopupSaveLost::m_TextMessage)
        .Field("m_CopyLoaded", &PopupSaveLost::m_CopyLoaded)
        .Field("m_NewGame", &PopupSaveLost::m_NewGame)
        .Field("m_UnknownTime", &PopupSaveLost::m_UnknownTime);
}

}  // namespace korvanta
