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

# The page: index.html from web/shell.html, index.js, index.wasm and index.data (what the
# game reads of the assets, and the two fonts cut down to the letters the game writes),
# each also gzipped (and brotli-compressed where Debian's brotli is installed) for the
# server to send as they are, beside the manifest, the icons and the service worker.
find_program(KORVANTA_PYFTSUBSET pyftsubset REQUIRED)  # Debian's fonttools
find_program(KORVANTA_RSVG_CONVERT rsvg-convert REQUIRED)  # Debian's librsvg2-bin
find_program(KORVANTA_BROTLI brotli)
find_program(KORVANTA_PYTHON python3 REQUIRED)
function(korvanta_web_page target)
  set(web ${PROJECT_SOURCE_DIR}/web)
  set(assets ${PROJECT_SOURCE_DIR}/assets)
  set(page ${PROJECT_BINARY_DIR})
  set(pre_js ${PROJECT_SOURCE_DIR}/src/platform/web/data_folder_web.js)
  set(library_js ${PROJECT_SOURCE_DIR}/src/platform/web/sound_start_web.js)
  # The game reads the tables, templates and pictures of assets/; the notes for people
  # (README files) and the desktop icon stay out.
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS ${assets}/*)
  list(FILTER packed EXCLUDE REGEX "\\.md$|^${assets}/icon/")
  # The fonts hold the letters of every text the game can write: its assets and its code.
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${assets}/*.json ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
                            ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h)
  set(fonts ${page}/web-fonts/DejaVuSans.ttf ${page}/web-fonts/DejaVuSans-Bold.ttf)
  add_custom_command(OUTPUT ${fonts}
    COMMAND ${KORVANTA_PYTHON} ${web}/game_letters.py ${page}/web-fonts/letters.txt ${texts}
    COMMAND ${KORVANTA_PYFTSUBSET} ${KORVANTA_WEB_FONT_DIR}/DejaVuSans.ttf --text-file=${page}/web-fonts/letters.txt
            --output-file=${page}/web-fonts/DejaVuSans.ttf
    COMMAND ${KORVANTA_PYFTSUBSET} ${KORVANTA_WEB_FONT_DIR}/DejaVuSans-Bold.ttf --text-file=${page}/web-fonts/letters.txt
            --output-file=${page}/web-fonts/DejaVuSans-Bold.ttf
    DEPENDS ${web}/game_letters.py ${texts} ${KORVANTA_WEB_FONT_DIR}/DejaVuSans.ttf
            ${KORVANTA_WEB_FONT_DIR}/DejaVuSans-Bold.ttf
    COMMENT "Cutting the fonts down to the game's letters" VERBATIM)
  # The icons, from the game's own: the home-screen sizes, one with room around it for the
  # shapes a phone cuts icons to (maskable), and the one an iPhone asks for.
  set(icon ${assets}/icon/korvanta.svg)
  set(icons ${page}/icon.svg ${page}/icon-192.png ${page}/icon-512.png ${page}/icon-maskable-512.png ${page}/apple-touch-icon.png)
  add_custom_command(OUTPUT ${icons}
    COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${page}/icon.svg
    COMMAND ${KORVANTA_RSVG_CONVERT} -w 192 -h 192 -o ${page}/icon-192.png ${icon}
    COMMAND ${KORVANTA_RSVG_CONVERT} -w 512 -h 512 -o ${page}/icon-512.png ${icon}
    COMMAND ${KORVANTA_RSVG_CONVERT} -w 380 -h 380 --page-width 512 --page-height 512 --left 66 --top 66
            -b "#1b1d2e" -o ${page}/icon-maskable-512.png ${icon}
    COMMAND ${KORVANTA_RSVG_CONVERT} -w 164 -h 164 --page-width 180 --page-height 180 --left 8 --top 8
            -b "#1b1d2e" -o ${page}/apple-touch-icon.png ${icon}
    DEPENDS ${icon} COMMENT "Drawing the page's icons" VERBATIM)
  add_custom_target(${target}_web_files DEPENDS ${fonts} ${icons})
  add_dependencies(${target} ${target}_web_files)

  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                        LINK_DEPENDS "${web}/shell.html;${web}/sdl_audio.rsp;${pre_js};${library_js};${packed};${fonts}")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web -sMINIFY_HTML=0
    -sEXPORTED_FUNCTIONS=_main,_korvanta_web_status,_korvanta_web_set_app_paused
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString -lidbfs.js
    # SDL's audio asks for two functions of emscripten's own; the first one, ours in the
    # library file, starts the sound on the player's first tap or key, as browsers allow it
    # only then. (A file: CMake and the shell would each take the '$' of their names.)
    @${web}/sdl_audio.rsp --js-library ${library_js}
    --shell-file ${web}/shell.html --pre-js ${pre_js}
    "SHELL:--preload-file ${assets}@/assets" "SHELL:--exclude-file *.md" "SHELL:--exclude-file ${assets}/icon"
    "SHELL:--preload-file ${page}/web-fonts/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file ${page}/web-fonts/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
  # The page learns the sizes of its downloads for its loading bar; then every big file is
  # compressed once, here, rather than by the server at every request.
  set(brotli "")
  if(KORVANTA_BROTLI)
    set(brotli --brotli ${KORVANTA_BROTLI})
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${KORVANTA_PYTHON} ${web}/finish_page.py ${page} ${brotli} VERBATIM)
  foreach(file manifest.webmanifest service-worker.js)
    add_custom_command(TARGET ${target} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web}/${file} ${page}/${file})
  endforeach()
endfunction()
