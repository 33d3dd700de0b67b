# The program's report figure at the defaults drawn by matplotlib, for
# scripts/export-bench.sh: on white, a frame with numbered ticks, time in
# seconds along the bottom and the value up the side, a legend of the three
# series with their values above the frame; wave 1 (blue, solid), wave 2
# (vermilion, dashed, 0.5 pi ahead) and their sum (black, twice as wide), 200
# samples over ten seconds, in Liberation Sans.
#   python3 report.py report.png     # Agg, 969 x 600 pixels
#   python3 report.py report.pdf     # matplotlib's PDF, A4 landscape
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

out = sys.argv[1]
pdf = out.endswith(".pdf")
plt.rcParams["font.family"] = "Liberation Sans"
x = np.arange(200) * 0.05
w1 = np.cos(6.283185 * x)
w2 = np.cos(6.283185 * x + 0.5 * 3.1415926)
size = (11.69, 8.27) if pdf else (9.69, 6.0)
figure = plt.figure(figsize=size, dpi=100, facecolor="white")
axes = figure.add_axes((0.07, 0.09, 0.9, 0.82))
axes.set_xlim(0, 10)
axes.set_ylim(-2, 2)
axes.set_xticks(np.arange(0, 11))
axes.set_yticks(np.arange(-2, 2.01, 0.5))
axes.set_xlabel("time (s)")
axes.set_ylabel("value")
axes.plot(x, w1, color="#0072B2", linewidth=1.2, label="wave 1: 1 Hz, amplitude 1")
axes.plot(x, w2, color="#D55E00", linewidth=1.2, linestyle="--",
          label="wave 2: 1 Hz, amplitude 1, phase 0.5 π")
axes.plot(x, w1 + w2, color="black", linewidth=2.4, label="sum")
axes.legend(loc="lower left", bbox_to_anchor=(0, 1.01), ncol=3, frameon=False)
figure.savefig(out, facecolor="white")
