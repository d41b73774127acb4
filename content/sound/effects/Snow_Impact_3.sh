# Snowballs collide, a brighter smack with glittering ice. About 280 ms.
layer smack synth 0.1 sine 220/90 fade q 0.002 0.1 0.08 vol 0.5
layer spray synth 0.2 pinknoise sinc 2000-8000 fade q 0.002 0.2 0.17 vol 0.3
layer ice synth 0.18 sine 3136 fade q 0.002 0.18 0.16 vol 0.1 pad 0.1 0
