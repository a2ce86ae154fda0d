#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "foundation/big_number.h"
#include "foundation/box_type.h"
#include "foundation/game_pause.h"

namespace korvanta {

// What a screen request carries besides its target; each popup reads the one it takes.
// The popup's Setup without values.
struct NoValues {};
// The gold a bonus, level-up or offline-income popup shows.
struct GoldAmount {
    BigNumber amount;
};
// A box to open: its kind, and whether it is a bonus box and a boss's box.
struct OpenBoxRequest {
    BoxType boxType = BoxType::COMMON;
    bool isBonusBox = false;
    bool isBossBox = false;
};
// The map card: what its confirm button does and the worlds it shows, in order.
struct MapCardRequest {
    int commandCode = 0;
    std::vector<int> worlds;
};
// The panel's wave banner: the wave it names and whether it shows.
struct StartWaveBanner {
    int wave = 0;
    bool isShow = false;
};

// The turn on screen of a popup the game raised: it lives from the request until the popup
// shown for it has closed (the screens keep it meanwhile), and holds the game paused for
// that long when asked to.
class PopupTurn {
public:
    explicit PopupTurn(bool pausesGame) {
        if (pausesGame) GamePause::Hold(this);
    }
    ~PopupTurn() { GamePause::Release(this); }
    PopupTurn(const PopupTurn&) = delete;
    PopupTurn& operator=(const PopupTurn&) = delete;
};

using ScreenPayload = std::variant<NoValues, GoldAmount, OpenBoxRequest, MapCardRequest, StartWaveBanner>;

// One thing the game asks of the screens: a popup by its UIID name ("POPUP_MAP_CARD") with
// what its Setup takes, or a call on the in-game panel by its method name ("ActiveStartWave").
struct ScreenRequest {
    ScreenRequest() = default;
    ScreenRequest(std::string target_, ScreenPayload payload_ = NoValues{}, bool closePrevious_ = false)
        : target(std::move(target_)), payload(std::move(payload_)), closePrevious(closePrevious_) {}

    std::string target;
    ScreenPayload payload;
    bool closePrevious = false;
    // Set when the game raised the popup on its own, not the player's tap: the popup waits
    // its turn, and the turn lasts until the popup has closed.
    std::shared_ptr<PopupTurn> turn;

    // The payload of type T, nullptr when the request carries another.
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&payload);
    }
    // The gold of a GoldAmount payload, 0 for any other.
    BigNumber Amount() const {
        const GoldAmount* gold = Get<GoldAmount>();
        return gold != nullptr ? gold->amount : BigNumber();
    }
};

}  // namespace korvanta
