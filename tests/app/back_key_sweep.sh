#!/bin/sh
# The back key pressed at one moment after another between a death and the result
# screen: a returning player with the ads on is caught and turns the revive down
# (by Skip, or by the back key itself), then one back key comes K frames later,
# while the popup closes, the ad-loading view or the interstitial is up. Each run
# must reach the result screen and stay on it: the key never skips it.
# usage: back_key_sweep.sh path/to/bladefin-playtest profile-dir [frames between runs]
# (the script runs itself as "back_key_sweep.sh --one ..." for each run)
set -u
if [ "$1" = --one ]; then
    playtest=$2 profile=$3 work=$4 way=$5 k=$6
    dir="$work/$way-$k"
    mkdir -p "$dir/profile"
    cp -R "$profile/." "$dir/profile/"
    {
        echo "until view GUI_ChoseFishHandler 30"
        echo "until view GUI_WellcomeNewbiePopupHandler 5"
        echo "key escape"
        echo "wait 1"
        echo "tap ChoseFish/btnPlay"
        echo "until scene GamePlay 30"
        echo "autoplay on"
        echo "until view GUI_ReviveHandler 150"
        echo "autoplay off"
        echo "wait 3.5"
        if [ "$way" = tap ]; then echo "tap RevivePopup/OnClickSkip"; else echo "key escape"; fi
        [ "$k" -gt 0 ] && echo "wait $(awk "BEGIN { print $k / 60 }")"
        echo "key escape"
        echo "until view GUI_EndGameV2Handler 20"
        echo "wait 0.5"
        echo "expect views has GUI_EndGameV2Handler"
        echo "quit"
    } > "$dir/script"
    # On this seed the player is caught half a minute into play, past the ads'
    # cooldown, so the interstitial comes between the revive and the result.
    if SDL_AUDIODRIVER=dummy "$playtest" --profile "$dir/profile" --seed 3 --date 2026-06-01T10:00:00Z \
        "$dir/script" > "$dir/out" 2> "$dir/err"; then
        echo "$way $k ok"
    else
        echo "$way $k FAILED: $(grep '"ok":false' "$dir/out" | head -1)"
    fi
    exit 0
fi

playtest=$1
profile=$2
step=${3:-9}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The result screen comes about 5 s (300 frames) after the revive is turned down.
for way in tap back; do
    k=0
    while [ "$k" -le 300 ]; do
        echo "$way $k"
        k=$((k + step))
    done
done | xargs -P 4 -n 2 sh "$0" --one "$playtest" "$profile" "$work" > "$work/results"
sort -k1,1 -k2n "$work/results"
failed=$(grep -c FAILED "$work/results")
passed=$(grep -c " ok$" "$work/results")
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
