# A skill sped the fish up: a quick rising whoosh with a bright blip at the top. About 300 ms.
layer whoosh synth 0.26 pinknoise sinc 900-5000 fade q 0.03 0.26 0.18 vol 0.35
layer rise synth 0.22 sine 500/1800 fade q 0.005 0.22 0.16 vol 0.2
layer blip synth 0.08 sine 2349 fade q 0.002 0.08 0.07 vol 0.22 pad 0.2 0
