/*
 * Sets up a repeatable fight whose positions all come from loop counters, with no random numbers.
 * Build makes the event and message objects, loads the tables, then the picture catalogue and the
 * ground, and only then adds camera, guns, enemies and bullets, which draw on them. The helpers
 * each make one kind of object, and a failed template ends Build with a warning. DriftingBullets
 * takes over after the build: it holds the bullets Build spawned and resets them as frames pass.
 */
#include "combat_stage.h"

#include <cmath>
#include <string>
#include <vector>

#include "combat/bullet.h"
#include "combat/character.h"
#include "combat/enemy.h"
#include "combat/stand_alone_gun.h"
#include "config/game_data.h"
#include "foundation/event_manager.h"
#include "foundation/message_dispatcher.h"
#include "foundation/simple_pool.h"
#include "platform/camera.h"
#include "platform/camera_shake.h"
#include "platform/component.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "config/sprite_manager.h"

namespace korvanta {

namespace {

// A full circle in radians, shared out among the guns and the bullets to space them evenly.
constexpr float kTurn = 6.2831853f;
constexpr float kBulletRefresh = 2.0f;  // seconds between putting the drifting bullets back

// Keeps the drifting bullets in flight: every two seconds each goes back to where it started
// with its flight clocks wound back, so none times out and the count stays the same.
class DriftingBullets : public Behaviour {
public:
    // The pointer does not own the bullet, which comes from the pool; it has to stay valid for as
    // long as the component gets frames.
    struct Drifter {
        Bullet* bullet;
        Vec2 start;
    };
    std::vector<Drifter> m_Drifters;

    void OnFrame() override {
        m_Clock += FrameClock::Instance().DeltaTime();
        if (m_Clock < kBulletRefresh) return;
        // The clock restarts from zero and drops the overshoot, so the real period is two seconds
        // rounded up to a whole frame.
        m_Clock = 0.0f;
        for (const Drifter& d : m_Drifters) {
            d.bullet->transform().SetPosition(d.start);
            // Both clocks go back together with the position; moving the bullet alone would leave
            // its flight time running on.
            d.bullet->m_LifeTime = d.bullet->m_LifeTime2 = 0.0f;
        }
    }

private:
    float m_Clock = 0.0f;
};

void MakeCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({0.125f, 0.0f});
    auto* camera = object->AddComponent<Camera>();
    camera->m_BackgroundColor = {0.25f, 0.42f, 0.23f, 1.0f};
    object->AddComponent<CameraShake>();
}

SpriteRenderer* AddPicture(GameObject& owner, const std::string& name, const std::string& sprite, float size,
                           const char* layer, int order) {
    // Parented to the owner, so the picture belongs to the gun it is made for.
    GameObject* object = GameObject::Create(name, &owner.transform());
    auto* picture = object->AddComponent<SpriteRenderer>();
    picture->SetSprite(sprite);
    picture->m_Size = {size, size};
    picture->m_SortingLayer = layer;
    picture->m_OrderInLayer = order;
    return picture;
}

// A firing gun of one weapon at a point, with its base and head.
void MakeGun(Vec2 at, int weaponID, int kind) {
    GameObject& object = StandAloneGun::Make(at, weaponID, 10)->gameObject();
    // Base and head share size and layer and differ only in their order, 0 and 1.
    AddPicture(object, "Base", "guns/gun_base_" + std::to_string(kind), 0.6f, "Gun", 0);
    AddPicture(object, "Head", "guns/gun_" + std::to_string(kind) + "_2", 0.6f, "Gun", 1);
}

// The first world's enemy from its template, standing still with hit points that last.
bool MakeEnemy(Vec2 at) {
    GameObject* object = GameObject::Instantiate(Resources::Instance().LoadTemplate("Enemy/Enemy_1"), at, 0.0f);
    // No object and an object without an Enemy component both end up as null here, so one test
    // covers the two cases.
    Enemy* enemy = object != nullptr ? object->GetComponent<Enemy>() : nullptr;
    if (enemy == nullptr) return false;
    enemy->RegisterInScene();
    enemy->InitSpecification(BigNumber(1.0, 90), BigNumber(0), 0, 0, 0, 1, 1);
    return true;
}

}  // namespace

bool CombatStage::Build() {
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    GameObject::Create("MessageDispatcher")->AddComponent<MessageDispatcher>();
    GameData::Instance().LoadDataTextsFromResources();
    GameData::Instance().Load();
    GameObject* catalogue = GameObject::Instantiate(Resources::Instance().LoadTemplate("Ingame/SpriteManager"));
    SpriteManager* sprites = catalogue != nullptr ? catalogue->GetComponent<SpriteManager>() : nullptr;
    GameObject* ground = GameObject::Instantiate(Resources::Instance().LoadTemplate("Level/Level_1"), {0.25f, 0.0f}, 0.0f);
    if (sprites == nullptr || ground == nullptr) {
        Log::Warn("combat stage: " + Resources::Instance().LastError());
        return false;
    }
    // The catalogue is initialised before its effects are preloaded and before the bullet template
    // is asked for below.
    sprites->Init();
    sprites->PreloadEffects();
    MakeCamera();

    // The two lists are read with the same index, so weapon and picture stay in step: guns 0, 1
    // and 2 get 1, 2 and 5, and gun 3 starts over. With 30 guns each weapon comes up ten times.
    const int weapons[] = {1, 2, 5};
    const int kinds[] = {1, 2, 5};
    for (int i = 0; i < kGuns; ++i) {
        const float angle = static_cast<float>(i) * kTurn / kGuns;
        // An ellipse around the camera's centre, x 0.125, with a gun every 12 degrees; gun 0
        // stands at (2.425, 0).
        MakeGun({0.125f + std::cos(angle) * 2.3f, std::sin(angle) * 3.9f}, weapons[i % 3], kinds[i % 3]);
    }
    for (int i = 0; i < kEnemies; ++i) {
        // Two rows of five: enemy 0 stands at (-1.075, -0.4) and enemy 9 at (1.325, 0.4), which
        // centres the block on the camera's x of 0.125.
        if (!MakeEnemy({static_cast<float>(i % 5) * 0.6f - 1.075f, static_cast<float>(i / 5) * 0.8f - 0.4f})) {
            Log::Warn("combat stage: no enemy: " + Resources::Instance().LastError());
            return false;
        }
    }
    // The pool is filled before the first Spawn, under the same name "Bullet", with 100 more than
    // the drifting bullets take.
    SimplePool::Preload(sprites->GetBulletTemplate("Bullet"), kBullets + 100, "Bullet");
    auto* drifting = GameObject::Create("DriftingBullets")->AddComponent<DriftingBullets>();
    for (int i = 0; i < kBullets; ++i) {
        const float angle = static_cast<float>(i) * kTurn / kBullets;
        // The last factor spreads the bullets over five rings, from 1.0 to 1.32 times the ellipse:
        // bullet 0 starts at (1.6, 0), and bullet 4 lies on the outermost ring.
        const Vec2 start = Vec2(std::cos(angle) * 1.6f, std::sin(angle) * 2.6f) * (1.0f + static_cast<float>(i % 5) * 0.08f);
        Bullet* bullet = SimplePool::Spawn("Bullet", start, 0)->GetComponent<Bullet>();
        bullet->RegisterInScene();
        bullet->InitBullet(BigNumber(1), 0.5f, 0.5f, 0.5f, 0, 0, IngameType::ENEMY, "bullet_blaster", 0, 1);
        // Twice the start lies on the line from the world's origin through the bullet, so each one
        // heads straight outwards.
        bullet->FireTowardTarget(start * 2.0f);
        drifting->m_Drifters.push_back({bullet, start});
    }
    return true;
}

}  // namespace korvanta
