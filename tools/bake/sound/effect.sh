#!/bin/sh
# Bakes one sound effect from a recipe of sox synthesis layers, mixed, levelled to the
# shared loudness and encoded as OGG Vorbis.
#
#   effect.sh RECIPE.sh OUT.ogg
#
# A recipe is a shell file of `layer NAME SOX-EFFECTS...` lines; each layer is made by
# `sox -n` (mono) followed by the given effects, and the layers are mixed as they are.
set -eu
here=$(dirname "$0")
. "$here/lib.sh"

[ $# -eq 2 ] || die "usage: effect.sh RECIPE.sh OUT.ogg"
recipe=$1 out=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layers=""

layer() {
    name=$1; shift
    sox -n -r "$RATE" -c 1 -e floating-point -b 32 "$work/layer_$name.wav" "$@"
    layers="$layers -v 1 $work/layer_$name.wav"
}

. "$recipe"
[ -n "$layers" ] || die "$recipe defines no layer"

# The fade makes sure the clip ends on silence whatever the layers do.
# shellcheck disable=SC2086
sox -m $layers -e floating-point -b 32 "$work/mix.wav" highpass 40 fade t 0.001 0 0.008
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
mv "$work/out.ogg" "$out"
