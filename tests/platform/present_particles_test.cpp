/*
 * Steps a ParticleEmitter by hand with Advance, outside the frame loop, and compares its particle
 * count after each stretch of time. Settings are written straight into its fields between steps.
 */
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/particle_emitter.h"

namespace korvanta {
namespace {

TEST(PresentParticles, BurstRateStopAndLifetime) {
    GameObject* object = GameObject::Create("Sparks");
    auto* sparks = object->AddComponent<ParticleEmitter>();  // plays on enable: the default burst
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_EQ(sparks->ParticleCount(), sparks->m_Burst);

    sparks->m_Burst = 5;
    sparks->m_Rate = 20.0f;
    sparks->m_Lifetime = 1.0f;
    sparks->m_Loop = true;
    sparks->Stop();
    sparks->Advance(1.5f);  // the first burst dies out
    EXPECT_EQ(sparks->ParticleCount(), 0);
    sparks->Play();
    EXPECT_EQ(sparks->ParticleCount(), 5);
    sparks->Advance(0.5f);  // ten more at 20 a second
    EXPECT_EQ(sparks->ParticleCount(), 15);
    sparks->Stop();
    sparks->Advance(0.25f);  // no new ones; the living go on
    EXPECT_EQ(sparks->ParticleCount(), 15);
    EXPECT_TRUE(sparks->IsAlive());
    sparks->Advance(1.0f);
    EXPECT_EQ(sparks->ParticleCount(), 0);
    EXPECT_FALSE(sparks->IsAlive());
}

TEST(PresentParticles, OneShotEndsAfterItsDurationAndHidingClearsIt) {
    GameObject* object = GameObject::Create("Poof");
    // Inactive while the fields are set, so that SetActive(true) below starts the emitter with
    // these values instead of the default burst.
    object->SetActive(false);
    auto* poof = object->AddComponent<ParticleEmitter>();
    poof->m_Burst = 0;
    poof->m_Rate = 10.0f;
    poof->m_Duration = 0.5f;
    poof->m_Lifetime = 5.0f;
    object->SetActive(true);
    for (int i = 0; i < 60; ++i) poof->Advance(1.0f / 60.0f);
    EXPECT_FALSE(poof->IsPlaying());
    // Ten a second for 0.5 seconds is 5, give or take one for frame rounding. The 5 second
    // lifetime outlasts the one second stepped, so none has died yet.
    EXPECT_NEAR(poof->ParticleCount(), 5, 1);
    object->SetActive(false);
    EXPECT_EQ(poof->ParticleCount(), 0);
}

}  // namespace
}  // namespace korvanta
