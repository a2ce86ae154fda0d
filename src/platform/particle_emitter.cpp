/*
 * Simulates and draws small particles. Play restarts the clock and throws the burst; Draw advances
 * the simulation by the frame's time and then paints it, so an emitter that is not drawn stands
 * still unless Advance is called directly. DrawParticles changes nothing and leaves the stepping
 * to its caller.
 */
#include "platform/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/picture_catalog.h"

namespace korvanta {

namespace {

constexpr int kMaxParticles = 512;

}  // namespace

void ParticleEmitter::Play() {
    m_Playing = true;
    m_PlayTime = 0.0f;
    m_EmitDebt = 0.0f;
    // Particles already out stay, so playing again adds a burst to them.
    Emit(m_Burst);
}

void ParticleEmitter::Stop() { m_Playing = false; }

void ParticleEmitter::OnEnabled() {
    if (m_PlayOnEnable) Play();
}

void ParticleEmitter::OnDisabled() {
    m_Playing = false;
    // Unlike Stop, disabling removes the particles at once.
    m_Particles.clear();
}

void ParticleEmitter::Emit(int count) {
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    std::uniform_real_distribution<float> speed(0.5f, 1.0f);
    const Vec2 origin = transform().Position();
    // At the limit the rest of the count is dropped, not emitted later.
    for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < kMaxParticles; ++i) {
        const float a = angle(m_Random);
        const float s = m_StartSpeed * speed(m_Random);
        m_Particles.push_back({origin, {std::cos(a) * s, std::sin(a) * s}, 0.0f});
    }
}

void ParticleEmitter::Advance(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : m_Particles) {
        p.age += dt;
        p.velocity.y -= m_Gravity * dt;
        p.position += p.velocity * dt;
        // Drag: a step of 0.1 s keeps 85% of the velocity. The floor at zero stops a step longer
        // than two thirds of a second from reversing it.
        p.velocity *= std::max(0.0f, 1.0f - 1.5f * dt);
    }
    // Runs before the m_Playing check, so particles still age and die after Stop.
    std::erase_if(m_Particles, [this](const Particle& p) { return p.age >= m_Lifetime; });
    if (!m_Playing) return;
    m_PlayTime += dt;
    if (!m_Loop && m_PlayTime >= m_Duration) {
        m_Playing = false;
        return;
    }
    m_EmitDebt += m_Rate * dt;
    // Whole particles are emitted and the fraction is carried over. At 20 a second and steps of
    // 0.016 s the debt grows by 0.32, so the fourth step emits one and keeps 0.28.
    const int count = static_cast<int>(m_EmitDebt);
    m_EmitDebt -= static_cast<float>(count);
    Emit(count);
}

void ParticleEmitter::Draw(const DrawContext& context) {
    Advance(context.deltaTime);
    DrawParticles(context, 1.0f);
}

void ParticleEmitter::DrawParticles(const DrawContext& context, float opacity) const {
    if (m_Particles.empty()) return;
    const Picture& picture = PictureCatalog::Instance().Get(m_Sprite);
    const float ppu = context.camera.PixelsPerUnit();
    for (const Particle& p : m_Particles) {
        // Falls from 1 at birth to 0 at the end; halfway, alpha is halved and size is 70%. The
        // lower bound avoids dividing by a zero lifetime.
        const float life = 1.0f - p.age / std::max(m_Lifetime, 1e-3f);
        Color color = m_StartColor;
        color.a *= life * opacity;
        const float size = m_StartSize * (0.4f + 0.6f * life) * ppu;
        context.painter.DrawQuad(picture.texture, Painter::Place(context.camera.WorldToScreen(p.position), {size, size},
                                                                 0.0f, {0.5f, 0.5f}, color));
    }
}

void ParticleEmitter::Describe(ComponentTypeBuilder<ParticleEmitter>& type) {
    type.Inherit<Renderer>()
        .Field("m_Sprite", &ParticleEmitter::m_Sprite)
        .Field("m_StartColor", &ParticleEmitter::m_StartColor)
        .Field("m_StartSize", &ParticleEmitter::m_StartSize)
        .Field("m_StartSpeed", &ParticleEmitter::m_StartSpeed)
        .Field("m_Lifetime", &ParticleEmitter::m_Lifetime)
        .Field("m_Rate", &ParticleEmitter::m_Rate)
        .Field("m_Burst", &ParticleEmitter::m_Burst)
        .Field("m_Duration", &ParticleEmitter::m_Duration)
        .Field("m_Loop", &ParticleEmitter::m_Loop)
        .Field("m_PlayOnEnable", &ParticleEmitter::m_PlayOnEnable)
        .Field("m_Gravity", &ParticleEmitter::m_Gravity)
        .Method("Play", &ParticleEmitter::Play)
        .Method("Stop", &ParticleEmitter::Stop);
}

}  // namespace korvanta
