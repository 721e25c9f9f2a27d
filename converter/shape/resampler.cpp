// libsoxr through the few calls the shaping needs.
#include "resampler.h"

#include <soxr.h>

#include "shape_system.h"

namespace {

constexpr library_names soxr_names = {"libsoxr.so.0", "libsoxr.dll", "libsoxr0"};

struct {
    decltype(&soxr_create) create;
    decltype(&soxr_process) process;
    decltype(&soxr_delete) destroy;
    decltype(&soxr_io_spec) io_spec;
    decltype(&soxr_quality_spec) quality_spec;
} calls;
library_once soxr_once;

bool soxr_ready(std::string& error)
{
    return library_ready(
        soxr_once, soxr_names,
        [](void* library, std::string& why) {
            return library_bind(library, soxr_names, "soxr_create", calls.create, why) &&
                   library_bind(library, soxr_names, "soxr_process", calls.process, why) &&
                   library_bind(library, soxr_names, "soxr_delete", calls.destroy, why) &&
                   library_bind(library, soxr_names, "soxr_io_spec", calls.io_spec, why) &&
                   library_bind(library, soxr_names, "soxr_quality_spec", calls.quality_spec, why);
        },
        error);
}

// SOXR_HQ: 20-bit precision, linear phase, flat to 91 % of the lower Nyquist rate.
// Its noise and aliases lie below even a 16-bit output's step (96 dB down; 8 bits
// give 48 dB), and the very high recipe (28 bits) costs more time for nothing that a
// player could show.
constexpr unsigned long quality_recipe = SOXR_HQ;

// Rates further apart than this are refused: no sound needs them (768 kHz to 3 kHz is
// 256), and soxr's filters for far larger ratios take seconds, or fail.
constexpr uint64_t widest_ratio = 256;

}  // namespace

struct resampler {
    soxr_t soxr;
};

bool resampler_takes(uint32_t from_rate, uint32_t to_rate, std::string& error)
{
    if (from_rate != 0 && to_rate != 0 && from_rate <= to_rate * widest_ratio && to_rate <= from_rate * widest_ratio)
        return true;
    error = "resampling from " + std::to_string(from_rate) + " to " + std::to_string(to_rate) +
            " Hz is refused: the rates are more than " + std::to_string(widest_ratio) + " times apart";
    return false;
}

resampler* resampler_open(uint32_t from_rate, uint32_t to_rate, std::string& error)
{
    if (!resampler_takes(from_rate, to_rate, error)) return nullptr;
    if (!soxr_ready(error)) return nullptr;
    const soxr_io_spec_t io = calls.io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = calls.quality_spec(quality_recipe, 0);
    soxr_error_t failure = nullptr;
    const soxr_t made = calls.create(from_rate, to_rate, 1, &failure, &io, &quality, nullptr);
    if (made == nullptr || failure != nullptr) {
        error = std::string("the resampler refused ") + std::to_string(from_rate) + " to " + std::to_string(to_rate) +
                " Hz: " + (failure != nullptr ? failure : "no reason given");
        if (made != nullptr) calls.destroy(made);
        return nullptr;
    }
    return new resampler{made};
}

bool resampler_run(resampler* rate, const float* in, size_t count, size_t& taken, float* out, size_t room,
                   size_t& made, std::string& error)
{
    taken = made = 0;
    const soxr_error_t failure = calls.process(rate->soxr, in, count, &taken, out, room, &made);
    if (failure != nullptr) error = std::string("resampling failed: ") + failure;
    return failure == nullptr;
}

void resampler_close(resampler* rate)
{
    if (rate == nullptr) return;
    calls.destroy(rate->soxr);
    delete rate;
}
