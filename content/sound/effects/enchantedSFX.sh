# The enchanted blade's kill: a swish that turns into a quick rising sparkle of notes. About 600 ms.
layer swish synth 0.16 pinknoise sinc 1500-6500 fade q 0.004 0.16 0.12 vol 0.42
layer n1 synth 0.14 sine 1319 fade q 0.002 0.14 0.12 vol 0.2 pad 0.08 0
layer n2 synth 0.14 sine 1661 fade q 0.002 0.14 0.12 vol 0.2 pad 0.15 0
layer n3 synth 0.14 sine 1976 fade q 0.002 0.14 0.12 vol 0.2 pad 0.22 0
layer n4 synth 0.3 sine 2637 fade q 0.002 0.3 0.27 vol 0.18 pad 0.29 0
layer glitter synth 0.4 sine 5000/8000 synth 0.4 sine amod 30 fade q 0.02 0.4 0.3 vol 0.04 pad 0.15 0
