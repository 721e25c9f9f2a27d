#!/usr/bin/env python3
"""Wave files for the package tests, made and read by Python's own wave module.

    wave_util.py write PATH CHANNELS HEX   an 8-bit file at 8000 Hz holding the bytes HEX
    wave_util.py frames PATH               its sample bytes, raw, on standard output
    wave_util.py info PATH                 "channels width rate frames", width in bytes
    wave_util.py values PATH               the 8-bit values of a mono file's samples, in hexadecimal:
                                           a byte as it is, a wider sample's most significant byte
                                           plus 128 (the two's complement sign bit turned over)
"""
import sys
import wave


def main(command, path, *rest):
    if command == "write":
        channels, data = rest
        with wave.open(path, "wb") as out:
            out.setnchannels(int(channels))
            out.setsampwidth(1)
            out.setframerate(8000)
            out.writeframes(bytes.fromhex(data))
    elif command == "frames":
        with wave.open(path, "rb") as src:
            sys.stdout.buffer.write(src.readframes(src.getnframes()))
    elif command == "info":
        with wave.open(path, "rb") as src:
            print(src.getnchannels(), src.getsampwidth(), src.getframerate(), src.getnframes())
    elif command == "values":
        with wave.open(path, "rb") as src:
            width = src.getsampwidth()
            data = src.readframes(src.getnframes())
        if width == 1:
            print(data.hex())
        else:
            print(bytes(b ^ 0x80 for b in data[width - 1::width]).hex())
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main(*sys.argv[1:])
