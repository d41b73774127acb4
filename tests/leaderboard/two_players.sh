#!/usr/bin/env bash
# Two players' games against one store: the real store program on a free loopback
# port, ended by its process id, and the real playtest for each game. Ada and then
# Bo play an endless round, each result screen uploads the week's best and shows
# the board; Ada's home then shows both with their medals and her own row; a week
# later her board is the new week's; with the store gone the board says it is
# unavailable. Last, the week's node itself holds each player once.
#
# usage: two_players.sh PLAYTEST STORE WORKDIR PROFILE
set -u
playtest=$1 store=$2 work=$3 template=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work/data" || exit 1
cd "$work" || exit 1

"$store" --port 0 --data "$work/data" > store.out 2> store.log &
store_pid=$!
stop_store() { [ -n "${store_pid:-}" ] && kill "$store_pid" 2>/dev/null && wait "$store_pid" 2>/dev/null; store_pid=""; }
trap stop_store EXIT
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/^listening on .*:\([0-9][0-9]*\)$/\1/p' store.out)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "the store did not start"; cat store.log; exit 1; }
echo "store on port $port (process $store_pid)"

# A profile of the endless journey's, with its own id and name, pointed at the store.
profile() {
  local name=$1 uid=$2 player=$3 url=$4
  mkdir -p "$name" && cp -R "$template/." "$name/" || exit 1
  python3 - "$name/prefs.json" "$uid" "$player" <<'PY' || exit 1
import json, sys
path, uid, player = sys.argv[1:4]
prefs = json.load(open(path))
doc = json.loads(prefs["USER_DATA_PREF"])
doc["UID"], doc["UName"], doc["PlayerName"] = uid, player, player
prefs["USER_DATA_PREF"] = json.dumps(doc)
json.dump(prefs, open(path, "w"))
PY
  printf '{"network": true, "ads": "none", "storeUrl": "%s"}\n' "$url" > "$name/settings.json"
}
profile ada 0f3a9c1d2b4e5f60718293a4b5c6d7e8 Ada "http://127.0.0.1:$port"
profile bo 9e8d7c6b5a4f3e2d1c0b9a8f7e6d5c4b "<b>Bo</b>" "http://127.0.0.1:$port"

play() {  # play PROFILE SEED DATE SCRIPT
  echo "== $1: $(basename "$4") at $3"
  SDL_AUDIODRIVER=dummy "$playtest" --profile "$1" --seed "$2" --date "$3" "$4" > "$1.out" 2> "$1.err"
  local status=$?
  grep -v '^{"ok":true}$' "$1.out" | cut -c1-400
  if [ $status -ne 0 ] || grep -q '^\[error\]' "$1.err"; then
    echo "the game failed ($status)"; grep -E '^\[(error|warn)\]' "$1.err" | head -20; exit 1
  fi
}
play ada 31 2026-06-01T10:00:00Z "$here/endless_round.txt"
play bo 23 2026-06-02T10:00:00Z "$here/endless_round.txt"
play ada 7 2026-06-03T10:00:00Z "$here/home_board.txt"
play ada 7 2026-06-08T10:00:00Z "$here/next_week.txt"

# The week's node: each player once, with the point the game saved.
python3 - "$port" ada/prefs.json bo/prefs.json <<'PY' || exit 1
import json, sys, urllib.request
port = sys.argv[1]
node = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/nodes/leaderboard_week__23_2026"))
ids = [r["user_id"] for r in node["value"]]
print("week 23 holds", [(r["username"], r["point"]) for r in node["value"]], "at version", node["version"])
assert sorted(ids) == sorted(set(ids)) and len(ids) == 2, ids
assert all(r["point"] > 0 for r in node["value"])
PY
[ $? -eq 0 ] || exit 1

stop_store
play ada 7 2026-06-08T12:00:00Z "$here/store_down.txt"
echo "both players on one board"
