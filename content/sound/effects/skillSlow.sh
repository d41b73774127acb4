# The fish was slowed or caught by another's skill: a dull wobbling drop. About 350 ms.
layer drop synth 0.32 sine 500/140 fade q 0.005 0.32 0.25 vol 0.3
layer crackle synth 0.2 brownnoise sinc 200-1800 fade q 0.003 0.2 0.15 vol 0.2
