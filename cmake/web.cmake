# The web build (scripts/web, with emscripten's toolchain): the libraries come from the static wasm
# libraries scripts/web-libs/build made, not from the machine. They are linked by their archive
# paths, because a plain -lSDL2 would make emscripten reach for a port of its own instead. The
# imported targets carry the names the native build gets from find_package and pkg-config, so the
# layers below link them unchanged. The desktop's fontconfig has no counterpart: the web build
# carries its own font (frontend/font_finder.cpp).

if(NOT KOMOREBI_WEB_LIBS)
  message(FATAL_ERROR "the web build needs KOMOREBI_WEB_LIBS, the prefix scripts/web-libs/build prints")
endif()
set(web_lib ${KOMOREBI_WEB_LIBS}/lib)
set(web_include ${KOMOREBI_WEB_LIBS}/include)
# clang 14 warns at every coroutine that it finds the types in std::experimental, which is where
# this toolchain's libc++ keeps them (engine/coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_include_directories(SQLite::SQLite3 INTERFACE ${web_include})
target_link_libraries(SQLite::SQLite3 INTERFACE ${web_lib}/libsqlite3.a)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${web_include})

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${web_include}/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${web_lib}/libSDL2_ttf.a ${web_lib}/libSDL2_mixer.a
  ${web_lib}/libSDL2.a ${web_lib}/libfreetype.a)

add_library(PkgConfig::CAIRO INTERFACE IMPORTED)
target_include_directories(PkgConfig::CAIRO INTERFACE ${web_include}/cairo ${web_include}/pixman-1)
target_link_libraries(PkgConfig::CAIRO INTERFACE ${web_lib}/libcairo.a ${web_lib}/libpixman-1.a
  ${web_lib}/libpng16.a ${web_lib}/libz.a)

add_library(PkgConfig::PIXMAN INTERFACE IMPORTED)
target_include_directories(PkgConfig::PIXMAN INTERFACE ${web_include}/pixman-1)
target_link_libraries(PkgConfig::PIXMAN INTERFACE ${web_lib}/libpixman-1.a)

add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)

# The page's files: komorebi.js (the loader), komorebi.wasm and komorebi.data (the font), written
# where scripts/web assembles the site.
function(komorebi_web_link target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    -sMIN_WEBGL_VERSION=1
    -sMAX_WEBGL_VERSION=2
    # SDL's audio resumes the browser's audio context at the first tap and calls back through
    # dynCall; this emscripten leaves both out unless asked (a file, because the names start with a
    # $ that the shell would take). The page's bridge (web/pre.js) copies strings in and out.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/library-functions.json
    "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','stringToUTF8','lengthBytesUTF8','FS']"
    "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_komorebi_run','_komorebi_play','_komorebi_file_chosen']"
    -sEXIT_RUNTIME=0
    --pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js
    --preload-file ${KOMOREBI_WEB_FONT}@/fonts/komorebi.otf)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js
    ${KOMOREBI_WEB_FONT})
endfunction()
