/*
 * Hands telegrams to receivers looked up through the installed directory, either inside the
 * sending call or later from a queue kept in due order. Delayed telegrams are inserted at their
 * sorted place, so OnFrame needs to look at the front entry alone. Both paths end in Discharge.
 */
#include "foundation/message_dispatcher.h"

#include <algorithm>

#include "foundation/telegram_comparer.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/process_state.h"

namespace korvanta {

const std::any MessageDispatcher::NO_ADDITIONAL_INFO{};
MessageDispatcher* MessageDispatcher::m_Instance = nullptr;
// Not cleared by ResetForTests, because the registry installs itself once for the process.
const TelegramDirectory* MessageDispatcher::s_Directory = nullptr;

namespace {
TelegramReceiver* FindReceiver(const TelegramDirectory* directory, int id) {
    return directory != nullptr ? directory->Find(id) : nullptr;
}

// Registered once for the whole process; runs on every ResetAllProcessState().
const bool kResetRegistered = (RegisterProcessReset([] { MessageDispatcher::ResetForTests(); }), true);
}  // namespace

MessageDispatcher* MessageDispatcher::Instance() {
    if (m_Instance == nullptr || m_Instance->IsDestroying()) {
        m_Instance = GameObject::Create("MessageDispatcher")->AddComponent<MessageDispatcher>();
    }
    return m_Instance;
}

void MessageDispatcher::OnCreated() {
    m_Instance = this;
}

MessageDispatcher::~MessageDispatcher() {
    // A newer dispatcher may already have replaced this one in the cache, and its pointer must
    // stay.
    if (m_Instance == this) m_Instance = nullptr;
}

void MessageDispatcher::DispatchMessage(float delay, int sender, int receiver, MessageTypes msg,
                                        const std::any& extraObject, Vec2 extraVector) {
    TelegramReceiver* target = FindReceiver(s_Directory, receiver);
    if (target == nullptr) return;
    Telegram telegram(0.0f, sender, receiver, msg, extraObject, extraVector);
    if (delay <= SEND_MSG_IMMEDIATELY) {
        Discharge(*target, telegram);
        return;
    }
    telegram.DispatchTime = static_cast<float>(FrameClock::Instance().Time() + delay);
    const auto before = [](const Telegram& a, const Telegram& b) { return TelegramComparer::Compare(&a, &b) < 0; };
    // upper_bound places the telegram behind those that compare equal, so these leave in sending
    // order.
    m_PriorityQ.insert(std::upper_bound(m_PriorityQ.begin(), m_PriorityQ.end(), telegram, before), std::move(telegram));
}

void MessageDispatcher::DispatchMessage(IngameType receiverType, MessageTypes msg, const std::any& extraObject,
                                        Vec2 extraVector) {
    if (s_Directory == nullptr) return;
    std::vector<TelegramReceiver*> stack = s_Directory->AllOfType(receiverType);
    const Telegram telegram(0.0f, static_cast<int>(receiverType), msg, extraObject, extraVector);
    // Takes receivers from the back, so the last one listed is told first. All of them get the
    // same telegram.
    while (!stack.empty()) {
        TelegramReceiver* receiver = stack.back();
        stack.pop_back();
        Discharge(*receiver, telegram);
    }
}

void MessageDispatcher::Discharge(TelegramReceiver& receiver, const Telegram& msg) {
    receiver.HandleMessage(msg);
}

void MessageDispatcher::OnFrame() {
    const double now = FrameClock::Instance().Time();
    while (!m_PriorityQ.empty()) {
        const Telegram& first = m_PriorityQ.front();
        // The comparison is strict: sent at 10.0 with a delay of 0.5, a telegram still waits at
        // 10.5 and leaves on the first later frame.
        if (!(first.DispatchTime < now) || !(first.DispatchTime > 0.0f)) break;
        // Copied and erased before delivery, because the handler may send a delayed message, and
        // that insertion would invalidate a reference into the queue.
        const Telegram due = first;
        m_PriorityQ.erase(m_PriorityQ.begin());
        // Looked up again, as the receiver may have left the registry during the delay.
        if (TelegramReceiver* receiver = FindReceiver(s_Directory, due.Receiver)) {
            Discharge(*receiver, due);
        }
    }
}

}  // namespace korvanta
