# A skill held off a death: a low heartbeat, then a warm chord rising. About 800 ms.
layer beat1 synth 0.1 sine 90/60 fade q 0.003 0.1 0.08 vol 0.5
layer beat2 synth 0.1 sine 90/60 fade q 0.003 0.1 0.08 vol 0.45 pad 0.18 0
layer chord synth 0.5 sine 523 synth 0.5 sine 659 fade q 0.1 0.5 0.3 vol 0.18 pad 0.3 0
