#!/bin/sh
# The game in a real window (on its own Xvfb), a returning player typing a new
# name on the home screen, then the window ends one way: SIGTERM to the process,
# the window destroyed from outside, or the display connection killed. Each must
# end the game with 0, print no X error, and leave the typed name in prefs.json.
# usage: close_saves.sh path/to/bladefin term|close|kill
set -u
game=$1
way=$2
work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL ($way): $*"; [ -f "$work/err" ] && tail -20 "$work/err"; exit 1; }

# A display of our own: Xvfb picks a free number and writes it to the pipe.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
xvfb=$!
read -r display < "$work/displayfd" || fail "Xvfb gave no display"
export DISPLAY=":$display"

mkdir "$work/profile"
echo '{"IsFinishTutorial": 1, "USER_PLAYED_COUNT": 5}' > "$work/profile/prefs.json"
# No ad fill: the launch's app-open card would cover the home screen.
echo '{"ads": "none"}' > "$work/profile/settings.json"
SDL_AUDIODRIVER=dummy "$game" --profile "$work/profile" >"$work/out" 2>"$work/err" &
pid=$!

window=""
for i in $(seq 1 300); do
    window=$(xdotool search --pid "$pid" 2>/dev/null | tail -1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its window showed"
    sleep 0.1
done
[ -n "$window" ] || fail "no window"
# Start-up's last step writes its loading-completed mark to prefs.json; home and
# its welcome popup follow within a second or so.
for i in $(seq 1 600); do
    grep -q D0LoadingCompleted "$work/profile/prefs.json" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended during start-up"
    sleep 0.1
done
grep -q D0LoadingCompleted "$work/profile/prefs.json" || fail "start-up never finished"
sleep "${CLOSE_SAVES_HOME_WAIT:-3}"
xdotool key --window "$window" Escape   # the welcome popup
sleep 1
xdotool mousemove --window "$window" 319 48 click 1   # the pencil beside the name
sleep 1
for i in 1 2 3 4 5 6 7 8 9 10; do xdotool key --window "$window" BackSpace; done
# The first key after the field opens may go to the input method's set-up: a
# space first, which the name loses when it is stored (trimmed) either way.
xdotool key --delay 60 --window "$window" space f i n n y
sleep 1

case $way in
    term) kill -TERM "$pid" ;;
    close) xdotool windowclose "$window" ;;
    kill) xdotool windowkill "$window" ;;
    *) fail "unknown way" ;;
esac
for i in $(seq 1 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game was still running 20 s later"
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q "X Error\|X connection" "$work/err" && fail "an X error was printed"
grep -q 'PlayerName\\":\\"finny\\"' "$work/profile/prefs.json" ||
    fail "the typed name is not in prefs.json: $(grep -o 'PlayerName[^,]*' "$work/profile/prefs.json" | head -1)"
echo "ok ($way): exit 0, no X error, the name saved"
