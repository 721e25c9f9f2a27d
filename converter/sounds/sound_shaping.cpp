#include "sound_shaping.h"

#include <cerrno>
#include <cstdio>

#include "host_file.h"
#include "c_array.h"
#include "ima_array.h"
#include "info.h"
#include "messages.h"
#include "rate_fit.h"
#include "resampler.h"
#include "sound_input.h"
#include "sound_messages.h"
#include "watchdog.h"

namespace {

// romtone's line for each way the conversion refuses a sound.
const char* const refusal_lines[] = {
    nullptr,              // none
    message_not_normal,   // not_normal
    message_not_single,   // not_mono
    message_cannot_read,  // cannot_read
    nullptr,              // cannot_write: not a refusal of the sound
};

// romtone's line for the refusal in record, then romtone-info's from the same reading.
int say_refusal(const sound_entry& sound, conversion_failure refused, const conversion& record)
{
    std::fputs(refusal_lines[static_cast<int>(refused)], stderr);
    info_say(stderr, sound.path, record.file);
    return 1;
}

// Whether romtone refuses the file only for its form (its channels, encoding, container
// or chunks), which the shaping mends; not where it cannot be opened or read.
bool refused_for_form(const examination& file)
{
    if (file.cause == file_not_mono) return true;
    return file.cause == file_refused && file.refusal.cause != wave_cannot_open &&
           file.refusal.cause != wave_header_unreadable;
}

// The bytes of an array of the run's codec.
array_bytes array_bytes_of(const run_shaping& run) { return run.ima ? ima_array_bytes : pcm8_bytes; }

// A failure of libsndfile on the sound: line (one of sounds_not_shaped and
// sounds_shaping_failed) with why, then what its decoder printed on the failing call.
int say_sndfile_failure(const char* line, const sound_entry& sound, const std::string& why)
{
    say_failure(line, sound.path, why.c_str());
    for (const std::string& said : sound_said()) say_failure(sounds_decoder_said, sound.path, said.c_str());
    return 1;
}

// After a sound that libsndfile cannot open: the kinds this build's libsndfile reads
// (a Windows build reads fewer than a Debian one), and how to get a WAV of the sound.
void say_kinds_read(const sound_entry& sound)
{
    std::string error, kinds;
    for (const sound_format_name& format : sound_formats(error))
        if (kinds.find("." + format.extension + ",") == std::string::npos) kinds += "." + format.extension + ", ";
    if (kinds.empty()) {
        say_failure(sounds_reads_romtone_only, sound.path, error.c_str());
        return;
    }
    kinds.resize(kinds.size() - 2);
    say_failure(sounds_reads_kinds, sound.path, kinds.c_str());
}

// A sound opened by libsndfile.
struct shaped_input {
    FILE* stream = nullptr;
    sound_input* sound = nullptr;

    void close()
    {
        sound_close(sound);
        if (stream != nullptr) std::fclose(stream);
        *this = {};
    }
};

// Opens the sound with libsndfile; false with error saying why.
bool open_shaped(const sound_entry& sound, shaped_input& in, std::string& error)
{
    errno = 0;
    in.stream = host_open(sound.path, "rb");
    if (in.stream == nullptr) {
        error = system_reason(errno);
        return false;
    }
    std::string prefix(std::snprintf(nullptr, 0, sounds_overrun, sound.path), '\0');
    std::snprintf(prefix.data(), prefix.size() + 1, sounds_overrun, sound.path);
    watchdog_say(prefix, stderr);
    in.sound = sound_open(in.stream, error);
    if (in.sound == nullptr) in.close();
    return in.sound != nullptr;
}

// Finds what reads the sound, and its frames and rate: romtone's reader, or where the
// values change on a pipe (read once) or romtone refuses the file's form, libsndfile.
// A sound libsndfile reads stays open in in.
int check_sound(const sound_entry& sound, const run_shaping& run, bool changes, conversion& record,
                sound_plan& plan, shaped_input& in)
{
    plan = {};
    conversion_failure refused = conversion_failure::none;
    const bool rereadable = host_rereadable(sound.path);
    if (!changes || rereadable) {
        // The values romtone writes, where the fit or the section's limit needs them:
        // the open record counts only those of its first block. A pipe, read once,
        // has its declared frames counted instead.
        const uint32_t values = (changes || run.progmem || run.counted) && rereadable ? examine(sound.path).values : 0;
        refused = conversion_open(sound.path, record);
        if (refused == conversion_failure::none) {
            if (!file_playable(record.file)) {
                conversion_abandon(record);
                return say_failure(sounds_zero_rate, sound.path);
            }
            plan.romtone_reads = true;
            plan.frames = rereadable ? values : record.file.info.frame_count;
            plan.rate = record.file.info.sample_rate;
            return 0;
        }
        if (run.texts || !refused_for_form(record.file)) return say_refusal(sound, refused, record);
        // What romtone read of a pipe is gone: libsndfile could not read it from its start.
        if (!rereadable) {
            say_refusal(sound, refused, record);
            return say_failure(sounds_pipe_wav_only, sound.path);
        }
    }
    std::string error;
    int64_t frames = -1;
    if (open_shaped(sound, in, error) && (frames = sound_count_frames(in.sound, error)) < 0) {
        in.close();
        return say_sndfile_failure(sounds_shaping_failed, sound, error);
    }
    if (in.sound == nullptr || frames == 0) {
        const bool opened = in.sound != nullptr;
        in.close();
        if (refused != conversion_failure::none) say_refusal(sound, refused, record);
        if (opened) return say_failure(sounds_no_frame, sound.path);
        say_sndfile_failure(sounds_not_shaped, sound, error);
        // A broken WAV is one of the kinds read already; a file of another kind may not be.
        const wave_refusal_cause cause = record.file.refusal.cause;
        if (record.file.cause == file_refused && (cause == wave_not_riff || cause == wave_not_wave)) say_kinds_read(sound);
        return 1;
    }
    plan.frames = static_cast<uint64_t>(frames);
    plan.rate = sound_described(in.sound).sample_rate;
    return 0;
}

// The most one array may take: largest_avr_object in .progmem.data, else no limit.
uint64_t largest_object(const run_shaping& run) { return run.progmem ? largest_avr_object : UINT64_MAX; }

// A fit refused: why, then what would fit, with IMA ADPCM (where the arrays are 8-bit)
// and far (where far_helps), each at its rate with its bytes.
int say_fit_refused(const std::vector<fit_sound>& fitted, const run_shaping& run, const fit_result& fit)
{
    const auto budget = static_cast<unsigned long long>(run.fit);
    if (fit.bytes > run.fit)
        say_failure(sounds_fit_refused, static_cast<unsigned long long>(fit.bytes), fit_lowest_rate, budget);
    else
        say_failure(sounds_fit_object_refused, static_cast<unsigned long long>(fit.largest), fit_lowest_rate,
                    largest_avr_object);
    if (!run.ima) {
        const fit_result ima = fit_rate(fitted, run.fit, ima_array_bytes, largest_object(run));
        if (ima.fits) say_failure(sounds_fit_with_ima, ima.rate, static_cast<unsigned long long>(ima.bytes), budget);
    }
    if (run.far_helps) {
        const fit_result far = fit_rate(fitted, run.fit, array_bytes_of(run));
        if (far.fits) say_failure(sounds_fit_with_far, far.rate, static_cast<unsigned long long>(far.bytes), budget);
    }
    return 1;
}

// The rate of each sound's array: the fit's, --rate's or its own.
int choose_rates(const run_shaping& run, std::vector<sound_plan>& plans)
{
    std::vector<fit_sound> fitted;
    for (const sound_plan& plan : plans) fitted.push_back({plan.frames, plan.rate});
    uint32_t fit_rate_found = 0;
    if (run.fit != 0) {
        // Within the one object's limit too, so that no rate it chooses is refused below.
        const fit_result fit = fit_rate(fitted, run.fit, array_bytes_of(run), largest_object(run));
        if (!fit.fits) return say_fit_refused(fitted, run, fit);
        say(sounds_fitted, fit.rate, static_cast<unsigned long long>(fit.bytes), static_cast<unsigned long long>(run.fit));
        fit_rate_found = fit.rate;
    }
    for (size_t i = 0; i < plans.size(); ++i) {
        sound_plan& plan = plans[i];
        plan.to_rate = run.fit != 0 ? fitted_rate(fitted[i], fit_rate_found) : run.shape.rate != 0 ? run.shape.rate : plan.rate;
    }
    return 0;
}

// Refuses a sound whose array would pass what one object in AVR's flash may hold,
// naming the rate at which it fits.
int progmem_check(const sound_entry& sound, const run_shaping& run, const sound_plan& plan)
{
    const uint64_t bytes = array_bytes_of(run)(shaped_frames(plan.frames, plan.rate, plan.to_rate));
    if (bytes <= largest_avr_object) return 0;
    const fit_result fit = fit_rate({{plan.frames, plan.rate}}, largest_avr_object, array_bytes_of(run));
    const auto shown = static_cast<unsigned long long>(bytes);
    if (fit.fits) return say_failure(sounds_progmem_too_large, sound.path, shown, plan.to_rate, largest_avr_object, fit.rate);
    return say_failure(sounds_progmem_too_long, sound.path, shown, plan.to_rate, largest_avr_object,
                static_cast<unsigned long long>(fit.bytes), fit_lowest_rate);
}

// Refuses a sound whose array a player cannot play (a rate past the fastest player's)
// or whose C text would pass largest_text_mib, unless run takes large ones.
int array_check(const sound_entry& sound, const run_shaping& run, const sound_plan& plan)
{
    if (plan.to_rate > highest_played_rate)
        return say_failure(sounds_rate_too_high, sound.path, plan.to_rate, highest_played_rate);
    // Refused before libsndfile is asked, which cannot even open a file of 2^31 Hz or more.
    std::string error;
    if (plan.to_rate != plan.rate && !resampler_takes(plan.rate, plan.to_rate, error))
        return say_failure(sounds_shaping_failed, sound.path, error.c_str());
    const uint64_t bytes = array_bytes_of(run)(shaped_frames(plan.frames, plan.rate, plan.to_rate));
    const uint64_t text = c_array_text_bytes(bytes);
    if (run.large || text <= uint64_t{largest_text_mib} << 20) return 0;
    return say_failure(sounds_text_too_large, sound.path, static_cast<unsigned long long>(text), plan.to_rate,
                       largest_text_mib);
}

// A sound left at a level that plays quiet gets a line that says how to raise it.
void say_if_quiet(const sound_entry& sound, const shape_report& report)
{
    if (!shape_quiet(report)) return;
    char peak[16];
    std::snprintf(peak, sizeof peak, "%.1f", report.peak_db);
    say(sounds_quiet, sound.path, peak, shape_quiet_db);
}

// Shapes a sound that libsndfile reads (in, or opened again here) into plan.values,
// saying what was done.
int shape_sound(const sound_entry& sound, const run_shaping& run, sound_plan& plan, shaped_input& in)
{
    std::string error;
    if (in.sound == nullptr && !open_shaped(sound, in, error)) return say_sndfile_failure(sounds_not_shaped, sound, error);
    shape_options options = run.shape;
    options.rate = plan.to_rate;
    options.frames = static_cast<int64_t>(plan.frames);
    shape_report report;
    const bool shaped = run.ima ? shape_16bit(in.sound, options, plan.values, report, error)
                                : shape_8bit(in.sound, options, plan.values, report, error);
    in.close();
    if (!shaped) {
        store_close(plan.values);
        return say_sndfile_failure(sounds_shaping_failed, sound, error);
    }
    plan.shaped = true;
    say(sounds_shaped, sound.path, shape_summary(report).c_str());
    say_if_quiet(sound, report);
    return 0;
}

}  // namespace

uint64_t planned_bytes(const std::vector<sound_plan>& plans, const run_shaping& run)
{
    uint64_t total = 0;
    for (const sound_plan& plan : plans) total += array_bytes_of(run)(shaped_frames(plan.frames, plan.rate, plan.to_rate));
    return total;
}

int open_sound(const sound_entry& sound, conversion& record)
{
    const conversion_failure refused = conversion_open(sound.path, record);
    if (refused != conversion_failure::none) return say_refusal(sound, refused, record);
    if (!file_playable(record.file)) {
        conversion_abandon(record);
        return say_failure(sounds_zero_rate, sound.path);
    }
    return 0;
}

int plan_sounds(const std::vector<sound_entry>& sounds, const run_shaping& run, conversion& record,
                std::vector<sound_plan>& plans)
{
    const bool one = sounds.size() == 1;
    const bool changes = run.shape.rate != 0 || run.fit != 0 || run.shape.gain_db != 0 || run.shape.normalize;
    plans.assign(sounds.size(), {});
    // The one sound's input stays open from its check to its shaping or writing.
    shaped_input lone;
    for (size_t i = 0; i < sounds.size(); ++i) {
        // Checked, then read again to be written: a pipe would give nothing the second time.
        if (!one && !host_rereadable(sounds[i].path)) return say_failure(sounds_read_once, sounds[i].path);
        if (const int status = check_sound(sounds[i], run, changes, record, plans[i], lone)) return status;
        if (!one) {
            if (plans[i].romtone_reads) conversion_abandon(record);
            lone.close();
        }
    }
    bool record_open = one && plans[0].romtone_reads;
    int status = choose_rates(run, plans);
    for (size_t i = 0; status == 0 && i < sounds.size(); ++i) status = array_check(sounds[i], run, plans[i]);
    for (size_t i = 0; status == 0 && run.progmem && i < sounds.size(); ++i) status = progmem_check(sounds[i], run, plans[i]);
    for (size_t i = 0; status == 0 && i < sounds.size(); ++i) {
        sound_plan& plan = plans[i];
        if (plan.romtone_reads && plan.to_rate == plan.rate && run.shape.gain_db == 0 && !run.shape.normalize) continue;
        if (record_open) conversion_abandon(record);
        record_open = false;
        status = shape_sound(sounds[i], run, plan, lone);
    }
    if (status != 0) {
        lone.close();
        if (record_open) conversion_abandon(record);
        for (sound_plan& plan : plans) store_close(plan.values);
    }
    return status;
}

bool romtone_read(const sound_entry& sound, conversion& record, bool samples, sound_plan& plan)
{
    const auto take_values = [](const int16_t* read, int count, void* context) {
        uint8_t values[conversion_block_samples];
        // romtone's value of a sample: its high byte, offset by 128.
        for (int i = 0; i < count; ++i) values[i] = static_cast<uint8_t>((static_cast<uint16_t>(read[i]) >> 8) ^ 0x80);
        store_append(*static_cast<value_store*>(context), values, static_cast<size_t>(count));
    };
    const auto take_samples = [](const int16_t* read, int count, void* context) {
        store_append(*static_cast<value_store*>(context), read, static_cast<size_t>(count));
    };
    if (!store_open(plan.values, samples ? 2 : 1)) {
        conversion_abandon(record);
        say_failure(sounds_no_scratch, sound.path);
        return false;
    }
    const bool read = samples ? conversion_read(record, take_samples, &plan.values)
                              : conversion_read(record, take_values, &plan.values);
    const bool kept = store_finish(plan.values);
    if (read && kept) return true;
    store_close(plan.values);
    say_failure(read ? sounds_no_scratch : sounds_cannot_read, sound.path);
    return false;
}
