#!/bin/sh
# Bakes one sound effect from a recipe of sox synthesis layers, mixed, levelled to the
# shared loudness and encoded as OGG Vorbis.
#
#   effect.sh RECIPE.sh OUT.ogg
#
# A recipe is a shell file of `layer NAME SOX-EFFECTS...` lines; each layer is made by
# `sox -n` (mono) followed by the given effects, and the layers are mixed as they are.
# A recipe for a looping effect sets `loop=SECONDS`: the mix's last SECONDS are faded
# over its first ones, so the clip (that much shorter) joins itself without a seam.
set -eu
here=$(dirname "$0")
. "$here/lib.sh"

[ $# -eq 2 ] || die "usage: effect.sh RECIPE.sh OUT.ogg"
recipe=$1 out=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layers=""
loop=""

layer() {
    name=$1; shift
    sox -n -r "$RATE" -c 1 -e floating-point -b 32 "$work/layer_$name.wav" "$@"
    layers="$layers -v 1 $work/layer_$name.wav"
}

. "$recipe"
[ -n "$layers" ] || die "$recipe defines no layer"

if [ -z "$loop" ]; then
    # The fade makes sure the clip ends on silence whatever the layers do.
    # shellcheck disable=SC2086
    sox -m $layers -e floating-point -b 32 "$work/mix.wav" highpass 40 fade t 0.001 0 0.008
else
    # shellcheck disable=SC2086
    sox -m $layers -e floating-point -b 32 "$work/raw.wav" highpass 40
    length=$(soxi -D "$work/raw.wav")
    body=$(awk -v l="$length" -v c="$loop" 'BEGIN { printf "%.6f", l - 2 * c }')
    sox "$work/raw.wav" "$work/head.wav" trim 0 "$loop" fade t "$loop" 0 0
    sox "$work/raw.wav" "$work/tail.wav" trim "$(awk -v l="$length" -v c="$loop" 'BEGIN { printf "%.6f", l - c }')" fade t 0 "$loop" "$loop"
    sox "$work/raw.wav" "$work/body.wav" trim "$loop" "$body"
    sox -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" "$work/join.wav"
    sox "$work/join.wav" "$work/body.wav" "$work/mix.wav"
fi
[ "$(soxi -c "$work/mix.wav")" = 1 ] || die "$recipe must make mono layers"

level=$(window_rms_db "$work/mix.wav")
peak=$(stat_db "$work/mix.wav" "Pk lev dB")
gain=$(loudness_gain_db "$level" "$EFFECT_WINDOW_RMS_DB" "$peak")
sox "$work/mix.wav" -e floating-point -b 32 "$work/level.wav" gain "$gain"

mkdir -p "$(dirname "$out")"
encode_vorbis "$work/level.wav" "$work/out.ogg"
sox "$work/out.ogg" -e floating-point -b 32 "$work/decoded.wav"
peak=$(stat_db "$work/decoded.wav" "Pk lev dB")
echo "$(basename "$out"): $(soxi -D "$work/decoded.wav") s, loudest 50 ms $(window_rms_db "$work/decoded.wav") dBFS, peak $peak dBFS"
awk -v p="$peak" 'BEGIN { exit !(p < -1) }' || die "$out peaks at $peak dBFS"
[ -z "$loop" ] || check_loop_seam "$work/decoded.wav"
mv "$work/out.ogg" "$out"
