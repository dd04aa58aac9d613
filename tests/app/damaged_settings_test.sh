#!/usr/bin/env bash
# A parent's settings file, damaged in each way seen, or naming a first scene that is not there: the real program still
# starts and reaches the carousel, with one warning. A file named on the command line that cannot be read is still
# refused.
# Usage: tests/app/damaged_settings_test.sh build/bin/kestrova
set -euo pipefail
app=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_CONFIG_HOME=$folder/config SDL_VIDEODRIVER=offscreen
file=$XDG_CONFIG_HOME/kestrova/settings.conf

damage() {
    rm -rf "$file"
    mkdir -p "$(dirname "$file")"
    case $1 in
        no_sign) printf 'audio=off\nthis line has no sign\n' >"$file" ;;
        nul_bytes) printf 'audio=off\n\0\0\0\0\n' >"$file" ;;
        folder) mkdir "$file" ;;
        pipe) mkfifo "$file" ;;
        device) ln -s /dev/zero "$file" ;;
        huge) truncate --size 4G "$file" ;;
        unknown_scene) printf 'audio=off\nfirst_scene=NoSuchScene\n' >"$file" ;;
    esac
}

for kind in no_sign nul_bytes folder pipe device huge unknown_scene; do
    damage $kind
    data=$folder/data_$kind
    "$app" --data "$data" --set audio=off >"$folder/log" 2>&1 &
    pid=$!
    for ((tenth = 0; tenth < 300; tenth++)); do
        grep -q '"scene_name":"VE_Dizi_Dirararoz"' "$data/stored_settings.json" 2>/dev/null && break
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    if ! kill $pid 2>/dev/null; then
        wait $pid || true
        echo "with a settings file that is $kind, the app ended before the carousel:"
        tail -n 5 "$folder/log"
        exit 1
    fi
    wait $pid || true
    grep -q '"scene_name":"VE_Dizi_Dirararoz"' "$data/stored_settings.json" ||
        { echo "with a settings file that is $kind, the carousel never came"; exit 1; }
    warning="^kestrova: .*settings"
    [[ $kind == unknown_scene ]] && warning="^warning: .*first_scene.*NoSuchScene"
    [[ $(grep -c "$warning" "$folder/log") == 1 ]] || { echo "not one warning for a settings file that is $kind"; exit 1; }
done

if "$app" --settings "$folder/none" >/dev/null 2>&1; then
    echo "a missing --settings file was not refused"
    exit 1
fi
echo "the carousel came with each damaged settings file"
