# A skill made a copy of the boss: two bubbly pops, the second one higher. About 350 ms.
layer pop1 synth 0.14 sine 330/660 fade q 0.003 0.14 0.1 vol 0.35
layer pop2 synth 0.16 sine 495/990 fade q 0.003 0.16 0.12 vol 0.35 pad 0.14 0
layer fizz synth 0.3 pinknoise sinc 2000-6000 fade q 0.02 0.3 0.2 vol 0.06
