#pragma once

#include <any>
#include <vector>

#include "combat/ingame_type.h"
#include "foundation/telegram.h"
#include "platform/component.h"
#include "platform/math_types.h"

namespace korvanta {

class IngameObject;

// Delivers Telegrams to in-game objects of the entity registry: to one object by id, now
// or after a delay on the game clock, or now to every registered object of one type.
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
    void Discharge(IngameObject& receiver, const Telegram& msg);

    // Pending delayed messages in due order.
    const std::vector<Telegram>& PriorityQ() const { return m_PriorityQ; }

    void OnCreated() override;
    void OnFrame() override;
    ~MessageDispatcher() override;

    // Forgets the cached dispatcher.
    static void ResetForTests() { m_Instance = nullptr; }

private:
    static MessageDispatcher* m_Instance;
    std::vector<Telegram> m_PriorityQ;
};

}  // namespace korvanta
