# Combo 2: a bright chime that climbs with each step of the combo, with a quick echo.
layer chime synth 0.3 sine 880 fade q 0.002 0.3 0.27 vol 0.4
layer fifth synth 0.3 sine 1319 fade q 0.002 0.3 0.27 vol 0.22 pad 0.05 0
layer echo synth 0.25 sine 880 fade q 0.002 0.25 0.22 vol 0.12 pad 0.16 0
