# The program's default picture drawn by matplotlib (Agg), for
# scripts/export-bench.sh: wave 1 (red), wave 2 (green, 0.5 pi ahead) and
# their sum (white, twice as wide), 200 samples over ten seconds, on black,
# 969 x 417 pixels.
#   python3 waves.py waves.png
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

x = np.arange(200) * 0.05
w1 = np.cos(6.283185 * x)
w2 = np.cos(6.283185 * x + 0.5 * 3.1415926)
figure = plt.figure(figsize=(9.69, 4.17), dpi=100, facecolor="black")
axes = figure.add_axes((0, 0, 1, 1), facecolor="black")
axes.set_axis_off()
axes.set_xlim(0, 10)
axes.set_ylim(-2, 2)
axes.plot(x, w1, color="red", linewidth=1)
axes.plot(x, w2, color="lime", linewidth=1)
axes.plot(x, w1 + w2, color="white", linewidth=2)
figure.savefig(sys.argv[1], facecolor="black")
