#!/usr/bin/env bash
# The installed tree, as the package lays it out: its menu entry, software-centre data and manual page are valid, and
# the installed program finds its content with no build folder, setting or variable. It reaches the carousel, and a
# world downloads from the installed server folder and plays.
# Usage: tests/app/installed_test.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build=$1 source=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
root=$folder/root

fail() {
    echo "$*"
    exit 1
}

DESTDIR=$root cmake --install "$build" --prefix /usr --component app >"$folder/install.log"
program=$(find "$root/usr" -maxdepth 2 -name kestrova -type f -perm -u+x)
[[ -n $program ]] || fail "nothing installed the program"
[[ -d $root/usr/share/kestrova/app && -d $root/usr/share/kestrova/server ]] || fail "the content is not in share/kestrova"
for size in 16 24 32 48 64 128 256 512; do
    [[ -s $root/usr/share/icons/hicolor/${size}x$size/apps/kestrova.png ]] || fail "no icon of $size pixels"
done

desktop-file-validate "$root/usr/share/applications/kestrova.desktop"
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml >"$folder/appstream.log" ||
    fail "the software-centre data is refused: $(cat "$folder/appstream.log")"
warnings=$(zcat "$root/usr/share/man/man6/kestrova.6.gz" | groff -man -ww -z 2>&1)
[[ -z $warnings ]] || fail "the manual page has faults: $warnings"

# The program from its installed place, with nothing to tell it where the content is: it stores the scene it shows.
data=$folder/data
(cd "$folder" && SDL_VIDEODRIVER=offscreen timeout 20 "$program" --data "$data" \
    --set audio=off >"$folder/run.log" 2>&1) || (($? == 124)) || fail "the installed program failed: $(cat "$folder/run.log")"
grep -q '"scene_name":"VE_Dizi_Dirararoz"' "$data/stored_settings.json" ||
    fail "the installed program never showed the carousel: $(tail -n 5 "$folder/run.log")"

# The scripted player beside it reads the same installed content: the trip into a world downloads it from there.
cp "$build/bin/kestrova-play" "$(dirname "$program")/"
(cd "$source" && "$(dirname "$program")/kestrova-play" --shots "$folder/shots" tests/plays/open/dunmarrow.play) ||
    fail "the world did not download from the installed content"
echo "installed in $(du -s --block-size=1M "$root" | cut -f1) MiB; the carousel and Dunmarrow open from it"
