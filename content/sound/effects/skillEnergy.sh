# A skill filled or saved energy: a buzzing zap rising into a hum. About 350 ms.
layer zap synth 0.2 square 300/900 fade q 0.003 0.2 0.15 vol 0.08
layer hum synth 0.33 sine 880 synth 0.33 sine amod 30 fade q 0.03 0.33 0.2 vol 0.16 pad 0.02 0
