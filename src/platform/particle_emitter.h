#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/math_types.h"
#include "platform/renderer.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// A small particle effect: particles of one picture leave the object in random directions,
// slow down, shrink and fade over their lifetime. It emits m_Burst particles at once when
// it starts playing and m_Rate a second while it plays (for m_Duration seconds, or for ever
// with m_Loop). Inside a canvas it draws with the canvas (see UI), elsewhere with its
// sorting layer. Particles already out live on after Stop. Its randomness is its own,
// never the game's generator.
class ParticleEmitter : public Renderer {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<ParticleEmitter>& type);

    float m_Lifetime = 0.6f;         // seconds
    float m_Rate = 0.0f;             // particles a second while playing
    int m_Burst = 12;
    float m_Duration = 0.5f;
    bool m_Loop = false;

    void Play();
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    // Alive or still to come.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    void SetStartColor(Color color) { m_StartColor = color; }

    // Moves the particles on by dt seconds and emits new ones.
    void Advance(float dt);

    void OnEnabled() override;
    void OnDisabled() override;
    void Draw(const DrawContext& context) override;
    // Draws with the given world-to-screen view scaled by opacity (the canvas's alpha).
    void DrawParticles(const DrawContext& context, float opacity) const;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
    };
    void Emit(int count);

    std::string m_Sprite = "fx/particle_dot";
    Color m_StartColor = Color::White();
    float m_StartSize = 0.2f;        // world units
    float m_StartSpeed = 2.0f;       // world units a second
    bool m_PlayOnEnable = true;
    float m_Gravity = 0.0f;          // world units a second squared, downwards

    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    float m_PlayTime = 0.0f;
    float m_EmitDebt = 0.0f;
    std::minstd_rand m_Random{12345u};
};

}  // namespace korvanta
