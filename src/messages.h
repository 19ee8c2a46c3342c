// SPDX-License-Identifier: MIT
// The tool's messages on standard error, without their line end, as the command's description
// (cmake/command.json) words them: a usage error's, a failed conversion's, which names the
// conversion, and a failed write's, which gives the C library's words for its error.
#ifndef FPSTORED_MESSAGES_H
#define FPSTORED_MESSAGES_H

// A failed conversion's message: its words before and after the conversion's name.
struct conversion_message {
    const char* before;
    const char* after;
};

// A failed write's message: its words before and after the C library's words for the error, and
// the whole message where the library gives none.
struct cause_message {
    const char* before;
    const char* after;
    const char* without_cause;
};

namespace messages {
#define COMMAND_MESSAGE(name, text) inline constexpr const char* name = text;
#define COMMAND_CONVERSION_MESSAGE(name, before, after)                                            \
    inline constexpr conversion_message name{before, after};
#define COMMAND_CAUSE_MESSAGE(name, before, after, without)                                        \
    inline constexpr cause_message name{before, after, without};
#include "command_messages.def"
#undef COMMAND_MESSAGE
#undef COMMAND_CONVERSION_MESSAGE
#undef COMMAND_CAUSE_MESSAGE
} // namespace messages

#endif
