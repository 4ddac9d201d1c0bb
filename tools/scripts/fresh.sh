# Whether the package check and the build have anything to do: sourced (by ./play, deps.sh and
# build.sh) rather than run, so that a ./play with nothing to do starts no shell for them. Needs
# $root, the repository; BUILD_DIR as the scripts take it (default build/).
mk_build_dir="${BUILD_DIR:-$root/build}"
mk_deps_stamp="$mk_build_dir/.deps-ok"
mk_dpkg_status=/var/lib/dpkg/status
mk_build_stamp="$mk_build_dir/.built"
# What the build reads. The content is not among them: the game reads it at run time.
mk_build_inputs=(CMakeLists.txt cmake src tools tests bench)
# What the game's binaries are made of (the sounds come from tools/soundgen): all ./play waits for.
mk_game_inputs=(CMakeLists.txt cmake src tools/soundgen)

# Every package was found since the package database and the list in deps.sh last changed.
mk_deps_fresh() {
    [ -f "$mk_deps_stamp" ] && [ "$mk_deps_stamp" -nt "$mk_dpkg_status" ] &&
        [ "$mk_deps_stamp" -nt "$root/tools/scripts/deps.sh" ]
}

# The last build that passed is newer than every file under the given inputs (of the above).
mk_built_since() {
    [ -f "$mk_build_dir/build.ninja" ] && [ -f "$mk_build_stamp" ] || return 1
    [ -z "$(find "${@/#/$root/}" -newer "$mk_build_stamp" -print -quit 2>/dev/null)" ]
}
