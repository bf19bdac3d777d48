# The WebAssembly build's libraries, from the sysroot scripts/web-deps builds:
# the same target and variable names the desktop build gets from its packages.
if(NOT OWC_WEB_SYSROOT OR NOT EXISTS "${OWC_WEB_SYSROOT}/.complete")
  message(FATAL_ERROR "OWC_WEB_SYSROOT must name the folder scripts/web-deps prints")
endif()
set(sys "${OWC_WEB_SYSROOT}")

# The C++ library gaps of emscripten's libc++, filled for every file.
set(OWC_WEB_COMPAT "${PROJECT_SOURCE_DIR}/src/app/web/compat")
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fexceptions>"
                    "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-isystem ${OWC_WEB_COMPAT}>"
                    "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${OWC_WEB_COMPAT}/libcxx13.h>")
add_link_options(-fexceptions)

set(BULLET_INCLUDE_DIRS "${sys}/include/bullet")
set(BULLET_LIBRARIES "${sys}/lib/libBulletDynamics.a" "${sys}/lib/libBulletCollision.a"
    "${sys}/lib/libLinearMath.a")

add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE "${sys}/include")

# SDL2 before emscripten's own SDL 1 headers; GL ES and EGL come with emscripten.
add_library(PkgConfig::OWC_GFX INTERFACE IMPORTED)
target_include_directories(PkgConfig::OWC_GFX SYSTEM INTERFACE "${sys}/include/SDL2" "${sys}/include")
target_link_libraries(PkgConfig::OWC_GFX INTERFACE "${sys}/lib/libSDL2.a" "${sys}/lib/libpng16.a"
                      "${sys}/lib/libz.a")

add_library(PkgConfig::OWC_IMGUI INTERFACE IMPORTED)
target_include_directories(PkgConfig::OWC_IMGUI SYSTEM INTERFACE "${sys}/include/imgui")
target_link_libraries(PkgConfig::OWC_IMGUI INTERFACE "${sys}/lib/libimgui.a")

add_library(PkgConfig::OWC_MIXER INTERFACE IMPORTED)
target_include_directories(PkgConfig::OWC_MIXER SYSTEM INTERFACE "${sys}/include/SDL2")
target_link_libraries(PkgConfig::OWC_MIXER INTERFACE "${sys}/lib/libSDL2_mixer.a" PkgConfig::OWC_GFX)

# The header-only libraries: toml++ for the engine, nlohmann-json, glm for the window.
include_directories(SYSTEM "${sys}/include")

# SQLite for CMake's own FindSQLite3, which makes SQLite::SQLite3 from these.
set(SQLite3_INCLUDE_DIR "${sys}/include" CACHE PATH "" FORCE)
set(SQLite3_LIBRARY "${sys}/lib/libsqlite3.a" CACHE FILEPATH "" FORCE)
foreach(built "${SQLite3_LIBRARY}" "${sys}/lib/libpng16.a" "${sys}/include/glm/glm.hpp"
              "${sys}/include/nlohmann/json.hpp")
  if(NOT EXISTS "${built}")
    message(FATAL_ERROR "${built} is missing: run scripts/web-deps again")
  endif()
endforeach()
