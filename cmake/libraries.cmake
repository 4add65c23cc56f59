# Everything here comes from the Debian packages listed in scripts/packages.txt.
find_package(Boost 1.74 CONFIG REQUIRED COMPONENTS context)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(FONTS REQUIRED IMPORTED_TARGET freetype2 fontconfig)
pkg_check_modules(WEB REQUIRED IMPORTED_TARGET libcurl>=7.87 gumbo)
find_library(LITEHTML_LIBRARY litehtml REQUIRED)
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
pkg_check_modules(GIT REQUIRED IMPORTED_TARGET libgit2)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4)

pkg_check_modules(PAINT REQUIRED IMPORTED_TARGET cairo fontconfig)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng16)
find_library(LAME_LIBRARY mp3lame REQUIRED)
find_package(Threads REQUIRED)

# A player has neither of these, and builds the game alone.
if(LANCHUAN_REQUIRE_TESTS)
  set(test_libraries_required REQUIRED)
endif()
find_package(GTest CONFIG QUIET ${test_libraries_required})
find_package(benchmark CONFIG QUIET ${test_libraries_required})
