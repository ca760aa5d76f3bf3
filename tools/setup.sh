# Shared by ./play, ./check and tools/lint, which run it from the repository's root.

# install_missing_packages [PACKAGE...]: those of tools/packages.txt, and these.
install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that what tools/packages.txt lists is installed." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' tools/packages.txt) "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *?i\ * ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# One job a core, as far as memory allows: a compiler takes up to 700 MiB.
count_jobs() {
  local mib limit jobs
  mib=$(awk '/^MemAvailable/ { print int($2 / 1024) }' /proc/meminfo)
  for limit in $(cat /sys/fs/cgroup/memory.max /sys/fs/cgroup/memory/memory.limit_in_bytes 2>/dev/null); do
    if [[ $limit != max ]] && ((limit >> 20 < mib)); then mib=$((limit >> 20)); fi
  done
  jobs=$((mib / 700 < $(nproc) ? mib / 700 : $(nproc)))
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((jobs > 0 ? jobs : 1))}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1 folder=build
  shift
  [[ $preset == default ]] || folder=build-$preset
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$(count_jobs)" ${1:+--target "$@"}
}
