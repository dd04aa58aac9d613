#!/usr/bin/env bash
# The real program in a real window, on a virtual display with a window manager: its refusals, and then a child's trip by
# mouse from a first launch into Dunmarrow and back, a window that is minimised (the game and its sound stop) and
# restored, resized, and closed through the quit popup with status 0. The sound goes to a file, which is measured.
# Usage: xvfb-run --auto-servernum tests/app/window_test.sh build/bin/kestrova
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

fail() {
    echo "$*"
    echo "the app's log ends so:"
    tail -n 15 "$folder/log"
    exit 1
}

# Scene switches show in the developer log of the analytics.
await_scene() {
    local scene=$1 count=$2 second
    for ((second = 0; second < 120; second++)); do
        (($(grep -c "Scene Name: $scene " "$folder/log") >= count)) && return
        sleep 1
    done
    fail "the app never came to $scene"
}

# Where the buttons stand in a window of 960x540, from the top left, and the quit popup's in one of 640x480.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
skip_questions() { click 904 54; }
close_tour() { click 864 65; }
dunmarrow() { click 480 501; }
play() { click 480 382; }
garage_home() { click 56 54; }
quit_at_640x480() { click 346 324; }

cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
sound_bytes() { stat --format %s "$folder/sound.wav"; }

openbox --sm-disable >"$folder/window_manager.log" 2>&1 &
printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$folder/sound.wav" >"$folder/openal.conf"

SDL_VIDEODRIVER=x11 ALSOFT_CONF=$folder/openal.conf "$app" --size 960x540 --set debug=true \
    --set log_filters=GoogleAnalytics >"$folder/log" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Kestrova$')

await_scene VE_Dizi_Dirararoz 1
sleep 3
skip_questions
sleep 2
close_tour
sleep 2
dunmarrow
sleep 1
play
await_scene Dunmarrow_SecondMenu 1
sleep 4

# Minimised, the game takes next to no processor, and its sound stops; restored, both go on.
xdotool windowminimize --sync "$window"
sleep 0.5
hidden_from=$(sound_bytes) ticks=$(cpu_ticks)
sleep 2
hidden_to=$(sound_bytes) hidden_ticks=$(($(cpu_ticks) - ticks))
xdotool windowactivate --sync "$window" 2>/dev/null
sleep 2
ticks=$(cpu_ticks)
sleep 2
shown_ticks=$(($(cpu_ticks) - ticks))
((hidden_ticks * 10 < shown_ticks)) || fail "minimised, it took $hidden_ticks ticks in 2 s; shown, $shown_ticks"

garage_home
await_scene VE_Dizi_Dirararoz 2
sleep 3

xdotool windowsize --sync "$window" 640 480
sleep 1
xdotool key --window "$window" Escape
sleep 1.5
quit_at_640x480
# A watchdog of its own would leave its sleep behind, holding the trial's output open for its full 30 s.
timeout 30 tail --pid=$pid -s 0.1 -f /dev/null || kill -KILL $pid
wait $pid || fail "the app ended with status $?"
grep -q "Scene Name: VE_Dizi_Dirararoz  // last scene: Dunmarrow" "$folder/log" || fail "it did not come back from Dunmarrow"

# The file is whole once the app has closed it. Its samples are floats.
bytes_per_second=$(($(soxi -r "$folder/sound.wav" 2>/dev/null) * $(soxi -c "$folder/sound.wav" 2>/dev/null) * 4))
loudest() {
    sox "$folder/sound.wav" -n trim "$(awk "BEGIN {print $1 / $bytes_per_second}")" \
        "$(awk "BEGIN {print ($2 - $1) / $bytes_per_second}")" stat 2>&1 | awk '/Maximum amplitude/ {print $3}'
}
before=$(loudest $((hidden_from - 2 * bytes_per_second)) "$hidden_from")
during=$(loudest "$hidden_from" "$hidden_to")
awk "BEGIN {exit !($before > 0.01)}" || fail "no sound was heard before the window was minimised ($before)"
awk "BEGIN {exit !($during < 0.001)}" || fail "the sound went on while the window was minimised ($during)"
echo "minimised: $hidden_ticks ticks of processor in 2 s (shown: $shown_ticks), loudest sample $during (before: $before)"
