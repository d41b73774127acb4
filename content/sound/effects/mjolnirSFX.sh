# The hammer's kill: a crack of thunder with a rolling rumble after it. About 800 ms.
layer crack synth 0.06 whitenoise highpass 1500 fade q 0.001 0.06 0.05 vol 0.6
layer zap   synth 0.1 square 1200/300 lowpass 4000 fade q 0.001 0.1 0.08 vol 0.12
layer boom  synth 0.25 sine 90/35 fade q 0.003 0.25 0.2 vol 0.55 pad 0.02 0
layer rumble synth 0.7 brownnoise lowpass 400 tremolo 9 50 fade q 0.03 0.7 0.55 vol 0.6 pad 0.06 0
