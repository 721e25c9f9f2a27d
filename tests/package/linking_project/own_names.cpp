// Writes a wave file and reads it back through the library, printing the C++
// standard it was compiled in. Its own read_u16le and in_stream must not clash
// with anything inside the library.
#include <cstdio>

#include <romtone/wave.h>

unsigned read_u16le() { return 7; }
int in_stream = 3;

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const wave_info info = {8000, 8, 3, 1};
    if (!wave_open_write(argv[1], info)) return 1;
    wave_write_sample(256);
    wave_write_sample(-256);
    wave_write_sample(0);
    if (!wave_close_write()) return 1;
    const wave_info back = wave_open_read(argv[1]);
    const int first = wave_read_sample();
    wave_close_read();
    std::printf("%ld %u %d %u %d\n", static_cast<long>(__cplusplus), static_cast<unsigned>(back.frame_count), first,
                read_u16le(), in_stream);
    return 0;
}
