/*
 * Runs the engine frame by frame and measures how far a shaking camera strays from its resting
 * place. A shake must stay within its strength, fade out and leave the camera exactly where it
 * belongs, also when it is restarted, when the camera is moved or hidden meanwhile, or when the
 * main camera has no shake at all.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/camera.h"
#include "platform/camera_shake.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace korvanta {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ShakenCamera {
    GameObject* object;
    CameraShake* shake;
};

// The tag makes this the main camera, which ShakeMain looks for. A duration of 0.25 s lasts about
// 15 frames.
ShakenCamera MakeCamera(Vec2 at) {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetLocalPosition(at);
    object->AddComponent<Camera>();
    auto* shake = object->AddComponent<CameraShake>();
    shake->m_Strength = 0.1f;
    shake->m_Duration = 0.25f;
    return {object, shake};
}

float Distance(const GameObject* object, Vec2 from) { return (object->transform().LocalPosition() - from).Length(); }

void ExpectAt(const GameObject* object, Vec2 place) {
    EXPECT_NEAR(object->transform().LocalPosition().x, place.x, 1e-5f);
    EXPECT_NEAR(object->transform().LocalPosition().y, place.y, 1e-5f);
}

TEST(PresentCameraShake, TheCameraSwingsLessAndLessWithinItsStrengthAndEndsWhereItStood) {
    const Vec2 rest{0.125f, -0.5f};
    const ShakenCamera camera = MakeCamera(rest);
    CameraShake::ShakeMain();
    float first = 0.0f;
    float last = 0.0f;
    float widest = 0.0f;
    for (int frame = 0; camera.shake->IsShaking(); ++frame) {
        // Four times the expected length; without this limit a shake that never ended would hang
        // the test.
        ASSERT_LT(frame, 60) << "the shake never ends";
        Engine::Instance().RunFrame(kFrame);
        const float d = Distance(camera.object, rest);
        // Takes the widest of three frames, as a single one may happen to fall near the middle of
        // a swing.
        if (frame < 3) first = std::max(first, d);
        // The frame that ends the shake puts the camera back at distance 0, which would make the
        // fading check below pass for nothing.
        if (camera.shake->IsShaking()) last = d;
        widest = std::max(widest, d);
    }
    EXPECT_GT(first, 0.03f) << "no visible swing at the start";
    // With 0.1 on both axes the diagonal is 0.1 times the square root of 2, about 0.1414.
    EXPECT_LE(widest, 0.1f * 1.415f + 1e-4f);  // each axis within the strength
    EXPECT_LT(last, first);
    ExpectAt(camera.object, rest);
}

TEST(PresentCameraShake, AShakeDuringAShakeOrAMoveOfTheCameraEndsAtTheCamerasPlace) {
    const Vec2 rest{1.0f, 2.0f};
    const ShakenCamera camera = MakeCamera(rest);
    camera.shake->Shake();
    for (int i = 0; i < 5; ++i) Engine::Instance().RunFrame(kFrame);
    ASSERT_GT(Distance(camera.object, rest), 0.0f);
    // The camera is off its place at this moment, and the new shake must not take that spot for
    // its rest.
    camera.shake->Shake();
    for (int i = 0; i < 60; ++i) Engine::Instance().RunFrame(kFrame);
    EXPECT_FALSE(camera.shake->IsShaking());
    ExpectAt(camera.object, rest);

    // Moved by the game in the middle of a shake (a new board), it ends where it was moved.
    camera.shake->Shake();
    for (int i = 0; i < 5; ++i) Engine::Instance().RunFrame(kFrame);
    // Adds the move to the shaken position, so the shake has to carry the move over to its rest
    // and remove only its own offset.
    camera.object->transform().SetLocalPosition(camera.object->transform().LocalPosition() + Vec2{-0.25f, 0.0f});
    for (int i = 0; i < 60; ++i) Engine::Instance().RunFrame(kFrame);
    ExpectAt(camera.object, rest + Vec2{-0.25f, 0.0f});

    // Hidden in the middle of a shake, the camera is put back at once.
    camera.shake->Shake();
    for (int i = 0; i < 5; ++i) Engine::Instance().RunFrame(kFrame);
    camera.object->SetActive(false);
    // No frame runs in between, so the return must happen within SetActive itself.
    ExpectAt(camera.object, rest + Vec2{-0.25f, 0.0f});
}

TEST(PresentCameraShake, AMainCameraWithoutAShakeStaysStill) {
    GameObject* object = GameObject::Create("Main Camera");
    object->AddComponent<Camera>();
    CameraShake::ShakeMain();
    Engine::Instance().RunFrame(kFrame);
    EXPECT_EQ(object->transform().LocalPosition(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace korvanta
