// SPDX-License-Identifier: MIT
// What the tests know about each platform the tool is built for, from the platforms' description
// (cmake/platforms.json): the format and sizeof of each size, its byte order, its C library, and
// the line end of its text streams. One description per target, named as its toolchain file names
// it; a build is given the name of its own (FPSTORED_TARGET), and the
// exact reference on the build machine the name of the target it decides cases for.
#ifndef FPSTORED_TESTS_SUPPORT_TARGETS_H
#define FPSTORED_TESTS_SUPPORT_TARGETS_H

#include "formats.h"
#include "vocabulary.h"

#include <string>
#include <vector>

// A size as a target stores it.
struct stored_size {
    std::string format; // a format name (formats.h)
    int size_of;        // its sizeof
};

struct target_description {
    std::string name;       // the GNU triplet (x86_64-linux-gnu)
    std::string known_as;   // the name a person knows it by (x86-64 Linux, glibc)
    std::string library;    // a C library name (formats.h)
    std::string byte_order; // in memory: little or big (endian)
    std::string line_end;   // of the tool's output, as a process writes it
    stored_size f, d, ld;
    std::vector<std::string> aka; // other names the same target goes by (i386-linux-gnu)
    // The emulator gives a program started with its standard output closed /dev/null there
    // instead (node does, before any of the program runs), so the value is lost with status 0.
    bool closed_output_reopened = false;

    const stored_size& stored(float_size size) const {
        return size == float_size::f ? f : size == float_size::d ? d : ld;
    }
};

// The description of the target with this name; false when none has it.
bool target_named(const std::string& name, target_description* target);

// The description this build was given; when no description has the name it was given, one
// made from this build's numeric_limits, with a library that allows either outcome for a tiny
// inexact value, so that everything but the description's own check can still run.
const target_description& own_target();

// The name this build was given.
const std::string& own_target_name();

// A size as a target stores it, in the format the description gives it, with the target's C
// library. Throws std::invalid_argument when the description names a format
// or library that formats.h does not know.
checked_size size_on(const target_description& target, float_size size);

// A size as this build stores it.
checked_size own_size(float_size size);

#endif
