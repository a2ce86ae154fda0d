# The browser build, configured with Debian's emscripten (emcmake, see scripts/build.sh --web).
# SDL2, SDL2_image, SDL2_ttf, FreeType and libcrypto are the static libraries that
# scripts/web-deps.sh builds into KORVANTA_WEB_DEPS; they stand in for the targets the
# native build finds with pkg-config, so every module links them the same way.
set(KORVANTA_WEB_DEPS "" CACHE PATH "the folder scripts/web-deps.sh built the web libraries into")
if(NOT EXISTS "${KORVANTA_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "KORVANTA_WEB_DEPS (${KORVANTA_WEB_DEPS}) holds no web libraries: run scripts/web-deps.sh")
endif()
set(KORVANTA_WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "where DejaVuSans.ttf is packed from")

# The compiler's sysroot has old SDL 1.3 headers under include/SDL: SDL2's own folder first.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${KORVANTA_WEB_DEPS}/include/SDL2 ${KORVANTA_WEB_DEPS}/include)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${KORVANTA_WEB_DEPS}/lib/libSDL2_ttf.a
                      ${KORVANTA_WEB_DEPS}/lib/libSDL2_image.a ${KORVANTA_WEB_DEPS}/lib/libfreetype.a
                      ${KORVANTA_WEB_DEPS}/lib/libSDL2.a)
add_library(OpenSSL::Crypto INTERFACE IMPORTED)
target_include_directories(OpenSSL::Crypto INTERFACE ${KORVANTA_WEB_DEPS}/include)
target_link_libraries(OpenSSL::Crypto INTERFACE ${KORVANTA_WEB_DEPS}/lib/libcrypto.a)
# No worker threads in the page: the SDK workers run on the frame loop.
add_library(Threads::Threads INTERFACE IMPORTED)
# nlohmann-json is header-only: the machine's copy, without the rest of /usr/include.
file(COPY /usr/include/nlohmann DESTINATION ${PROJECT_BINARY_DIR}/web-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/web-include)

# emscripten's libc++ lacks a few C++20 pieces the game uses: web/compat fills them in.
# clang 14 finds the coroutine types through the experimental names and says so; a routine
# that hands over to another (a nested routine starting or ending) is a tail call, which
# WebAssembly has as a feature of its own (Chrome 112, Firefox 121, Safari 18.2 on).
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine -isystem ${PROJECT_SOURCE_DIR}/web/compat
                    -include ${PROJECT_SOURCE_DIR}/web/compat/korvanta_web_compat.h)
add_link_options(-fexceptions -mtail-call)

# The page: index.html from web/shell.html, index.js, index.wasm and index.data (the
# assets and the font), beside the manifest, the icon and the service worker.
function(korvanta_web_page target)
  set(web ${PROJECT_SOURCE_DIR}/web)
  set(pre_js ${PROJECT_SOURCE_DIR}/src/platform/web/data_folder_web.js)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                        LINK_DEPENDS "${web}/shell.html;${web}/sdl_audio.rsp;${pre_js}")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web -sMINIFY_HTML=0
    -sEXPORTED_FUNCTIONS=_main,_korvanta_web_status,_korvanta_web_set_app_paused
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString -lidbfs.js
    # SDL's audio asks for two functions of emscripten's own; the first one starts the sound
    # on the player's first touch or key, as browsers allow it only then. (A file: CMake and
    # the shell would each take the '$' of their names.)
    @${web}/sdl_audio.rsp
    --shell-file ${web}/shell.html --pre-js ${pre_js}
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${KORVANTA_WEB_FONT_DIR}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file ${KORVANTA_WEB_FONT_DIR}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
  # The icon is the big gun.
  add_custom_command(TARGET ${target} POST_BUILD COMMAND ${CMAKE_COMMAND} -E copy_if_different
                     ${PROJECT_SOURCE_DIR}/assets/sprites/bigun/bigun_1.svg $<TARGET_FILE_DIR:${target}>/icon.svg)
  foreach(file manifest.webmanifest service-worker.js)
    add_custom_command(TARGET ${target} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web}/${file} $<TARGET_FILE_DIR:${target}>/${file})
  endforeach()
endfunction()
