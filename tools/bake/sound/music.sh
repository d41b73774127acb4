#!/bin/sh
# Bakes one piece of music: ABC notation -> MIDI (abc2midi) -> audio (fluidsynth with a
# General MIDI sound font) -> a seamless loop at the shared loudness -> OGG Vorbis.
#
#   music.sh PIECE.abc SOUNDFONT.sf2 OUT.ogg
#
# The piece names its loop length in a comment line "% bake: loop SECONDS". Everything
# rendered after that point (the ringing of the last notes and the reverb) is mixed back
# over the start of the loop, so the end flows into the beginning as if it played on.
set -eu
here=$(dirname "$0")
. "$here/lib.sh"

[ $# -eq 3 ] || die "usage: music.sh PIECE.abc SOUNDFONT.sf2 OUT.ogg"
piece=$1 font=$2 out=$3

loop_s=$(sed -n 's/^% bake: loop \([0-9.]*\).*/\1/p' "$piece" | head -n 1)
[ -n "$loop_s" ] || die "$piece has no '% bake: loop SECONDS' line"
loop=$(awk -v s="$loop_s" -v r="$RATE" 'BEGIN { printf "%d\n", s * r + 0.5 }')

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

abc2midi "$piece" -o "$work/piece.mid" >"$work/abc.log" 2>&1 || { cat "$work/abc.log" >&2; die "abc2midi failed on $piece"; }
if grep -qi -E "error|warning" "$work/abc.log"; then cat "$work/abc.log" >&2; die "abc2midi complained about $piece"; fi

fluidsynth -n -i -q -g 0.5 -r "$RATE" -O float -T wav \
    -o synth.reverb.room-size=0.45 -o synth.reverb.level=0.8 \
    -F "$work/render.wav" "$font" "$work/piece.mid" >"$work/synth.log" 2>&1 \
    || { cat "$work/synth.log" >&2; die "fluidsynth failed on $piece"; }

# A few General MIDI samples carry a DC offset; a gentle high-pass removes it.
sox -V1 "$work/render.wav" -e floating-point -b 32 "$work/clean.wav" highpass 20

total=$(soxi -s "$work/clean.wav")
[ "$total" -gt "$loop" ] || die "$piece rendered $total samples, shorter than its loop of $loop"
[ $((total - loop)) -lt "$loop" ] || die "$piece has a tail longer than its loop"
sox "$work/clean.wav" "$work/head.wav" trim 0 "${loop}s"
sox "$work/clean.wav" "$work/tail.wav" trim "${loop}s"
sox -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" -e floating-point -b 32 "$work/loop.wav"

# Plucked and struck instruments leave sharp peaks that hold the level down, so a gentle
# compressor (2:1 above -14 dB, 2 ms attack, 10 ms look-ahead) evens them out. Its
# thresholds assume the peak at 0 dB. It runs over three copies of the loop and the
# middle one is kept, so the compressor enters the loop settled, as it is on replay.
sox "$work/loop.wav" -e floating-point -b 32 "$work/peak.wav" gain -n -0.1
sox "$work/peak.wav" "$work/peak.wav" "$work/peak.wav" -e floating-point -b 32 "$work/three.wav" \
    compand 0.002,0.12 6:-30,-30,-14,-16,0,-9 0 -90 0.01
sox "$work/three.wav" "$work/even.wav" trim "$((loop + RATE / 100))s" "${loop}s"

rms=$(stat_db "$work/even.wav" "RMS lev dB")
peak=$(stat_db "$work/even.wav" "Pk lev dB")
gain=$(loudness_gain_db "$rms" "$MUSIC_RMS_DB" "$peak")
sox "$work/even.wav" -e floating-point -b 32 "$work/level.wav" gain "$gain"

mkdir -p "$(dirname "$out")"
encode_vorbis "$work/level.wav" "$work/out.ogg"
sox "$work/out.ogg" -e floating-point -b 32 "$work/decoded.wav"
echo "$(basename "$out"): ${loop_s} s loop, RMS $(stat_db "$work/decoded.wav" "RMS lev dB") dBFS, peak $(stat_db "$work/decoded.wav" "Pk lev dB") dBFS (gain ${gain} dB)"
check_loop_seam "$work/decoded.wav"
peak=$(stat_db "$work/decoded.wav" "Pk lev dB")
awk -v p="$peak" 'BEGIN { exit !(p < -1) }' || die "$out peaks at $peak dBFS"
mv "$work/out.ogg" "$out"
