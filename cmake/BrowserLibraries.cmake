# The browser build's libraries, under the names the desktop's packages give them, so the engine links
# the same list on both. SDL2, Bullet, SQLite and pugixml were built for WebAssembly by scripts/web.sh
# into STUNTCAR_WEB_PREFIX; OpenGL is WebGL 2, and nothing here needs threads or libcurl.
set(STUNTCAR_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the WebAssembly libraries")
if(NOT EXISTS "${STUNTCAR_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "No WebAssembly libraries in '${STUNTCAR_WEB_PREFIX}': build with ./scripts/web.sh")
endif()

set(web_include ${STUNTCAR_WEB_PREFIX}/include)
set(web_lib ${STUNTCAR_WEB_PREFIX}/lib)
function(stuntcar_web_library name)
    cmake_parse_arguments(arg "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${name} SYSTEM INTERFACE ${arg_INCLUDES})
    target_link_libraries(${name} INTERFACE ${arg_LIBS})
    target_link_options(${name} INTERFACE ${arg_OPTIONS})
endfunction()

# SDL's browser code calls two of Emscripten's JavaScript helpers (named in a file, as their names
# start with '$'); the one for audio resumes the sound on the first touch, click or key, as browsers
# require.
stuntcar_web_library(SDL2::SDL2 INCLUDES ${web_include}/SDL2 LIBS ${web_lib}/libSDL2.a
    OPTIONS -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/BrowserSdlHelpers.json)
stuntcar_web_library(PkgConfig::BULLET INCLUDES ${web_include}/bullet
    LIBS ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a)
stuntcar_web_library(pugixml::pugixml INCLUDES ${web_include} LIBS ${web_lib}/libpugixml.a)
stuntcar_web_library(SQLite::SQLite3 INCLUDES ${web_include} LIBS ${web_lib}/libsqlite3.a)
stuntcar_web_library(nlohmann_json::nlohmann_json INCLUDES ${web_include})
stuntcar_web_library(PkgConfig::STB INCLUDES ${web_include}/stb LIBS ${web_lib}/libstb.a)
# WebGL 2 is OpenGL ES 3.0; the include folder maps the desktop's GL and C++ headers onto the browser's.
stuntcar_web_library(PkgConfig::EPOXY INCLUDES ${CMAKE_SOURCE_DIR}/engine/platform/browser/include
    OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
stuntcar_web_library(CURL::libcurl)
stuntcar_web_library(Threads::Threads)

# C++ exceptions are caught where content is parsed. The routines use the toolchain's coroutines as
# they are (see browser/include/coroutine), which its compiler calls deprecated. The desktop compiler
# decides which constants count as unused (a named table of values may list some that nothing reads).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine -Wno-unused-const-variable)
add_link_options(-fexceptions)
# A routine resuming the next one is a tail call (WebAssembly's tail-call feature, in every current
# browser). Only those: this compiler also turns ordinary last calls into tail calls even when an
# argument lives in the caller's stack frame, which the tail call has already released.
add_compile_options(-mtail-call -fno-optimize-sibling-calls)
add_link_options(-mtail-call)

# Every game component registers itself, so the game library is linked whole, as on the desktop.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
