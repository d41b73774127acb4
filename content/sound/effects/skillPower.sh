# A skill granted a bonus (heads, points, coins, sight, a new body): a bright two-note fanfare. About 400 ms.
layer n1 synth 0.18 sine 1047 fade q 0.003 0.18 0.15 vol 0.28
layer n2 synth 0.26 sine 1568 fade q 0.003 0.26 0.22 vol 0.28 pad 0.12 0
layer glow synth 0.36 sine 3136 synth 0.36 sine amod 16 fade q 0.05 0.36 0.2 vol 0.04
