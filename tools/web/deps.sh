#!/usr/bin/env bash
# Installs what the web build needs, if it is missing: Debian's emscripten (with node-acorn for
# its optimiser), the Ogg Vorbis encoder, brotli for the compressed copies, qrencode for the
# address's QR code, Chromium for the browser tests (driven over its DevTools pipe by
# tests/web/cdp.mjs), and a deb-src entry so that the SDL sources can come from Debian.
# Exits 3 when emscripten cannot be had here (callers skip the web build), 4 when only the
# browser cannot (callers skip the browser tests).
set -euo pipefail
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
updated=0
apt_install() {
    local missing=()
    for p in "$@"; do installed "$p" || missing+=("$p"); done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "web: installing ${missing[*]}" >&2
    if [ $updated -eq 0 ]; then
        $sudo apt-get update -qq || true
        updated=1
    fi
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# A Node.js of the machine's own stays; Debian's comes only where there is none.
node_pkgs=()
command -v node >/dev/null || node_pkgs+=(nodejs)
if ! apt_install emscripten node-acorn; then
    echo "web: emscripten cannot be installed on this machine" >&2
    exit 3
fi
apt_install vorbis-tools brotli qrencode python3 ninja-build cmake "${node_pkgs[@]}"

# deb-src beside each Debian deb entry, same addresses and suites (for apt-get source).
src_list=/etc/apt/sources.list.d/makeup-kitchen-src.sources
if [ ! -f "$src_list" ] && ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    entries="$(
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] || continue
            awk 'BEGIN { RS=""; FS="\n" }
                 /(^|\n)Types:[^\n]*deb/ && /debian/ {
                     for (i = 1; i <= NF; i++) {
                         if ($i ~ /^Types:/) print "Types: deb-src"; else print $i
                     }
                     print ""
                 }' "$f"
        done
        if [ -f /etc/apt/sources.list ]; then
            sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\(.*debian.*\)$/Types: deb-src\nURIs: \2/p' /etc/apt/sources.list |
                awk '/^URIs:/ { split($0, w, " "); print "URIs: " w[2]; printf "Suites: %s\nComponents:", w[3];
                                for (i = 4; i <= length(w); i++) printf " %s", w[i]; print "\n"; next } { print }'
        fi
    )"
    if [ -n "$entries" ]; then
        echo "web: adding deb-src entries ($src_list)" >&2
        printf '%s\n' "$entries" | $sudo tee "$src_list" >/dev/null
        $sudo apt-get update -qq || true
    fi
fi

# The browser tests: Chromium.
if ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null && [ -z "${CHROMIUM:-}" ]; then
    apt_install chromium || { echo "web: no browser for the browser tests" >&2; exit 4; }
fi
