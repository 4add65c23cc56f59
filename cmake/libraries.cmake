# Everything here comes from the Debian packages listed in scripts/packages.txt.
find_package(Boost 1.74 CONFIG REQUIRED COMPONENTS context)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)

# A player has neither of these, and builds the game alone.
if(LANCHUAN_REQUIRE_TESTS)
  set(test_libraries_required REQUIRED)
endif()
find_package(GTest CONFIG QUIET ${test_libraries_required})
find_package(benchmark CONFIG QUIET ${test_libraries_required})
