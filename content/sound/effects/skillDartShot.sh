# A dart fired ahead: a tight air-gun puff, a whistle sliding down and a tick. About 250 ms.
layer puff synth 0.08 pinknoise highpass 900 fade q 0.002 0.08 0.06 vol 0.45
layer whistle synth 0.2 sine 3200/1400 fade q 0.004 0.2 0.16 vol 0.16 pad 0.02 0
layer tick synth 0.03 square 2400 fade q 0.001 0.03 0.025 vol 0.12
