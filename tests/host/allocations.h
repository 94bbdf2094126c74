// Watches the heap of the test process, so a test can tell that a block a
// routine handed out was freed before the routine returned.
#pragma once

// A mark in the sequence of frees.
long FreesSoFar();
// True when `block` was freed after `mark`.
bool FreedSince(long mark, const void* block);
