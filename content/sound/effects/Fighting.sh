# A scuffle in a cloud of water: quick thumps and swishes tumbling over each other
# with small clangs of blades. About 1.8 s, to sit under a fight's two seconds.
layer t1 synth 0.08 sine 180/70 fade q 0.002 0.08 0.07 vol 0.45
layer s1 synth 0.14 pinknoise sinc 1500-6000 fade q 0.004 0.14 0.12 vol 0.35 pad 0.1 0
layer c1 synth 0.12 sine 2900 synth 0.12 sine amod 7 fade q 0.002 0.12 0.11 vol 0.12 pad 0.22 0
layer t2 synth 0.08 sine 200/80 fade q 0.002 0.08 0.07 vol 0.45 pad 0.4 0
layer s2 synth 0.16 pinknoise sinc 1200-5000 fade q 0.004 0.16 0.14 vol 0.35 pad 0.52 0
layer t3 synth 0.08 sine 160/60 fade q 0.002 0.08 0.07 vol 0.45 pad 0.78 0
layer c2 synth 0.12 sine 3300 synth 0.12 sine amod 9 fade q 0.002 0.12 0.11 vol 0.12 pad 0.9 0
layer s3 synth 0.14 pinknoise sinc 1800-6500 fade q 0.004 0.14 0.12 vol 0.35 pad 1.05 0
layer t4 synth 0.08 sine 190/70 fade q 0.002 0.08 0.07 vol 0.45 pad 1.25 0
layer s4 synth 0.2 pinknoise sinc 1000-4000 fade q 0.004 0.2 0.18 vol 0.3 pad 1.45 0
layer bub synth 0.3 sine 700/1600 fade q 0.01 0.3 0.25 vol 0.1 pad 1.5 0
