# A finger touching the water to begin a swipe: a tiny, quick "plip" (a sine
# rising fast with a short decay) over a breath of filtered noise. About 70 ms.
layer plip  synth 0.07 sine 600/1500 synth 0.07 exp amod 14.3 0 0 5 18 vol 0.4
layer air   synth 0.05 pinknoise vol 0.08 bandpass 2200 900 fade t 0.002 0.05 0.03
