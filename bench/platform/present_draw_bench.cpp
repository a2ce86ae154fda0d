/*
 * Times drawing and presenting a scene of sprites and canvas texts without a window. The backend
 * is created first and its device handed to the picture catalogue, then the scene is built from a
 * fixed seed. Each timed pass sets the texts, draws the frame and presents it, so text updates
 * count towards the figure.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/picture_catalog.h"
#include "platform/process_state.h"
#include "platform/rect_transform.h"
#include "platform/resources.h"
#include "platform/scene_renderer.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace korvanta {
namespace {

// One busy frame on the headless backend: 500 sprites of a few kinds over the board and
// 100 texts (damage numbers and labels) on the main canvas, most texts changing each frame.
void BM_DrawBusyFrame(benchmark::State& state) {
    ResetAllProcessState();
    Log::SetQuiet(true);
    Resources::Instance().SetRoot(std::string(KORVANTA_SOURCE_DIR) + "/assets");
    SdlBackendOptions options;
    options.headless = true;
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Create(options, error);
    // Without a backend the benchmark is reported as skipped, before the catalogue is given a
    // device.
    if (backend == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    PictureCatalog::Instance().SetDevice(backend->Device());
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    std::mt19937 random(3);
    std::uniform_real_distribution<float> x(-2.7f, 2.7f);
    std::uniform_real_distribution<float> y(-4.8f, 4.8f);
    const char* pictures[] = {"guns/gun_1_1", "guns/gun_2_3", "fx/circle", "ui/white_square", "tiles/grass_1"};
    const int spriteCount = static_cast<int>(state.range(0));
    const int textCount = static_cast<int>(state.range(1));
    for (int i = 0; i < spriteCount; ++i) {
        GameObject* object = GameObject::Create("Sprite");
        object->transform().SetPosition({x(random), y(random)});
        auto* sprite = object->AddComponent<SpriteRenderer>();
        // The picture, layer and order cycle at different lengths (5, 2 and 7), so a combination
        // comes back only after 70 sprites and neighbours in creation order differ in all three.
        sprite->m_Sprite = pictures[i % 5];
        sprite->m_SortingLayer = i % 2 == 0 ? "Gun" : "Enemy";
        sprite->m_OrderInLayer = i % 7;
    }
    auto* canvas = GameObject::Create("MainCanvas")->AddComponent<Canvas>();
    std::vector<Text*> texts;
    for (int i = 0; i < textCount; ++i) {
        GameObject* object = GameObject::Create("Text", &canvas->transform());
        object->AddComponent<RectTransform>()->m_SizeDelta = {300, 60};
        // The factor 180 spreads the texts over canvas units: x up to 486 and y up to 864 either
        // side of the centre.
        object->transform().SetLocalPosition({x(random) * 180.0f, y(random) * 180.0f});
        texts.push_back(object->AddComponent<Text>());
        texts.back()->m_FontSize = 36;
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Text 1 reads 8K in frame 1 and 15K in frame 2, while text 4 is set to Wave 4 each time.
        for (int i = 0; i < textCount; ++i) {
            // A quarter keep their text (labels), the rest change every frame (numbers).
            texts[static_cast<std::size_t>(i)]->SetText(i % 4 == 0 ? "Wave " + std::to_string(i)
                                                                   : std::to_string(frame * 7 + i) + "K");
        }
        SceneRenderer::DrawFrame(*backend->Device(), 1.0f / 60.0f);
        backend->Present();
    }
    state.counters["sprites"] = spriteCount;
    state.counters["texts"] = textCount;
    // The backend is destroyed when this function returns, so the catalogue has to let go of its
    // device first.
    PictureCatalog::Instance().SetDevice(nullptr);
    ResetAllProcessState();
}
// The mixed scene, then sprites alone and texts alone, so the cost of each kind can be told apart.
BENCHMARK(BM_DrawBusyFrame)->Args({500, 100})->Args({500, 0})->Args({0, 100})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvanta
