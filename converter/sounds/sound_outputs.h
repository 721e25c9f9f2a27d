// The files a run writes, checked all together before the first of them is written,
// and their folders, made before it.
#pragma once

#include <string>
#include <vector>

// Each returns the exit status: 0, or 1 having printed why.

// Prints why one of outputs cannot be written and returns 1: it is one of
// inputs (as the file system resolves both, through links), a folder, or a file this
// process may not replace; its folder is a file, or one this process cannot write
// in; or its path, or a name in it, is longer than a system takes. 0 when each can be written, as far
// as can be told without writing.
int outputs_check(const std::vector<std::string>& outputs, const std::vector<const char*>& inputs);
// Prints why one of removed, files a run would remove, cannot be and returns 1: it
// is one of inputs. 0 when none is.
int removals_check(const std::vector<std::string>& removed, const std::vector<const char*>& inputs);
// Makes the folders that hold outputs, and the folders above them, where they are
// missing.
int output_folders_make(const std::vector<std::string>& outputs);
