# A quick, happy bite: two short pops a fourth apart. About 150 ms.
layer pop1 synth 0.07 sine 520/880 fade q 0.002 0.07 0.06 vol 0.5
layer pop2 synth 0.08 sine 700/1170 fade q 0.002 0.08 0.07 vol 0.45 pad 0.07 0
