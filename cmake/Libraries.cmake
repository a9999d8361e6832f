find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(BACKENDS REQUIRED
    sdl2 SDL2_mixer cairo pangocairo librsvg-2.0 sqlite3 libcurl box2d polyclipping)

# What only the engine may include. Their -D flags are left out: they would rule out the precompiled header.
add_library(engine_backends INTERFACE)
target_include_directories(engine_backends SYSTEM INTERFACE ${BACKENDS_INCLUDE_DIRS})
target_link_libraries(engine_backends INTERFACE ${BACKENDS_LIBRARIES} nlohmann_json::nlohmann_json)
