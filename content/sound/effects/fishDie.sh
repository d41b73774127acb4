# A fish knocked out: a round "bloop" that sinks in pitch twice, with a soft crunch at
# the start and a trail of bubbles. About 520 ms.
layer bloop1 synth 0.18 sine 620/240 fade q 0.004 0.18 0.14 vol 0.5
layer bloop2 synth 0.24 sine 420/120 fade q 0.004 0.24 0.2 vol 0.45 pad 0.16 0
layer crunch synth 0.06 brownnoise lowpass 2200 fade q 0.001 0.06 0.05 vol 0.4
layer bub1 synth 0.05 sine 900/1500 fade q 0.003 0.05 0.04 vol 0.18 pad 0.3 0
layer bub2 synth 0.04 sine 1100/1800 fade q 0.003 0.04 0.03 vol 0.15 pad 0.38 0
layer bub3 synth 0.04 sine 1300/2100 fade q 0.003 0.04 0.03 vol 0.12 pad 0.46 0
