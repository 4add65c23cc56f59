# The C++ files under a folder. A new file is picked up by the next build.
function(lanchuan_sources result folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# One layer of the game: the folder src/<name> as the library lanchuan_<name>.
# The further arguments are those of target_link_libraries.
function(lanchuan_layer name)
  lanchuan_sources(sources ${name})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(lanchuan_${name} STATIC ${sources})
  target_include_directories(lanchuan_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(lanchuan_${name} ${ARGN})
endfunction()

# The tests of the folder tests/<label>, as one executable and one CTest label.
function(lanchuan_tests label)
  lanchuan_sources(sources ${label})
  add_executable(${label}_tests ${sources})
  target_link_libraries(${label}_tests PRIVATE lanchuan_test_support GTest::gmock_main ${ARGN})
  gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${label})
endfunction()
