#pragma once

#include <any>
#include <vector>

#include "foundation/ingame_type.h"
#include "foundation/telegram.h"
#include "foundation/telegram_receiver.h"
#include "platform/component.h"
#include "platform/math_types.h"

namespace korvanta {

// Delivers Telegrams to in-game objects of the entity registry (found through the
// directory it installs): to one object by id, now or after a delay on the game clock, or
// now to every registered object of one type.
// A scene object; its every-frame call releases the delayed messages that fell due, also
// while the game is paused.
class MessageDispatcher : public Behaviour {
public:
    static constexpr float SEND_MSG_IMMEDIATELY = 0.0f;
    static const std::any NO_ADDITIONAL_INFO;

    // The dispatcher; creates an object "MessageDispatcher" carrying one when there is none.
    static MessageDispatcher* Instance();

    // A delay of 0 or below delivers inside this call. A receiver that is not registered
    // drops the message.
    void DispatchMessage(float delay, int sender, int receiver, MessageTypes msg,
                         const std::any& extraObject = NO_ADDITIONAL_INFO, Vec2 extraVector = {});
    // Delivers now to every registered object of receiverType.
    void DispatchMessage(IngameType receiverType, MessageTypes msg, const std::any& extraObject = NO_ADDITIONAL_INFO,
                         Vec2 extraVector = {});
    void Discharge(TelegramReceiver& receiver, const Telegram& msg);

    // Where receivers are found; the entity registry installs itself once for the process.
    static void SetDirectory(const TelegramDirectory* directory) { s_Directory = directory; }

    // Pending delayed messages in due order.
    const std::vector<Telegram>& PriorityQ() const { return m_PriorityQ; }

    void OnCreated() override;
    void OnFrame() override;
    ~MessageDispatcher() override;

    // Forgets the cached dispatcher.
    static void ResetForTests() { m_Instance = nullptr; }

private:
    static MessageDispatcher* m_Instance;
    static const TelegramDirectory* s_Directory;
    std::vector<Telegram> m_PriorityQ;
};

}  // namespace korvanta
