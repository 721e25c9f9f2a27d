#!/usr/bin/env python3
"""Wave files for the package tests, made and read by Python's own wave module.

    wave_util.py write PATH CHANNELS HEX [RATE]
                                           an 8-bit file at RATE Hz (8000) holding the bytes HEX
    wave_util.py add-list PATH             puts a LIST chunk of 4 bytes before the data chunk of a 44-byte header
    wave_util.py frames PATH               its sample bytes, raw, on standard output
    wave_util.py info PATH                 "channels width rate frames", width in bytes
    wave_util.py values PATH               the 8-bit values of a mono file's samples, in hexadecimal:
                                           a byte as it is, a wider sample's most significant byte
                                           plus 128 (the two's complement sign bit turned over)
    wave_util.py holds IMAGE OFFSET HEX    status 0 if the file IMAGE holds the bytes HEX at OFFSET
                                           (hexadecimal), 1 if not
"""
import sys
import wave


def values(path):
    """The rate of a mono file and its samples' 8-bit values, as romtone makes them."""
    with wave.open(path, "rb") as src:
        rate, width = src.getframerate(), src.getsampwidth()
        data = src.readframes(src.getnframes())
    return rate, data if width == 1 else bytes(b ^ 0x80 for b in data[width - 1::width])


def main(command, path, *rest):
    if command == "write":
        channels, data, *rate = rest
        with wave.open(path, "wb") as out:
            out.setnchannels(int(channels))
            out.setsampwidth(1)
            out.setframerate(int(rate[0]) if rate else 8000)
            out.writeframes(bytes.fromhex(data))
    elif command == "add-list":
        with open(path, "rb") as src:
            data = src.read()
        with open(path, "wb") as out:
            out.write(data[:36] + b"LIST\x04\x00\x00\x00INFO" + data[36:])
    elif command == "frames":
        with wave.open(path, "rb") as src:
            sys.stdout.buffer.write(src.readframes(src.getnframes()))
    elif command == "info":
        with wave.open(path, "rb") as src:
            print(src.getnchannels(), src.getsampwidth(), src.getframerate(), src.getnframes())
    elif command == "values":
        print(values(path)[1].hex())
    elif command == "holds":
        offset, data = int(rest[0], 16), bytes.fromhex(rest[1])
        with open(path, "rb") as image:
            image.seek(offset)
            sys.exit(image.read(len(data)) != data)
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main(*sys.argv[1:])
