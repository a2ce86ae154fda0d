/*
 * Draws a laser ray between two points and, while IsRaycast is set, casts along it each frame to
 * hurt an enemy it meets. PreFire shows the end marker with the cast still off, Fire turns the
 * cast on, and StopFire or disabling turns it off. EndPointTmp holds the end as drawn, which can
 * fall short of EndPoint when the ray stops at an enemy.
 */
#include "combat/laser_damage.h"

#include "combat/i_taken_damage.h"
#include "foundation/game_pause.h"
#include "platform/animator.h"
#include "platform/collider_2d.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/layer_mask.h"
#include "platform/line_renderer.h"
#include "platform/physics_2d.h"

namespace korvanta {

namespace {

Vec2 PositionOf(const Ref<GameObject>& point, Vec2 fallback) {
    const GameObject* object = point.Get();
    return object != nullptr ? object->transform().Position() : fallback;
}

}  // namespace

void LaserDamage::SetDamage(const BigNumber& value) {
    // The ray can hit on each frame it touches an enemy, and each such hit carries a fifth of the
    // value: 50 gives 10.
    damage = value / BigNumber(5);
}

void LaserDamage::Trigger(const char* name) const {
    if (Animator* anim = animator.Get()) anim->SetTrigger(name);
}

void LaserDamage::PreFire() {
    Trigger("PreFire");
    IsRaycast = false;
    if (GameObject* marker = EndPointTmp.Get()) marker->SetActive(true);
}

void LaserDamage::Fire() {
    IsRaycast = true;
    Trigger("Fire");
}

void LaserDamage::StopFire() {
    Trigger("StopFire");
    IsRaycast = false;
    // With the cast off, OnFrame draws to wherever this marker stands, so it is moved back from
    // the last hit point.
    if (GameObject* drawnEnd = EndPointTmp.Get()) drawnEnd->transform().SetPosition(PositionOf(EndPoint, transform().Position()));
}

void LaserDamage::OnEnabled() {
    if (GameObject* marker = EndPointTmp.Get()) marker->SetActive(false);
    if (IsChangeTex && !images.empty()) {
        m_TextureRoutine = StartRepeating([this] { NextTexture(); }, kTextureDelay, kTexturePeriod);
    }
}

void LaserDamage::OnDisabled() {
    IsRaycast = false;
    // OnEnabled starts a routine each time the object returns, so the old one is stopped here to
    // keep them from piling up.
    StopRoutine(m_TextureRoutine);
    m_TextureRoutine = {};
}

void LaserDamage::NextTexture() {
    if (images.empty()) return;
    // Steps before it draws and wraps at the end: with 3 images, index 0 is followed by 1, 2, then
    // 0.
    index = (index + 1) % static_cast<int>(images.size());
    if (LineRenderer* ray = line.Get()) ray->SetTexture(images[static_cast<std::size_t>(index)]);
}

void LaserDamage::OnFrame() {
    const Vec2 start = PositionOf(StartPoint, transform().Position());
    const Vec2 end = PositionOf(EndPoint, start);
    GameObject* drawnEnd = EndPointTmp.Get();
    Vec2 drawnPoint = end;
    if (IsRaycast) {
        const Vec2 offset = end - start;
        // The offset gives the direction, and its length keeps the cast from reaching past
        // EndPoint.
        const RaycastHit2D hit = Physics2D::Instance().Raycast(start, offset, offset.Length(),
                                                               LayerMask(static_cast<std::uint32_t>(TargetLayer)));
        // While paused, a ray resting on a target deals no damage and stays as last drawn.
        if (hit && GamePause::IsPaused()) return;
        if (hit && hit.collider->CompareTag("Enemy")) {
            // Without the flag the ray is drawn on to EndPoint even though the enemy is hit.
            if (IsUpdatePointByPlayer) drawnPoint = hit.point;
            if (ITakenDamage* target = hit.collider->gameObject().GetComponent<ITakenDamage>()) {
                target->OnHit(damage, hit.point, Color::White(), "NoTextDamage");
            }
        }
        if (drawnEnd != nullptr) drawnEnd->transform().SetPosition(drawnPoint);
    } else if (drawnEnd != nullptr) {
        drawnPoint = drawnEnd->transform().Position();
    }
    if (LineRenderer* ray = line.Get()) {
        ray->SetPosition(0, start);
        ray->SetPosition(1, drawnPoint);
    }
}

void LaserDamage::Describe(ComponentTypeBuilder<LaserDamage>& type) {
    type.Field("line", &LaserDamage::line)
        .Field("StartPoint", &LaserDamage::StartPoint)
        .Field("EndPoint", &LaserDamage::EndPoint)
        .Field("EndPointTmp", &LaserDamage::EndPointTmp)
        .Field("images", &LaserDamage::images)
        .Field("IsChangeTex", &LaserDamage::IsChangeTex)
        .Field("IsUpdatePointByPlayer", &LaserDamage::IsUpdatePointByPlayer)
        .Field("animator", &LaserDamage::animator)
        .Field("TargetLayer", &LaserDamage::TargetLayer);
}

}  // namespace korvanta
