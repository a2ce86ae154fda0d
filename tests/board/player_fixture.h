#pragma once

#include "board/big_gun.h"
#include "board/player.h"
#include "board_fixture.h"
#include "gun_fixture.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/rect_transform.h"
#include "ui/panel_ingame.h"
#include "ui/ui_state.h"

namespace korvanta {

// A big gun that counts its shots instead of firing weapons.
class CountingBigGun : public BigGun {
public:
    void ForceFire() override { ++m_Shots; }
    int m_Shots = 0;
};

// A board test with a main camera at the origin, the player's hand (not started yet) and a
// big gun that counts its shots. Input goes in as a person's would: presses, moves and
// releases at screen positions, one frame at a time.
template <class Base>
class PlayerFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        m_BigGun = GameObject::Create("BigGun")->AddComponent<CountingBigGun>();
        m_Player = GameObject::Create("Player")->AddComponent<Player>();
        m_Player->SetBigGun(m_BigGun);
    }

    static Vec2 ScreenOf(Vec2 world) { return Camera::MainView().WorldToScreen(world); }

    void Frame(int count = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Engine::Instance().RunFrame(dt);
    }
    // A press and its release inside one frame.
    void Tap(Vec2 screen) {
        Input::Instance().PressAt(screen);
        Input::Instance().ReleaseAt(screen);
        Frame();
    }
    // Press, a few frames of moving to the target, release.
    void DragScreen(Vec2 from, Vec2 to) {
        Input::Instance().PressAt(from);
        Frame();
        for (int step = 1; step <= 3; ++step) {
            const float t = static_cast<float>(step) / 3.0f;
            Input::Instance().MoveTo(from + (to - from) * t);
            Frame();
        }
        Input::Instance().ReleaseAt(to);
        Frame();
    }
    void DragWorld(Vec2 from, Vec2 to) { DragScreen(ScreenOf(from), ScreenOf(to)); }

    // A screen canvas with one image that takes hits over the given screen rectangle
    // (pixels from the lower-left corner).
    Image* AddUIBlock(Vec2 lowerLeft, Vec2 size) {
        if (m_Canvas == nullptr) m_Canvas = GameObject::Create("MainCanvas")->AddComponent<Canvas>();
        m_Canvas->Layout(Camera::MainView());
        const float toCanvas = 1.0f / m_Canvas->ScaleFactor();
        GameObject* object = GameObject::Create("Block", &m_Canvas->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->m_AnchorMin = {0, 0};
        rect->m_AnchorMax = {0, 0};
        rect->m_Pivot = {0, 0};
        rect->m_SizeDelta = size * toCanvas;
        rect->SetAnchoredPosition(lowerLeft * toCanvas);
        Image* image = object->AddComponent<Image>();
        m_Canvas->Layout(Camera::MainView());
        return image;
    }

    // The HUD the hand asks for its mode and shows the recycle target on.
    PanelIngame& Panel() {
        if (m_Panel == nullptr) m_Panel = GameObject::Create("PanelIngame")->AddComponent<PanelIngame>();
        return *m_Panel;
    }
    void SetFightMode(bool fight) { Panel().m_UIState = fight ? UIState::FIGHT : UIState::NORMAL; }

    Player* m_Player = nullptr;
    PanelIngame* m_Panel = nullptr;
    CountingBigGun* m_BigGun = nullptr;
    Canvas* m_Canvas = nullptr;
};

using PlayerTest = PlayerFixture<BoardTest>;
using PlayerBoardTest = PlayerFixture<GunBoardTest>;

}  // namespace korvanta
