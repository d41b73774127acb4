#!/usr/bin/env bash
# Plays the first part of a script on the real playtest, line by line from its
# standard input, and kills it (SIGKILL, no chance to flush anything) the moment
# it has answered the line before "kill -9"; then starts it again on the same
# profile with the rest of the script, which checks what the store kept.
#
# A line "carry KEY" in the first part reads the saved document's KEY (a number)
# from a dump at that point, and the second part may check it as $KEY: what the
# first run showed, whatever the match brought.
#
# usage: kill_after.sh PLAYTEST SCRIPT WORKDIR PROFILE...
# The profile folders are copied in order, each over the one before, into a
# fresh profile.
set -u
playtest=$1 script=$2 work=$3
shift 3

rm -rf "$work" && mkdir -p "$work/profile" || exit 1
for template in "$@"; do
  [ -d "$template" ] && { cp -R "$template/." "$work/profile/" || exit 1; }
done
before="$work/before.txt" after="$work/after.txt"
awk -v b="$before" -v a="$after" '
  /^kill -9$/ { seen = 1; next }
  /^#/ || /^[[:space:]]*$/ { next }
  { if (seen) print > a; else print > b }' "$script"
[ -s "$before" ] && [ -s "$after" ] || { echo "the script needs lines before and after 'kill -9'"; exit 1; }

# A script may name its own seed on a line "# seed: N" (7 otherwise), as journeys do.
seed=$(sed -n 's/^# seed: \([0-9][0-9]*\)$/\1/p' "$script" | head -n 1)
seed=${seed:-7}

cd "$work" || exit 1
coproc GAME { exec "$playtest" --profile profile --seed "$seed" --date 2026-06-01T10:00:00Z 2> first.log; }
pid=$GAME_PID
out=${GAME[0]} in=${GAME[1]}
carried=""
while IFS= read -r line; do
  case $line in
    'carry '*) key=${line#carry }; line=dump ;;
    *) key="" ;;
  esac
  echo "> $line"
  printf '%s\n' "$line" >&"$in"
  if ! IFS= read -r -t 300 reply <&"$out"; then
    echo "no reply to '$line'"; kill -9 "$pid" 2>/dev/null; cat first.log; exit 1
  fi
  echo "$reply"
  if [ -n "$key" ]; then
    value=$(printf '%s' "$reply" | sed -n 's/.*"save":{.*"'"$key"'":\(-\{0,1\}[0-9][0-9.]*\).*/\1/p')
    [ -n "$value" ] || { echo "no number $key in the saved document"; kill -9 "$pid" 2>/dev/null; exit 1; }
    echo "carried $key = $value"
    carried="$carried s/\\\$$key\\b/$value/g;"
  fi
  case $reply in
    '{"ok":false'*) echo "the first run failed before the kill"; kill -9 "$pid" 2>/dev/null; exit 1 ;;
  esac
done < "$before"
kill -9 "$pid"
wait "$pid" 2>/dev/null
echo "killed $pid"

[ -z "$carried" ] || sed -i "$carried" "$after"
"$playtest" --profile profile --seed "$seed" --date 2026-06-01T10:00:00Z "$after"
