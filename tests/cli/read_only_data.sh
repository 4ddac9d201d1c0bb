#!/usr/bin/env bash
# A data folder that refuses writes (immutable, so root is refused too) or a disk that is full: the first
# launch is played to the hub all the same, and the game says once that settings cannot be saved.
#   read_only_data.sh GAME SCENARIO WORK_DIR
set -u
game=$1 scenario=$2 work=$3
rm -rf "$work" && mkdir -p "$work/data"
fail() { echo "FAIL: $*"; exit 1; }

check() {  # what: exit code 0, one warning on stderr and in the trace
    local what=$1 code=$2
    [ "$code" = 0 ] || fail "$what: exit code $code, expected 0: $(cat "$work/err")"
    [ "$(grep -c 'cannot be saved' "$work/err")" = 1 ] || fail "$what: stderr does not say it once: $(cat "$work/err")"
    grep -q '"ev":"warning","text":".*cannot be saved' "$work/trace" || fail "$what: no trace warning"
}

if chattr +i "$work/data" 2>/dev/null; then
    "$game" --headless --data-dir "$work/data" --scenario "$scenario" --max-time 300 --trace "$work/trace" 2>"$work/err"
    code=$?
    chattr -i "$work/data"
    check "read-only folder" "$code"
else
    echo "no immutable folders on this file system: the read-only case is left out"
fi

rm -rf "$work/data" && mkdir -p "$work/data"
# Trace and stderr go through pipes, which the file size limit leaves alone. The signal the limit
# sends is left as it is by default: the game itself must not die of it.
bash -c 'ulimit -f 0; exec "$@"' full "$game" --headless --data-dir "$work/data" \
    --scenario "$scenario" --max-time 300 --trace - 2> >(cat >"$work/err") | cat >"$work/trace"
code=${PIPESTATUS[0]}
sleep 0.2  # the stderr pipe's reader
check "full disk" "$code"
[ ! -s "$work/data/settings.txt" ] || fail "full disk: a settings file was written"
# No user data folder can be made at all (its parent is a file): the game plays with settings in memory.
rm -rf "$work/data" && echo x >"$work/blocker"
XDG_DATA_HOME="$work/blocker/data" HOME="$work/blocker" "$game" --headless --scenario "$scenario" --max-time 300 \
    --trace "$work/trace" 2>"$work/err"
code=$?
[ "$code" = 0 ] || fail "no data folder: exit code $code, expected 0: $(cat "$work/err")"
grep -q 'in memory only' "$work/err" || fail "no data folder: stderr does not say so: $(cat "$work/err")"
echo "ok"
