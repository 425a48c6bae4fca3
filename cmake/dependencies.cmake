# Every library comes from the distribution; tools/packages.txt names the packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
pkg_check_modules(SDL REQUIRED sdl2 SDL2_ttf SDL2_image SDL2_mixer)
pkg_check_modules(HTTPLIB REQUIRED cpp-httplib)

# Link-only targets. Compile flags stay the same for every file, so one precompiled header serves them all;
# SDL is therefore included as <SDL2/SDL.h>.
add_library(deps::sdl INTERFACE IMPORTED)
target_link_libraries(deps::sdl INTERFACE ${SDL_LINK_LIBRARIES})
add_library(deps::sqlite INTERFACE IMPORTED)
target_link_libraries(deps::sqlite INTERFACE ${SQLITECPP_LIBRARY} SQLite::SQLite3)
add_library(deps::httplib INTERFACE IMPORTED)
target_link_libraries(deps::httplib INTERFACE ${HTTPLIB_LINK_LIBRARIES} OpenSSL::SSL)
# Its classes change shape with these definitions, which must match those that the library was built with.
target_compile_options(deps::httplib INTERFACE ${HTTPLIB_CFLAGS_OTHER})
