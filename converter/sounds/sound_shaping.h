// How each sound of a run reaches its array, decided for all of them before anything
// is written: romtone's reader, for a file romtone converts and nothing changes, or
// the shaping of what libsndfile reads into romtone's form, at the run's rate, the
// fit's, or the sound's own; with the limit of AVR's flash section.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "conversion.h"
#include "shape.h"
#include "value_store.h"
#include "sound_names.h"

struct run_shaping {
    shape_options shape;   // rate (0: each sound's own), gain, normalize, dither
    uint64_t fit = 0;      // --fit BYTES, 0 where none
    bool texts = false;    // --text: romtone's reader alone, and its refusals
    bool ima = false;      // the arrays are IMA ADPCM, encoded from 16-bit samples
    bool progmem = false;  // the arrays go to .progmem.data, where an object holds at most largest_avr_object bytes
    bool large = false;    // --large: a sound's text may pass largest_text_mib
    bool counted = false;  // every sound's bytes are counted, even where nothing changes (--board)
    bool far_helps = false;  // a refused fit names the rate --far gives (the Mega, near)
};

struct sound_plan {
    bool romtone_reads;   // romtone's reader took the file; it writes it unless the values change
    uint64_t frames;      // the sound's own, as its reader counts them
    uint32_t rate;        // the sound's own
    uint32_t to_rate;     // its array's
    bool shaped;          // values holds the array, shaped
    // The array's values (in IMA ADPCM, the 16-bit samples the encoder takes), once
    // shaped or read; in a scratch file, which memory does not hold.
    value_store values;
};

// Reads and checks every sound, fits the rate, and shapes the sounds that need it,
// saying on standard output what was done to each and the rate a fit chose. Returns
// the exit status, having printed why not. Where there is one sound and romtone
// writes it, it stays open in record (a pipe is read once).
int plan_sounds(const std::vector<sound_entry>& sounds, const run_shaping& run, conversion& record,
                std::vector<sound_plan>& plans);
// All the sounds' arrays together, at the rates plan_sounds chose.
uint64_t planned_bytes(const std::vector<sound_plan>& plans, const run_shaping& run);
// Opens a sound as romtone does, and checks that a player can play it; the exit
// status, having printed why not, with nothing left open.
int open_sound(const sound_entry& sound, conversion& record);
// What romtone reads of the sound that record has open, which it closes: into
// plan.values the values romtone writes, or (samples) its 16-bit samples. False,
// having printed why, where reading them failed.
bool romtone_read(const sound_entry& sound, conversion& record, bool samples, sound_plan& plan);
