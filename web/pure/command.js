// SPDX-License-Identifier: MIT
// The command as the page runs and models it: cmake/command.json as it is, the one home of its
// sizes, messages and argument limit, which the tests read too.
import command from '../../cmake/command.json' with { type: 'json' };

// The selectors of the sizes, in their order: f, d, ld.
const sizes = command.sizes.map((size) => size.selector);

// A size's facts by its selector: { selector, type, conversion, call, digits }.
const size_named = (selector) => command.sizes.find((size) => size.selector === selector);

// The command's message on standard error for a failure ('invalid' or 'out_of_range') in a size.
const message = (failure, selector) => command.messages[failure].replace('CONVERSION', size_named(selector).conversion);

// The words a message opens with, before the parenthesis of what it names, as the page quotes
// the message.
const opening = (name) => command.messages[name].split(' (')[0];

const { longest_argument } = command;

export { sizes, size_named, message, opening, longest_argument };
