#!/bin/sh
# Builds the Debian package into a temporary folder, unpacks it and plays from the
# unpacked copy as a player's machine would, from a folder outside the source tree:
# a missing asset, a wrong install path, a broken desktop entry or an installed game
# that reaches back into the tree it was built from fails here.
# Usage: package-test.sh BUILD_DIR CPACK
set -eu
build=$(cd "$1" && pwd)
cpack=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "package test: $*" >&2
    exit 1
}

if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >cpack.log 2>&1; then
    cat cpack.log >&2
    fail "cpack could not build the package"
fi
set -- "$work"/out/barrage_*.deb
deb=$1
[ -f "$deb" ] || fail "cpack made no barrage_*.deb"

# The control fields apt relies on.
[ "$(dpkg-deb -f "$deb" Package)" = barrage ] || fail "package name is not barrage"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
depends=$(dpkg-deb -f "$deb" Depends)
for d in libsdl2-2.0-0 libsqlite3-0 fonts-noto-cjk fonts-dejavu-core; do
    case "$depends" in *"$d"*) ;; *) fail "Depends lacks $d: $depends" ;; esac
done

dpkg-deb -x "$deb" root
usr=$work/root/usr
bin=$usr/bin/barrage
[ -x "$bin" ] || fail "no usr/bin/barrage"

desktop=$usr/share/applications/barrage.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
icon=$(sed -n 's/^Icon=//p' "$desktop")
found=0
for png in "$usr"/share/icons/hicolor/*/apps/"$icon".png; do
    [ -f "$png" ] || fail "no hicolor icon named $icon"
    size=$(basename "$(dirname "$(dirname "$png")")")
    # A PNG's width is the big-endian word at byte 16.
    set -- $(od -An -tu1 -j16 -N4 "$png")
    width=$(( ($1 << 24) | ($2 << 16) | ($3 << 8) | $4 ))
    [ "${width}x${width}" = "$size" ] || fail "$png is $width pixels wide, not $size"
    found=$((found + 1))
done
[ "$found" -ge 4 ] || fail "only $found icon sizes"
[ -s "$usr/share/doc/barrage/LICENSE" ] || fail "no licence under share/doc/barrage"

# The man page names every mode (and a mode's own modes, like `save export`) and every
# option that the program itself lists.
man=$usr/share/man/man6/barrage.6
[ -s "$man" ] || fail "no man page"
submodes() {
    "$bin" "$@" --help | sed -n '/^Subcommands:/,$p' | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p'
}
# True when a line of bold text begins with the words "$@", as roff writes them (quotes
# dropped: `.BI "save export" " FILE"` names save export).
documented() {
    # Through the environment: awk -v would eat the backslashes of \-.
    WORDS=$(printf '%s' "$*" | sed 's/-/\\-/g') awk '
        BEGIN { n = split(ENVIRON["WORDS"], w, " ") }
        $1 ~ /^\.B/ { gsub(/"/, ""); ok = 1; for (i = 1; i <= n; i++) if ($(i + 1) != w[i]) ok = 0; if (ok) found = 1 }
        END { exit !found }' "$man"
}
modes=$(submodes)
[ -n "$modes" ] || fail "barrage --help lists no modes"
helps="$("$bin" --help)"
for m in $modes; do
    documented "$m" || fail "the man page does not document the mode $m"
    helps="$helps
$("$bin" "$m" --help)"
    for sub in $(submodes "$m"); do
        documented "$m" "$sub" || fail "the man page does not document the mode $m $sub"
        helps="$helps
$("$bin" "$m" "$sub" --help)"
    done
done
options=$(printf '%s\n' "$helps" | grep -oE '^ +(-[a-z],)?--[a-z][a-z-]*' | grep -oE -- '--[a-z-]+$' | sort -u)
for o in $options; do
    grep -qF -- "$(printf '%s' "$o" | sed 's/-/\\-/g')" "$man" || fail "the man page does not document $o"
done

# The unpacked game plays from its own prefix.
[ "$("$bin" --version)" = "barrage $(dpkg-deb -f "$deb" Version)" ] || fail "--version does not say the package version"
"$bin" check-data || fail "check-data fails on the packaged tables"
printf 'wait 4\ndump\nquit\n' >script.txt
"$bin" run script.txt >dump.txt || fail "a short run fails from the unpacked package"
grep -q '"scene":1' dump.txt || fail "the run did not reach the game scene"

# Without its assets it must say so, not find the source tree's; --assets still works.
mv "$usr/share/barrage" aside
if "$bin" check-data >/dev/null 2>err.txt; then fail "the unpacked game found tables outside its prefix"; fi
grep -q "cannot find the game's" err.txt || fail "no clear error without assets: $(cat err.txt)"
"$bin" run script.txt --assets "$work/aside/assets" >dump.txt || fail "--assets does not override"
grep -q '"scene":1' dump.txt || fail "the run with --assets did not reach the game scene"
echo "package test: $(basename "$deb") builds, unpacks, validates and plays"
