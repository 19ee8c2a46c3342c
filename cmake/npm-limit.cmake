# SPDX-License-Identifier: MIT
# How long one call of npm may take before it is taken for a hang and ended: an install from the
# registry takes seconds, and a few minutes on a slow link or a loaded machine. Included by the
# scripts that call npm.
set(npm_limit 900)
