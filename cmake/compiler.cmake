add_compile_options(
  -Wall -Wextra -Wpedantic -Werror
  # Tables are written with designated initialisers that leave most fields at their defaults.
  -Wno-missing-field-initializers
  # The rules' arithmetic must round the same on every machine.
  -ffp-contract=off
  # Tracebacks name files relative to the project.
  "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/="
)
# A compiler cache that shares objects between checkouts hands the compiler the sources by their
# path relative to the build folder, which the map above does not meet.
file(RELATIVE_PATH build_to_source "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}/")
if(build_to_source)
  add_compile_options("-fmacro-prefix-map=${build_to_source}=")
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC reports these falsely inside std::string and std::variant once they are inlined.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(LANCHUAN_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

if(LANCHUAN_FUZZ)
  # Coverage for the fuzzer in every library; only the targets themselves link its main. Other
  # compilers warn of other things, and a fuzz build is no place to learn of them.
  add_compile_options(-fsanitize=fuzzer-no-link -Wno-error)
endif()
