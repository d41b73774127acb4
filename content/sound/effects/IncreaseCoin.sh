# Coins counting into the balance: two bright bell-like pings a fifth apart, the
# second slightly later, each a sine with a soft square-ish overtone and a quick
# exponential decay, so a run of them reads as a cheerful jingle. About 260 ms.
layer ping1 synth 0.16 sine 1568 synth 0.16 exp amod 6.25 0 0 3 22 vol 0.45
layer over1 synth 0.12 square 3136 synth 0.12 exp amod 8.33 0 0 3 26 vol 0.05 lowpass 6000
layer ping2 synth 0.2 sine 2349 synth 0.2 exp amod 5 0 0 3 20 vol 0.4 pad 0.06 0
layer over2 synth 0.14 square 4698 synth 0.14 exp amod 7.14 0 0 3 26 vol 0.04 lowpass 7000 pad 0.06 0
