# A stone shield landing on sand: a low thud with a short gritty hiss. About 300 ms.
layer thud synth 0.25 sine 140/55 fade q 0.002 0.25 0.2 vol 0.6
layer grit synth 0.18 brownnoise fade q 0.002 0.18 0.15 vol 0.25
