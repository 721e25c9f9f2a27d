/*
 * Compares output paths with the disk and with the inputs, and makes the folders that outputs go
 * in. Files are matched by the identity the system gives them, not by spelling, so an input
 * reached by another path is still recognised. The two checks sort the inputs' identities once and
 * search them for each path; they change nothing on disk. Each function stops at its first
 * failure, with the message printed through say_failure.
 */
#include "sound_outputs.h"

#include <algorithm>
#include <cerrno>

#include "file_identity.h"
#include "host_file.h"
#include "sound_messages.h"

namespace {

// Either slash ends a part, and the loop measures only parts that a slash ends; the return
// measures the last one. A part of exactly longest_file_name bytes passes.
bool holds_long_name(const std::string& path)
{
    size_t start = 0;
    for (size_t end; (end = path.find_first_of("/\\", start)) != std::string::npos; start = end + 1)
        if (end - start > longest_file_name) return true;
    return path.size() - start > longest_file_name;
}

// The path is borrowed from the caller's list, so it must outlive this record.
struct input_file {
    file_identity identity;
    const char* path;
};

// Volume first, then index: volume 1, index 9 comes before volume 2, index 3. The sort and the
// search must both use this order.
bool before(const input_file& a, const input_file& b)
{
    return a.identity.volume != b.identity.volume ? a.identity.volume < b.identity.volume
                                                   : a.identity.index < b.identity.index;
}

// The inputs the system can tell apart, in the order of before.
std::vector<input_file> identified(const std::vector<const char*>& inputs)
{
    std::vector<input_file> read;
    for (const char* path : inputs) {
        const file_identity identity = identify(path);
        // An input without a known identity is left out, so no output can match it.
        if (identity.known) read.push_back({identity, path});
    }
    std::sort(read.begin(), read.end(), before);
    return read;
}

// The input that is the file written names, or nullptr.
const input_file* same_input(const std::vector<input_file>& read, const input_file& written)
{
    // The search finds the first input not before written, which may be a later file, so same_file
    // must confirm it. The result points into read.
    const auto same = std::lower_bound(read.begin(), read.end(), written, before);
    return same != read.end() && same_file(same->identity, written.identity) ? &*same : nullptr;
}

// The folder that holds each output, once each.
std::vector<std::string> folders_of(const std::vector<std::string>& outputs)
{
    std::vector<std::string> folders;
    for (const std::string& output : outputs) {
        const std::string folder = output.substr(0, folder_length(output.c_str()));
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    return folders;
}

// Checks that files can be made in folder: the folder itself, or where it is missing
// the nearest folder above it, which the missing ones are made in.
int folder_check(const std::string& output_folder)
{
    std::string folder = output_folder.empty() ? std::string(".") : output_folder;
    for (;;) {
        const file_identity found = identify(folder.c_str());
        if (found.exists && !found.folder) return say_failure(sounds_folder_is_file, folder.c_str());
        if (found.exists && !found.writable) return say_failure(sounds_cannot_write_in, folder.c_str(), system_reason(EACCES));
        if (found.exists) return 0;
        // ENOTDIR climbs too: where a file stands in the middle of the path, the climb reaches
        // that file and names it in the message.
        const size_t above = folder_length(folder.c_str());
        // A name the system refuses, not a missing folder, or a root that is missing.
        if ((found.error != ENOENT && found.error != ENOTDIR) || above >= folder.size())
            return say_failure(sounds_cannot_write_in, folder.c_str(), system_reason(found.error));
        folder = above == 0 ? std::string(".") : folder.substr(0, above);
    }
}

}  // namespace

int outputs_check(const std::vector<std::string>& outputs, const std::vector<const char*>& inputs)
{
    const std::vector<input_file> read = identified(inputs);
    for (const std::string& output : outputs) {
        const char* const path = output.c_str();
        if (output.size() > longest_path) return say_failure(sounds_path_too_long, path, longest_path);
        if (holds_long_name(output)) return say_failure(sounds_path_long_name, path, longest_file_name);
        const input_file written = {identify(path), path};
        // A file yet to be made has nothing to overwrite; its folder is checked below.
        if (!written.identity.exists) continue;
        if (written.identity.folder) return say_failure(sounds_output_is_folder, path);
        if (!written.identity.writable) return say_failure(sounds_cannot_write, path, system_reason(EACCES));
        if (const input_file* same = same_input(read, written)) return say_failure(sounds_output_is_input, same->path, path);
    }
    for (const std::string& folder : folders_of(outputs))
        if (const int status = folder_check(folder)) return status;
    return 0;
}

int removals_check(const std::vector<std::string>& removed, const std::vector<const char*>& inputs)
{
    const std::vector<input_file> read = identified(inputs);
    for (const std::string& path : removed)
        if (const input_file* same = same_input(read, {identify(path.c_str()), path.c_str()}))
            return say_failure(sounds_removal_is_input, path.c_str(), same->path);
    return 0;
}

int output_folders_make(const std::vector<std::string>& outputs)
{
    for (const std::string& folder : folders_of(outputs)) {
        // Cleared so that a failure which sets no errno is not explained by an older one.
        errno = 0;
        // An empty folder is the current one, with nothing to make. Folders made before a failure
        // stay.
        if (!folder.empty() && !host_make_folders(folder.c_str()))
            return say_failure(sounds_cannot_make_folder, folder.c_str(), system_reason(errno));
    }
    return 0;
}
