#!/usr/bin/env bash
# Pictures of a place at chosen hours and weathers, as a player asks for them on the
# command line: each writes its deck and aerial pictures, a bad hour or weather is refused
# with the reason, and night pictures come out darker than noon ones.
source "$(dirname "$0")/lib/common.sh"

shoot() {  # name hour weather
  "$game" --view-port Barcelona --hour "$2" --weather "$3" --size 320x180 --screenshot "$work/$1.png" \
    --data-dir "$work/data" 2>"$work/$1.txt" || { tail -20 "$work/$1.txt"; echo "FAIL: $1"; exit 1; }
  expect_shots "$1" "$1_aerial"
}
shoot midnight 0 clear
shoot noon 12 clear
shoot squall 12 heavy
shoot dusk 19.5 medium
shoot end_of_day 24 light

refused() {  # what-stderr-says, arguments...
  local says="$1"; shift
  "$game" --view-port Barcelona --screenshot "$work/no.png" "$@" 2>"$work/refused.txt" && { echo "FAIL: took $*"; exit 1; }
  grep -q "$says" "$work/refused.txt" || { echo "FAIL: no '$says' for $*: $(cat "$work/refused.txt")"; exit 1; }
}
refused "bad or missing value for --hour" --hour 25
refused "bad or missing value for --weather" --weather fog

python3 - "$work" <<'PY'
import struct, sys, zlib
def mean_luma(path):
    data = open(path, "rb").read()
    pos, width, height, idat = 8, 0, 0, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * channels
    rows, prev, total = [], bytearray(stride), 0
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            p = [0, a, b, (a + b) // 2, (a + b - c)][f]
            if f == 4:
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                p = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            line[i] = (line[i] + p) & 255
        total += sum(0.3 * line[i] + 0.6 * line[i + 1] + 0.1 * line[i + 2] for i in range(0, stride, channels))
        prev = line
    return total / (width * height)
work = sys.argv[1]
night, noon = mean_luma(f"{work}/midnight.png"), mean_luma(f"{work}/noon.png")
print(f"mean brightness: midnight {night:.0f}, noon {noon:.0f}")
assert noon > night * 2, "midnight is not darker than noon"
PY
echo "weather view script passed"
