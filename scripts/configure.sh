# Configures a build folder only when it needs it. To be sourced from the project's folder.

# configure PRESET [OPTION=ON|OFF]...
configure() {
  local preset=$1 setting current=true
  shift
  local cache=build/$preset/CMakeCache.txt stamp=build/$preset/configured.stamp

  # CMake refuses a cache that was made before the project was moved or copied.
  if [[ -f $cache && ! $(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache") -ef . ]]; then
    rm "$cache"
  fi

  # The build notices changes to the CMake files by itself, but not to the presets.
  [[ -f $cache && $stamp -nt CMakePresets.json ]] || current=false
  for setting; do
    grep -qsxF "${setting/=/:BOOL=}" "$cache" || current=false
  done
  if $current; then return 0; fi

  rm -f "$stamp"
  cmake --preset "$preset" "${@/#/-D}"
  touch "$stamp"
}
