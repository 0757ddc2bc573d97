# Shared by ./play and ./check, which source it from the top of the checkout.

# Installs those packages of packages.txt that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    local targets=("${@:2}")
    # Huge pages spare the compiler most of its page faults, which are dear in a virtual machine.
    GLIBC_TUNABLES=glibc.malloc.hugetlb=1:glibc.malloc.top_pad=67108864 \
        cmake --build "build/$1" --target "${targets[@]:-all}"
}
