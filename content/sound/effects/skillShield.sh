# A skill raised a shield: a glassy chime that swells into a soft shimmer. About 450 ms.
layer low synth 0.42 sine 659 fade q 0.01 0.42 0.3 vol 0.25
layer high synth 0.42 sine 1319 fade q 0.02 0.42 0.32 vol 0.16 pad 0.04 0
layer shimmer synth 0.4 sine 2600/3400 synth 0.4 sine amod 24 fade q 0.05 0.4 0.25 vol 0.06
