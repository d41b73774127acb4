# Shared functions for the sound bake: measuring levels with sox, loudness gain,
# the loop-seam check and the final OGG Vorbis encode. Sourced, not run.

# Repeatable mode seeds sox's dither, so the same sources always bake to the same bytes.
SOX_OPTS="-R"
export SOX_OPTS

RATE=44100
# Loudness targets shared by music and effects so that they play at one level.
MUSIC_RMS_DB=-17
EFFECT_WINDOW_RMS_DB=-14
PEAK_MAX_DB=-1.5
VORBIS_QUALITY=5

die() {
    echo "sound bake: $*" >&2
    exit 1
}

# Prints one field of the overall column of `sox stats` ("Pk lev dB", "RMS lev dB", ...).
stat_db() {
    sox -V1 "$1" -n stats 2>&1 | awk -v key="$2" 'index($0, key) == 1 { print $(NF - (NF > 4 ? 2 : 0)) }' | head -n 1
}

# Prints the loudest RMS over 50 ms windows (5 ms hop), in dBFS, channels averaged.
window_rms_db() {
    sox "$1" -t dat - | awk -v rate="$RATE" '
        /^;/ { next }
        { e = 0; for (i = 2; i <= NF; i++) e += $i * $i; s[n++] = e / (NF - 1) }
        END {
            w = int(rate * 0.05); hop = int(rate * 0.005); best = 0
            if (n < w) w = n
            for (start = 0; start + w <= n; start += hop) {
                sum = 0; for (k = start; k < start + w; k++) sum += s[k]
                if (sum / w > best) best = sum / w
            }
            printf "%.2f\n", (best > 0 ? 10 * log(best) / log(10) : -200)
        }'
}

# Prints the gain in dB that brings a level to its target without pushing the peak past PEAK_MAX_DB.
loudness_gain_db() {
    awk -v level="$1" -v target="$2" -v peak="$3" -v limit="$PEAK_MAX_DB" 'BEGIN {
        g = target - level
        if (peak + g > limit) g = limit - peak
        printf "%.2f\n", g
    }'
}

# Checks that a clip loops without a seam: neither the last nor the first 50 ms is
# silent (no gap), their levels are within 12 dB (a downbeat may be louder than the
# off-beat before it, a cut is not), and the step from the last sample to the first is
# no bigger than the steps between neighbouring samples around it (no click).
# Prints the figures; fails when the join is audible.
check_loop_seam() {
    file=$1
    total=$(soxi -s "$file")
    win=$((RATE / 20))
    { sox "$file" -t dat - trim "$((total - win))s" | awk '!/^;/ { print "tail", $0 }'
      sox "$file" -t dat - trim 0 "${win}s" | awk '!/^;/ { print "head", $0 }'
    } | awk '
        {
            part = $1; ch = NF - 2; e = 0
            for (i = 3; i <= NF; i++) {
                v = $i; e += v * v
                if (have) {
                    d = v - prev[i]; if (d < 0) d = -d
                    if (part == "head" && !joined) { if (d > seam) seam = d }
                    else if (d > step) step = d
                }
                prev[i] = v
            }
            if (part == "head") joined = 1
            have = 1; energy[part] += e / ch; count[part]++
        }
        END {
            t = 10 * log(energy["tail"] / count["tail"] + 1e-20) / log(10)
            h = 10 * log(energy["head"] / count["head"] + 1e-20) / log(10)
            ratio = step > 0 ? seam / step : 1e9
            printf "loop seam: last 50 ms %.1f dBFS, first 50 ms %.1f dBFS, join step %.5f, largest neighbouring step %.5f (ratio %.2f)\n", t, h, seam, step, ratio
            bad = (t < -40 || h < -40 || t - h > 12 || h - t > 12 || ratio > 1)
            exit bad
        }' || die "$file does not loop cleanly"
}

# Encodes a float WAV as OGG Vorbis and checks that no sample was lost or added.
encode_vorbis() {
    sox "$1" -C "$VORBIS_QUALITY" "$2"
    [ "$(soxi -s "$1")" = "$(soxi -s "$2")" ] || die "$2 changed length when encoded"
}
