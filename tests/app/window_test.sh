#!/usr/bin/env bash
# The real program on a real (virtual) display: its refusals, and a window that takes input, resizes and closes.
set -euo pipefail
app=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
export XDG_CONFIG_HOME=$folder XDG_DATA_HOME=$folder

expect_refusal() {
    local expected=$1 output
    shift
    if output=$("$@" 2>&1) || [[ $(grep -c '^kestrova: ' <<<"$output") != 1 || $output != *"$expected"* ]]; then
        echo "expected a refusal that mentions '$expected' from: $*" $'\n'"got: $output"
        exit 1
    fi
}

expect_refusal --colour "$app" --colour
expect_refusal WxH "$app" --size 12x
expect_refusal "settings file" "$app" --settings "$folder/none"
expect_refusal secret "$app" --set card_board_token=abc
expect_refusal display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$app"

SDL_VIDEODRIVER=x11 "$app" --size 480x270 --set audio=off &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Kestrova$')
xdotool mousemove --window "$window" 240 20 click 1 key Tab windowsize --sync "$window" 400 400 click 1 sleep 1
kill -TERM $pid
wait $pid
