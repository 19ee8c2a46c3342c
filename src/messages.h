// SPDX-License-Identifier: MIT
// The tool's messages on standard error, without their line end, as the command's description
// (cmake/command.json) words them: a usage error's, and a failed conversion's, which names the
// conversion.
#ifndef FPSTORED_MESSAGES_H
#define FPSTORED_MESSAGES_H

// A failed conversion's message: its words before and after the conversion's name.
struct conversion_message {
    const char* before;
    const char* after;
};

namespace messages {
#define COMMAND_MESSAGE(name, text) inline constexpr const char* name = text;
#define COMMAND_CONVERSION_MESSAGE(name, before, after)                                            \
    inline constexpr conversion_message name{before, after};
#include "command_messages.def"
#undef COMMAND_MESSAGE
#undef COMMAND_CONVERSION_MESSAGE
} // namespace messages

#endif
