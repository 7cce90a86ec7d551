# What ./run and ./test share. Source it from the project's folder.

install_missing_packages() {
  local wanted missing=() package
  wanted=$(sed 's/#.*//' tools/packages.txt)
  for package in $wanted; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. Install your system's counterparts of these Debian packages, and build with CMake:" >&2
    echo "  ${missing[*]}" >&2
    exit 1
  fi
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing${as_root:+ through sudo}: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# One job for each core, as far as the memory goes.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/MemAvailable/ { print int($2 / 1000000) + 1 }' /proc/meminfo)
  echo $((cores < gigabytes ? cores : gigabytes))
}

# build FOLDER TYPE [TARGET...]
build() {
  local folder=$1 type=$2
  shift 2
  grep -qs "^CMAKE_BUILD_TYPE:STRING=$type$" "$folder/CMakeCache.txt" && [[ -f $folder/build.ninja ]] ||
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" --log-level=WARNING
  ninja -C "$folder" -j "$(job_count)" "$@"
}
