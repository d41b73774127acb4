# Ink in the face: a wet, muffled splat and a low gloop bubbling away. About 450 ms.
layer splat synth 0.14 brownnoise lowpass 900 fade q 0.002 0.14 0.1 vol 0.7
layer gloop synth 0.3 sine 220/90 fade q 0.01 0.3 0.22 vol 0.35 pad 0.06 0
layer bub synth 0.08 sine 500/900 fade q 0.002 0.08 0.06 vol 0.15 pad 0.3 0
