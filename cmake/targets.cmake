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

# Gives the target "shader_sources.inc": the files of src/shader, in order, as string literals.
function(lanchuan_embed_shaders target)
  file(GLOB files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/shader/0*")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  foreach(file IN LISTS files)
    file(READ "${file}" source)
    string(APPEND literals "R\"glsl(${source})glsl\",\n")
  endforeach()
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/generated")
  file(CONFIGURE OUTPUT "${folder}/shader_sources.inc" CONTENT "@literals@" @ONLY)
  target_include_directories(${target} PRIVATE "${folder}")
endfunction()
