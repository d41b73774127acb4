# A blade strike: a fast swish of band-passed noise sweeping down, a bright metallic
# ring on top and a short thump where the blade lands. About 260 ms.
layer swish synth 0.18 pinknoise sinc 1800-7000 fade q 0.004 0.18 0.15 vol 0.6
layer sweep synth 0.16 sine 2600/700 fade q 0.002 0.16 0.13 vol 0.2
layer ring  synth 0.26 sine 3520 synth 0.26 sine amod 5 fade q 0.003 0.26 0.24 vol 0.12 pad 0.03 0
layer thump synth 0.09 sine 160/60 fade q 0.002 0.09 0.08 vol 0.5 pad 0.05 0
