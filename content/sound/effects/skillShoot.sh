# A skill threw something (darts, ink, a wave, a trail, a trap): a short puff and flick. About 200 ms.
layer puff synth 0.12 pinknoise sinc 600-3000 fade q 0.003 0.12 0.1 vol 0.4
layer flick synth 0.14 sine 1400/2400 fade q 0.002 0.14 0.12 vol 0.15 pad 0.02 0
