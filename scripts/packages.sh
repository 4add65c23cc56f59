# Installs what is missing of scripts/packages.txt. To be sourced from the project's folder.

# packages_in SECTION...: prints the packages of those sections, one a line.
packages_in() {
  local name section=
  while read -r name _ || [[ $name ]]; do
    case $name in
      '' | '#'*) ;;
      '['*']') section=${name:1:-1} ;;
      *) if [[ " $* " == *" $section "* ]]; then echo "$name"; fi ;;
    esac
  done <scripts/packages.txt
}

# install_packages SECTION...
install_packages() {
  local wanted installed name missing=() as_root=()
  mapfile -t wanted < <(packages_in "$@")

  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "Install your system's equivalents of these Debian packages: ${wanted[*]}" >&2
    return 0
  fi

  # The query fails if any of the packages was never installed, but still lists the others.
  installed=$(dpkg-query --show --showformat='<${Package} ${db:Status-Status}>' "${wanted[@]}" \
    2>/dev/null) || true
  for name in "${wanted[@]}"; do
    [[ $installed == *"<$name installed>"* ]] || missing+=("$name")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Run this as root, then try again: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  # One unreachable source fails the update, though the packages may well come from another.
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}
