# Shared by ./play and ./test. Expects $root to name the project's folder.

install_missing_packages() {
  local packages missing=() sudo=()
  packages=$(grep -v '^#' "$root/packages.txt")
  if ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Wyrmvale needs the equivalents of:" $packages >&2
    return
  fi
  for package in $packages; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER TARGET
build() {
  [ -f "$root/$2/build.ninja" ] || cmake -S "$root" --preset "$1" --log-level=WARNING
  # Huge pages make the compiler about a third faster.
  GLIBC_TUNABLES=glibc.malloc.hugetlb=1 cmake --build "$root/$2" --target "$3"
}
