# A coin taken: one bright ping with a higher twinkle on its tail. About 220 ms.
layer ping synth 0.16 sine 1976 fade q 0.002 0.16 0.14 vol 0.4
layer twinkle synth 0.14 sine 2637 fade q 0.002 0.14 0.12 vol 0.3 pad 0.07 0
