#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// fpstored built for WebAssembly: node runs this file as the command, with the module inside.
