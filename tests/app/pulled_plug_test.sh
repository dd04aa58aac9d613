#!/usr/bin/env bash
# The app killed at random moments of a first launch, of a download, of saving its settings and of saving a painting's
# photo, and run on a full and on a read-only data folder: the next start works, and each file is its old or its new
# self.
# Usage: pulled_plug_test.sh KESTROVA_PLAY PROJECT_FOLDER PACKED_CONTENT_FOLDER [ROUNDS]
set -euo pipefail
play=$(readlink -f "$1") project=$(readlink -f "$2") content=$(readlink -f "$3") rounds=${4:-3}
folder=$(mktemp -d)
trap 'stop_server; rm -rf "$folder"' EXIT
source "$(dirname "$(readlink -f "$0")")/web_server.sh"
cd "$project"

fail() {
    echo "FAILED: $*"
    exit 1
}

# So that a download takes about a second.
start_server "$content/server" 3m
url=http://127.0.0.1:$port/

# Plays the lines to their end.
run() {
    local data=$1
    shift
    printf '%s\n' "$@" | "$play" --data "$data" --set "content_server=$url" --shots "$folder/shots" - \
        >"$folder/last.log" 2>&1 || fail "$(cat "$folder/last.log")"
}

# kill_within DATA LATEST_PERCENT LINES...: plays the lines and kills the app at a random moment within the last
# LATEST_PERCENT of the time that they took the first time, when they played to their end.
declare -A took
kill_within() {
    local data=$1 latest=$2 start
    shift 2
    start=$(date +%s%N)
    if [[ -z ${took[$data]:-} ]]; then
        run "$data" "$@"
        took[$data]=$((($(date +%s%N) - start) / 1000000))
        return
    fi
    "$play" --data "$data" --set "content_server=$url" --shots "$folder/shots" - < <(printf '%s\n' "$@") \
        >/dev/null 2>&1 &
    local pid=$! earliest=$((took[$data] * (100 - latest) / 100)) moment=$((RANDOM * 32768 + RANDOM))
    moment=$((earliest + moment % (took[$data] - earliest)))
    sleep "$((moment / 1000)).$(printf %03d $((moment % 1000)))"
    kill -KILL $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
}

bundle_sums=$(grep -oh '"sha256":"[0-9a-f]*"' "$content"/server/*/Android/*.json | cut -d'"' -f4)
png_end=$(printf 'IEND\xaeB`\x82' | od -An -tx1)

# Every file as it was or as it was to be.
check_files() {
    local data=$1 file
    while IFS= read -r -d '' file; do
        grep -qx "$(sha256sum "$file" | cut -c1-64)" <<<"$bundle_sums" || fail "a damaged bundle: $file"
    done < <(find "$data" -name bundle -print0)
    while IFS= read -r -d '' file; do
        [[ $(tail -c 8 "$file" | od -An -tx1) == "$png_end" ]] || fail "a damaged picture: $file"
    done < <(find "$data" -name '*.png' -print0)
}

# After the next start.
check_started() {
    local data=$1
    check_files "$data"
    [[ -z $(find "$data" -name '*.unreadable*') ]] || fail "the settings were damaged"
    # A torn line is joined by the next one.
    local log=$data/analytics.jsonl
    if [[ -f $log ]] && grep -q -e '^[^{]' -e '[^}]$' -e '"event":.*"event":' "$log"; then
        fail "a torn line in the usage log"
    fi
    local unfinished
    unfinished=$(find "$data" -name '.writing-*')
    [[ -z $unfinished ]] || fail "unfinished writes were left: $unfinished"
}

# Lines that may be played again and again on the same folder.
settings=("include tests/plays/open/hub.play" "tap ParentsButton" "wait 0.7" "tap SettingsEntry" "wait 0.5"
    "tap Guard/Tickle" "include tests/plays/app_shell/pass_gate.inc" "drag Music/Volume/Knob 0.2,0.42 0.3"
    "tap Sounds/Volume" "wait 1")
painting=("include tests/plays/scrivel/categories.inc" "tap category_animals" "until visible snail" "wait 1" "tap snail"
    "until scene Scrivel_Game" "until gone LoadingCanvas" "drag 0.4,0.5 0.45,0.72 0.55,0.6 0.3"
    "until visible Finish 10"
    "tap Finish" "until visible GoBack" "wait 1")

for round in $(seq 0 "$rounds"); do
    echo "round $round"
    find "$folder/download" -path '*tanzor*' -name bundle -delete 2>/dev/null || true
    kill_within "$folder/download" 100 'include tests/plays/open/tanzor.play'
    check_files "$folder/download"
    run "$folder/download" 'include tests/plays/open/tanzor.play'
    check_started "$folder/download"

    ((round == 0)) || rm -r "$folder/launch" # a first launch each time
    kill_within "$folder/launch" 100 'include tests/plays/open/hub.play'
    run "$folder/launch" 'include tests/plays/open/hub.play'
    check_started "$folder/launch"

    kill_within "$folder/settings" 100 "${settings[@]}"
    check_files "$folder/settings"
    run "$folder/settings" 'include tests/plays/open/hub.play'
    check_started "$folder/settings"

    kill_within "$folder/picture" 25 "${painting[@]}" # the photo is taken at the end
    check_files "$folder/picture"
    run "$folder/picture" 'include tests/plays/open/scrivel.play'
    check_started "$folder/picture"
done

# A small full disk and a read-only folder, in a mount space of our own.
echo "full and read-only"
if ! unshare --user --map-root-user --mount true 2>/dev/null; then
    echo "SKIPPED: no mount space of our own can be made here, for a full and a read-only folder"
    exit 77
fi
{ declare -p play folder url bundle_sums png_end painting && declare -f fail run check_files check_started; } \
    >"$folder/functions.sh"
unshare --user --map-root-user --mount bash -euo pipefail -c '
    source "$0"
    full=$folder/full read_only=$folder/read_only
    mkdir -p "$full" "$read_only" "$folder/empty"
    mount -t tmpfs -o size=2m tmpfs "$full"
    open_tanzor_or_fail=("allow \"\" any" "include tests/plays/open/hub.play" "tap TanzorIcon" "wait 0.5" "tap Play"
        "wait 5" "expect gone Waiting" "expect visible SadTruck")
    run "$full" "${open_tanzor_or_fail[@]}"
    run "$full" "include tests/plays/open/hub.play"
    # The usage log ends near the end of a page of the disk, where its next line will not fit.
    line=$(head -1 "$full/analytics.jsonl")
    while (($(stat -c %s "$full/analytics.jsonl") % 4096 < 4000)); do echo "$line" >>"$full/analytics.jsonl"; done
    dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
    run "$full" "${open_tanzor_or_fail[@]}"
    rm "$full/filler"
    run "$full" "include tests/plays/open/hub.play"
    check_started "$full"

    # A painting finished on a full disk, with Scrivel cached.
    mkdir "$full/scrivel"
    mount -t tmpfs -o size=32m tmpfs "$full/scrivel"
    cp -a "$folder/picture/." "$full/scrivel/"
    dd if=/dev/zero of="$full/scrivel/filler" bs=4k 2>/dev/null || true
    run "$full/scrivel" "allow \"\" any" "${painting[@]}"
    rm "$full/scrivel/filler"
    run "$full/scrivel" "include tests/plays/open/scrivel.play"
    check_started "$full/scrivel"

    read_only() {
        mountpoint -q "$read_only" && umount "$read_only"
        mount --bind "$1" "$read_only"
        mount -o remount,bind,ro "$read_only"
    }
    read_only "$folder/empty"
    run "$read_only" "allow \"\" any" "include tests/plays/open/hub.play"
    read_only "$folder/download"
    run "$read_only" "allow \"\" any" "include tests/plays/open/tanzor.play"
    read_only "$folder/picture"
    run "$read_only" "allow \"\" any" "${painting[@]}"
' "$folder/functions.sh"
