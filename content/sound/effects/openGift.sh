# A gift box bursts open: a soft pop, a rising sparkle and a bright chime. About 650 ms.
layer pop synth 0.09 pinknoise lowpass 1800 fade q 0.002 0.09 0.07 vol 0.35
layer rise synth 0.35 sine 600-1800 fade q 0.01 0.35 0.2 vol 0.16 pad 0.04 0
layer c1 synth 0.3 sine 1568 fade q 0.002 0.3 0.26 vol 0.22 pad 0.2 0
layer c2 synth 0.3 sine 2093 fade q 0.002 0.3 0.26 vol 0.2 pad 0.28 0
layer c3 synth 0.36 sine 2637 fade q 0.002 0.36 0.32 vol 0.18 pad 0.36 0
