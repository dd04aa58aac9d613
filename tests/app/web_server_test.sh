#!/usr/bin/env bash
# The packed server folder behind a real web server of our own, on the loopback: a world downloads and plays, plays
# again with the server gone, and is downloaded again when the server holds a new edition of it.
# Usage: web_server_test.sh KESTROVA_PLAY KESTROVA_PACK PROJECT_FOLDER PACKED_CONTENT_FOLDER
set -euo pipefail
play=$1 pack=$2 project=$(readlink -f "$3") content=$(readlink -f "$4")
folder=$(mktemp -d)
trap 'stop_server; rm -rf "$folder"' EXIT
source "$(dirname "$0")/web_server.sh"
cp -r "$content/server" "$folder/root"
android=$folder/root/kestrova-bundles-v2/Android

fail() {
    echo "FAILED: $*"
    echo "--- the server's log:" && cat "$folder/logs/access.log" "$folder/logs/error.log" 2>/dev/null
    exit 1
}

# Plays a script of tests/plays from the launch, after some lines, on the same data folder each time.
play_through() {
    local script=$1
    shift
    { printf '%s\n' "$@" && echo "include tests/plays/$script.play"; } |
        (cd "$project" && "$play" --data "$folder/data" --set "content_server=http://127.0.0.1:$port/" --shots \
            "$folder/shots" -) || fail "$script did not play: $*"
}
open_tanzor() { play_through open/tanzor "$@"; }

requested() { grep -c "GET /kestrova-bundles-v2/Android/$1 HTTP/1.1\" 200 " "$folder/logs/access.log" || true; }
bundle=$(basename "$android"/tanzor_*.bundle)

start_server "$folder/root"
open_tanzor '# served'
[[ $(requested "$bundle") == 1 ]] || fail "Tanzor's bundle was not downloaded once"

stop_server
# The pictures of the four news are fetched from the server, and not found.
play_through tanzor/jigsaw 'allow "Error downloading file" 4' 'allow "error while getting file" 4'

# A new edition of Tanzor, with another frame colour.
mkdir "$folder/project" && cp -r "$project/content" "$folder/project/"
sed -i 's/^frameColor: .*/frameColor: "#ff8a3d"/' "$folder/project/content/tanzor/data/catalogue.yaml"
"$pack" --project "$folder/project" --out "$folder/update" >/dev/null
rm "$android"/tanzor*
cp "$folder/update/server/kestrova-bundles-v2/Android/"tanzor* "$android/"
update=$(basename "$android"/tanzor_*.bundle)
[[ $update != "$bundle" ]] || fail "the new edition has the old bundle's name"

start_server "$folder/root"
open_tanzor '# updated'
[[ $(requested tanzor.json) == 2 && $(requested "$update") == 1 ]] || fail "the new edition was not downloaded"
cmp -s "$(find "$folder/data" -path '*tanzor*' -name bundle)" "$android/$update" || fail "the old edition is cached"
open_tanzor '# again'
[[ $(requested tanzor.json) == 2 && $(requested "$update") == 1 ]] || fail "an edition was downloaded twice"
