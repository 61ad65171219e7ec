# Shared by ./play and ./check, which source it from the project's root.

# Installs whichever of the packages in packages.txt are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: please install the equivalents of packages.txt yourself." >&2
    return
  fi
  local wanted installed missing sudo=()
  wanted=$(sed 's/#.*//' packages.txt | xargs -n 1 | sort -u)
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_preset PRESET [TARGET...]
build_preset() {
  local preset=$1
  shift
  # The songs are recorded once, whichever preset is built first.
  export MARVOLUNE_BAKE_CACHE=${MARVOLUNE_BAKE_CACHE:-$PWD/build/bake-cache}
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  ninja -C "build/$preset" "$@"
}
