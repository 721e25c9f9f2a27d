/* A sketch's use of the Romtone library, built by measure_player.cmake to
 * measure the player's flash: every call, on a sound the linker cannot see
 * into (probe_sound.c is compiled apart, without link-time optimization), so
 * that every codec's and form's path is linked, as a sketch's table of sounds
 * links them. Built without ROMTONE_PROBE_PLAYER it is the program's own start
 * alone, which the Arduino core's figure holds already. */
#include <Romtone.h>

#ifdef ROMTONE_PROBE_PLAYER
extern const struct romtone_sound probe_sound;
#endif

int main(void)
{
#ifdef ROMTONE_PROBE_PLAYER
    romtone_play_sound(&probe_sound);
    romtone_play((const char*)probe_sound.values, *probe_sound.length, *probe_sound.rate);
    romtone_volume(200);
    romtone_loop(true);
    romtone_start(&probe_sound);
    while (romtone_playing()) {
    }
    romtone_stop();
#endif
    for (;;) {
    }
}
